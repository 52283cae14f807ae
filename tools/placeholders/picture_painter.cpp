/*
 * Draws a placeholder for one picture at its declared size: a coloured panel with its role text, a
 * door, or a pointing hand. The file name chooses the drawing, the look and, through its family,
 * the base colour; the look then changes the fill and frame and, when pressed, moves the content.
 * paintPlaceholder fills the ground first, then draws the content and the plain border last. The
 * hand takes its own way out early and gets neither fill colour nor border.
 */
#include "picture_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cstdint>

#include "picture_plan.h"

namespace ykt::placeholders {

namespace {

constexpr int kSmallestTextPx = 6;
const QColor kHighlight(255, 224, 0);

// A colour of the picture's own, the same in every run: FNV-1a of its name.
QColor familyColour(const std::string& file) {
    // The ranges keep the colour at hue 0 to 359, saturation 90 to 169 and value 150 to 209, which
    // leaves room for a brighter and a darker look.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : familyOfFile(file)) h = (h ^ c) * 16777619u;
    return QColor::fromHsv(static_cast<int>(h % 360), 90 + static_cast<int>((h >> 9) % 80),
                           150 + static_cast<int>((h >> 17) % 60));
}

QColor fillFor(const QColor& base, Look look) {
    // PointerOver halves the saturation at full value. Pressed divides the value by 1.7, so 170
    // becomes 100.
    switch (look) {
    case Look::PointerOver: return QColor::fromHsv(base.hsvHue(), base.hsvSaturation() / 2, 255);
    case Look::Pressed: return base.darker(170);
    case Look::Normal: break;
    }
    return base;
}

// Value 200 with saturation 90 has a lightness of about 165 and gets black ink; value 150 with
// saturation 169 has about 100 and gets white.
QColor inkOn(const QColor& fill) { return fill.lightness() > 140 ? Qt::black : Qt::white; }

// The role text, as large as fits (wrapped); below the smallest size it is
// cut at the edges.
void drawRole(QPainter& p, const QRectF& area, const QString& text, const QColor& ink) {
    if (area.width() < 2 || area.height() < 2) return;
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Starts at 45 % of the height, held between 6 and 40: a height of 60 starts at 27, a height
    // of 100 at 40.
    int px = std::clamp(static_cast<int>(area.height() * 0.45), kSmallestTextPx, 40);
    for (; px > kSmallestTextPx; --px) {
        font.setPixelSize(px);
        QRectF needed = QFontMetricsF(font).boundingRect(area, flags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height()) break;
    }
    // Needed after the loop too: size 6 is never tried inside it, so the font would still be at 7
    // or have no pixel size set.
    font.setPixelSize(px);
    p.setFont(font);
    p.setPen(ink);
    p.save();
    p.setClipRect(area);
    p.drawText(area, flags, text);
    p.restore();
}

// A door in its frame at the left, with an arrow pointing out of it, or open
// onto a dark doorway.
void drawDoor(QPainter& p, const QRectF& area, bool open) {
    const QColor frame(90, 55, 25), wood(160, 100, 50), doorway(25, 25, 40);
    const qreal w = area.width(), h = area.height();
    // The opening spans 12 % to 54 % of the width, which leaves 60 % to 94 % for the arrow.
    QRectF opening(area.left() + w * 0.12, area.top() + h * 0.1, w * 0.42, h * 0.82);
    p.setPen(QPen(frame, std::max<qreal>(1, w / 40)));
    if (!open) {
        p.setBrush(wood);
        p.drawRect(opening);
        p.setBrush(Qt::black);
        const qreal knob = std::max<qreal>(1.5, w / 25);
        p.drawEllipse(QPointF(opening.right() - opening.width() * 0.18, opening.center().y()), knob, knob);
        QPolygonF arrow;
        const qreal y = area.top() + h * 0.5, x0 = opening.right() + w * 0.06, x1 = area.right() - w * 0.06;
        // Limits the head to half the arrow's length, so that its shaft keeps a length of its own:
        // in an area of 100 by 100 it is 17, not 18.
        const qreal head = std::min(h * 0.18, (x1 - x0) * 0.5);
        arrow << QPointF(x0, y - head * 0.4) << QPointF(x1 - head, y - head * 0.4) << QPointF(x1 - head, y - head)
              << QPointF(x1, y) << QPointF(x1 - head, y + head) << QPointF(x1 - head, y + head * 0.4)
              << QPointF(x0, y + head * 0.4);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0, 150, 0));
        p.drawPolygon(arrow);
        return;
    }
    p.setBrush(doorway);
    p.drawRect(opening);
    // The door swung outwards, seen at an angle.
    QPolygonF leaf;
    leaf << opening.topRight() << QPointF(opening.right() + w * 0.3, opening.top() + h * 0.08)
         << QPointF(opening.right() + w * 0.3, opening.bottom() - h * 0.08) << opening.bottomRight();
    p.setBrush(wood.lighter(115));
    p.drawPolygon(leaf);
}

// A white pointing hand with a blue cuff, index finger up, drawn for a 32x32
// picture and scaled to others; the fingertip's top pixel is the hot spot.
void drawHand(QPainter& p, const PictureRef& picture) {
    const qreal scale = std::min(picture.widthPx, picture.heightPx) / 32.0;
    const int hotX = std::clamp(picture.hotX, 0, picture.widthPx - 1);
    const int hotY = std::clamp(picture.hotY, 0, picture.heightPx - 1);
    p.save();
    // Moved before scaling, so the offset counts in picture pixels and not in units of the 32x32
    // drawing.
    p.translate(hotX + 0.5, hotY + 0.5);  // the outline's outer edge on the hot pixel's top
    p.scale(scale, scale);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-2.5, 0, 5, 14), 2.5, 2.5);  // index finger
    for (int i = 0; i < 3; ++i) hand.addRoundedRect(QRectF(2.5 + i * 3, 10 + i * 0.5, 3, 6), 1.5, 1.5);
    hand.addRoundedRect(QRectF(-2.5, 12, 14, 12), 3, 3);  // palm
    QPolygonF thumb;
    thumb << QPointF(-2.5, 14) << QPointF(-6.5, 17) << QPointF(-6, 19) << QPointF(-2.5, 21);
    hand.addPolygon(thumb);
    hand = hand.simplified();
    // Divided by the scale, so the line stays one pixel wide at all sizes.
    p.setPen(QPen(Qt::black, 1.0 / scale));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setBrush(QColor(30, 60, 200));
    p.drawRect(QRectF(-1.5, 24, 12, 6));
    p.restore();
}

void drawBorder(QPainter& p, const QRectF& box, const QColor& fill, Look look) {
    p.setBrush(Qt::NoBrush);
    if (look == Look::Pressed) {  // sunken: dark top-left, light bottom-right
        p.setPen(Qt::black);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(fill.lighter(200));
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        return;
    }
    p.setPen(fill.darker(200));
    p.drawRect(box);
}

}  // namespace

QImage paintPlaceholder(const PictureRef& picture) {
    const PictureStyle style = styleOfFile(picture.file);
    const int w = picture.widthPx, h = picture.heightPx;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (style.drawing == Drawing::Hand) {
        // Transparent where the picture format allows it, white otherwise.
        image.fill(formatOfFile(picture.file) == PictureFormat::Png ? Qt::transparent : Qt::white);
        drawHand(p, picture);
        return image;
    }

    const QColor fill = fillFor(familyColour(picture.file), style.look);
    image.fill(fill);
    const QRectF box(0.5, 0.5, w - 1, h - 1);  // pixel-aligned thin lines
    qreal inset = 1;
    if (style.look == Look::PointerOver) {
        const qreal frame = std::min(w, h) >= 12 ? 2 : 1;
        p.setPen(QPen(kHighlight, frame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(frame / 2, frame / 2, w - frame, h - frame));
        inset = frame;
    }
    // Leaves one pixel free inside the frame: a normal 32x32 picture keeps 28x28 from 2, 2. Very
    // small pictures give an empty area, which drawRole skips.
    QRectF content(inset + 1, inset + 1, w - 2 * inset - 2, h - 2 * inset - 2);
    if (style.look == Look::Pressed) {
        // Whole-number division: 20 pixels shift by 1, 60 by 2.
        const qreal shift = std::max(1, std::min(w, h) / 30);
        content.translate(shift, shift);
    }
    if (style.drawing == Drawing::RoleText) {
        const QString text = QString::fromStdString(picture.role.empty() ? picture.file : picture.role);
        drawRole(p, content, text, inkOn(fill));
    } else {
        drawDoor(p, content, style.drawing == Drawing::OpenDoor);
    }
    // PointerOver already has its highlight frame, which this border would cover.
    if (style.look != Look::PointerOver) drawBorder(p, box, fill, style.look);
    return image;
}

}  // namespace ykt::placeholders
