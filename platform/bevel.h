#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ykt::platform {

inline const QColor kBevelLight(255, 255, 255);
inline const QColor kBevelShadow(128, 128, 128);
inline const QColor kBevelDark(64, 64, 64);
inline const QColor kBevelFace(212, 208, 200);

// A one-pixel edge just inside `rect`: `topLeft` along the top and left
// sides, `bottomRight` along the others. Returns the rectangle inside it.
QRectF drawEdge(QPainter& painter, const QRectF& rect, const QColor& topLeft, const QColor& bottomRight);

// The classic two-pixel borders.
QRectF drawSunken(QPainter& painter, const QRectF& rect);
QRectF drawRaised(QPainter& painter, const QRectF& rect);

}  // namespace ykt::platform
