#pragma once
#include <QString>

#include "toolkit/Picture.h"

namespace nb {

// A picture built into the program (button faces, title cards, ...), by its resource name.
// Each call gives a picture of its own, whose pixels follow the screen it is painted on.
Picture artwork(const QString& name);

}  // namespace nb
