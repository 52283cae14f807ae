/*
 * Fits the design to the display with one scale and one origin, then maps twips through pixels to
 * display places.
 */
#include "design_area.h"

#include <algorithm>
#include <cmath>

#include "twips.h"

namespace ykt::platform {

// A 1920x1080 display gives min(1.875, 1.40625) = 1.40625; the design is 1440 wide and starts at x
// = 240.
DesignArea::DesignArea(const QRect& display)
    : display_(display),
      scale_(std::min(display.width() / double(kDesignWidthPx), display.height() / double(kDesignHeightPx))) {
    // An empty display would otherwise collapse every rectangle to nothing.
    if (scale_ <= 0) scale_ = 1;
    // Whole pixels, so that the design's pixel grid lies on the display's.
    origin_ = QPointF(display.left() + std::floor((display.width() - kDesignWidthPx * scale_) / 2),
                      display.top() + std::floor((display.height() - kDesignHeightPx * scale_) / 2));
}

QRect DesignArea::twipsToDisplay(double left, double top, double width, double height) const {
    QPointF topLeft = toDisplay(QPointF(twipsToPixels(left), twipsToPixels(top)));
    return QRect(static_cast<int>(std::lround(topLeft.x())), static_cast<int>(std::lround(topLeft.y())),
                 static_cast<int>(std::lround(twipsToPixels(width) * scale_)),
                 static_cast<int>(std::lround(twipsToPixels(height) * scale_)));
}

}  // namespace ykt::platform
