/*
 * Paints one picture button inside its face rectangle, in one of two ways. Style 1 draws a picture
 * chosen by the pointer state and lays the border over it; any other style fills the face, draws
 * the border and centres the caption in the rectangle the border hands back.
 */
#include "picture_button_painter.h"

#include "bevel.h"
#include "paint_values.h"

namespace ykt::platform {

namespace {

// Falls back from the pressed picture to the pointer-over one and then to the normal one, both
// when the design names none and when the file gives no picture. The result is null if the normal
// one fails too.
const QPixmap* facePicture(const ControlDesign& d, PictureStore& pictures, ButtonState state) {
    if (state.pressed && d.pictureDown)
        if (const QPixmap* down = pictures.find(d.pictureDown)) return down;
    if (state.underPointer && d.pictureOn)
        if (const QPixmap* on = pictures.find(d.pictureOn)) return on;
    return pictures.find(d.picture);
}

// Border styles: 0 none, 1 a single line in the border colour, 2 a thin
// sunken edge, 3 a raised edge that sinks while pressed.
QRectF drawBorder(QPainter& painter, const ControlDesign& d, const QRectF& face, bool pressed) {
    switch (d.borderStyle) {
        case 1: return drawEdge(painter, face, toQColor(d.borderColor), toQColor(d.borderColor));
        case 2: return drawEdge(painter, face, kBevelShadow, kBevelLight);
        case 3: return pressed ? drawSunken(painter, face) : drawRaised(painter, face);
        default: return face;
    }
}

}  // namespace

void paintPictureButton(QPainter& painter, const Control& button, const QRectF& face, PictureStore& pictures,
                        ButtonState state) {
    const ControlDesign& d = button.design();
    // Clip, font and pen are changed below; the restore at the end keeps them from reaching
    // whatever is painted next.
    painter.save();
    painter.setClipRect(face, Qt::IntersectClip);
    if (d.style == 1) {
        if (const QPixmap* picture = facePicture(d, pictures, state)) pictures.draw(painter, *picture, face);
        drawBorder(painter, d, face, state.pressed);
    } else {
        painter.fillRect(face, toQColor(state.underPointer ? d.backColorOnMouse : d.backColor));
        QRectF inside = drawBorder(painter, d, face, state.pressed);
        // Pressed, the caption sinks by a pixel.
        if (state.pressed) inside.translate(1, 1);
        painter.setFont(toQFont(d.font));
        painter.setPen(toQColor(state.underPointer ? d.foreColorOnMouse : d.foreColor));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(button.caption()));
    }
    painter.restore();
}

}  // namespace ykt::platform
