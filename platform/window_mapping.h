#pragma once

#include <QPointF>
#include <QRect>
#include <cmath>

#include "design.h"
#include "twips.h"

namespace ykt::platform {

// How a form's design pixels lie in its window: where the design's top-left
// corner is and how much it is scaled.
struct WindowMapping {
    QPointF origin;
    double scale = 1;

    // Window pixels of a rectangle given in twips of the client area.
    QRect toWindow(const Rect& r) const {
        const QPointF topLeft = origin + QPointF(twipsToPixels(r.left), twipsToPixels(r.top)) * scale;
        return QRect(static_cast<int>(std::lround(topLeft.x())), static_cast<int>(std::lround(topLeft.y())),
                     static_cast<int>(std::lround(twipsToPixels(r.width) * scale)),
                     static_cast<int>(std::lround(twipsToPixels(r.height) * scale)));
    }
    QPointF toDesign(QPointF windowPx) const { return (windowPx - origin) / scale; }
};

}  // namespace ykt::platform
