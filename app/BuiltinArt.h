#pragma once
#include <QString>

#include "toolkit/Picture.h"

namespace nb {

// A picture built into the program (button faces, title cards, ...), by its resource name.
// Each call gives a picture of its own.
Picture artwork(const QString& name);

}  // namespace nb
