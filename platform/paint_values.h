#pragma once

// Design values turned into what QPainter draws with.

#include <QColor>
#include <QFont>

#include "design.h"

namespace ykt::platform {

// A stored colour (0x00BBGGRR, or a system colour when the high bit is set).
QColor toQColor(Colour colour);

// A design font; its point size is taken at 96 dots per inch, the resolution
// the designs were made at, whatever the display reports.
QFont toQFont(const Font& font);

}  // namespace ykt::platform
