/*
 * Builds sunken and raised borders from two nested one-pixel edges, the second drawn in the
 * rectangle the first returns.
 */
#include "bevel.h"

namespace ykt::platform {

QRectF drawEdge(QPainter& painter, const QRectF& rect, const QColor& topLeft, const QColor& bottomRight) {
    // Too small for two opposite sides: nothing is drawn and the rectangle comes back unshrunk.
    if (rect.width() < 2 || rect.height() < 2) return rect;
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRectF(rect.left(), rect.top(), 1, rect.height()), topLeft);
    // Drawn after the top and left sides, so the top-right and bottom-left corners take this
    // colour.
    painter.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), bottomRight);
    painter.fillRect(QRectF(rect.right() - 1, rect.top(), 1, rect.height()), bottomRight);
    return rect.adjusted(1, 1, -1, -1);
}

QRectF drawSunken(QPainter& painter, const QRectF& rect) {
    QRectF inner = drawEdge(painter, rect, kBevelShadow, kBevelLight);
    return drawEdge(painter, inner, kBevelDark, kBevelFace);
}

QRectF drawRaised(QPainter& painter, const QRectF& rect) {
    QRectF inner = drawEdge(painter, rect, kBevelLight, kBevelDark);
    return drawEdge(painter, inner, kBevelFace, kBevelShadow);
}

}  // namespace ykt::platform
