#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace ykt::platform {

// Where the 1024x768 design lies on the display: scaled uniformly to the
// largest size that fits and centred. Every window of the program is placed
// and drawn through it, so a child window stays over its opener.
class DesignArea {
public:
    explicit DesignArea(const QRect& display);

    const QRect& display() const { return display_; }
    double scale() const { return scale_; }
    // Display place of a point given in design pixels.
    QPointF toDisplay(QPointF designPx) const { return origin_ + designPx * scale_; }
    // Display rectangle of a rectangle given in twips.
    QRect twipsToDisplay(double left, double top, double width, double height) const;
    // Offset of the design inside a window covering the whole display.
    QPointF originInDisplay() const { return origin_ - QPointF(display_.topLeft()); }

private:
    QRect display_;
    double scale_;
    QPointF origin_;
};

}  // namespace ykt::platform
