#include "BuiltinArt.h"

#include <QPixmap>

namespace nb {

Picture artwork(const QString& name) {
    QPixmap pixmap(QStringLiteral(":/art/") + name + QStringLiteral(".png"));
    return pixmap.isNull() ? Picture() : Picture(pixmap);
}

}  // namespace nb
