/*
 * Paints a form by walking its tree of controls: the background first, then the children of the
 * form, and for a picture box or frame its own children in turn. Before going into a container the
 * painter is moved to the container's client corner, so a control's rectangle is used just as the
 * design gives it. Painter changes for clipping and moving are wrapped in save and restore, which
 * keeps them from reaching the next sibling. The area a control may touch is worked out apart from
 * this, in the form's own coordinates, and decides which controls can be left out.
 */
#include "form_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "bevel.h"
#include "paint_values.h"
#include "picture_button_painter.h"
#include "twips.h"

namespace ykt::platform {

namespace {

QRectF toPixels(const Rect& r) {
    return QRectF(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

// Only the pair \r\n becomes \n. A frame measures and draws the same converted text.
QString captionText(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Serves one paint call: it holds references to the painter, form and caches, and keeps no state
// between paints.
class FormPainter {
public:
    FormPainter(QPainter& painter, const Form& form, PictureStore& pictures, CaptionLayouts& captions, PointerState pointer,
                const QRectF& needed)
        : p_(painter), form_(form), pictures_(pictures), captions_(captions), pointer_(pointer), needed_(needed) {}

    void paint() {
        const ScreenDesign& d = form_.design();
        QRectF client(0, 0, twipsToPixels(d.client.width), twipsToPixels(d.client.height));
        // The background is painted whatever `needed` says; that rectangle only leaves out
        // controls.
        p_.fillRect(client, toQColor(d.backColor));
        drawFromTopLeft(pictures_.find(d.picture), client);
        paintChildren(-1, client);
    }

private:
    // `area` is the container's client area, in the coordinates its children use.
    void paintChildren(int container, const QRectF& area) {
        // The index -1 stands for the form itself. The clip is intersected with the one in force,
        // so a nested container can only narrow what its parents allow.
        const std::vector<int>& children = form_.children(container);
        p_.save();
        p_.setClipRect(area, Qt::IntersectClip);
        // The list has the topmost control first, so it is walked backwards and the top one is
        // painted last.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const Control& c = *form_.controls()[*it];
            // Skipping a container skips its children as well, since they are reached only through
            // it. That loses nothing for `needed`, as they are clipped to the container's inside.
            if (c.visible() && isNeeded(c)) paintControl(c);
        }
        p_.restore();
    }

    // A null `needed` means paint everything. The comparison uses form coordinates, not the
    // painter's moved ones, so it holds at any depth of nesting.
    bool isNeeded(const Control& c) const { return needed_.isNull() || paintedArea(form_, c).intersects(needed_); }

    void paintControl(const Control& c) {
        const ControlDesign& d = c.design();
        const QRectF r = toPixels(c.rect());
        switch (c.kind()) {
            case ControlKind::Label: paintLabel(c, r); break;
            case ControlKind::Image:
                if (const QPixmap* picture = pictures_.find(c.picture())) {
                    if (d.stretch)
                        pictures_.draw(p_, *picture, r);
                    else
                        drawFromTopLeft(picture, r);
                }
                break;
            case ControlKind::PictureBox: paintPictureBox(c, r); break;
            case ControlKind::Frame: paintFrame(c, r); break;
            case ControlKind::Line: paintLine(d); break;
            case ControlKind::PictureButton:
                // The pressed look needs the pointer to be still over the button: dragging off it
                // with the button held shows it raised, and coming back shows it pressed again.
                paintPictureButton(p_, c, r, pictures_,
                                   {pointer_.hovered == &c, pointer_.pressed == &c && pointer_.hovered == &c});
                break;
            default: break;  // timers are invisible; real widgets draw themselves
        }
    }

    void paintLabel(const Control& c, const QRectF& r) {
        const ControlDesign& d = c.design();
        p_.save();
        p_.setClipRect(r, Qt::IntersectClip);
        // With any other back style nothing is filled, and what was painted below shows through
        // the label.
        if (d.backStyle == 1) p_.fillRect(r, toQColor(d.backColor));
        p_.setPen(toQColor(d.foreColor));
        captions_.draw(p_, c, r);
        p_.restore();
    }

    void paintPictureBox(const Control& c, const QRectF& r) {
        const ControlDesign& d = c.design();
        p_.save();
        p_.setClipRect(r, Qt::IntersectClip);
        p_.fillRect(r, toQColor(d.backColor));
        // With a border, the picture starts inside the sunken edge that was just drawn; without
        // one it uses the whole rectangle.
        QRectF client = d.borderStyle == 1 ? drawSunken(p_, r) : r;
        drawFromTopLeft(pictures_.find(c.picture()), client);
        p_.restore();
        // The children come after the box's own background and picture, which would otherwise
        // cover them.
        paintInside(c, r);
    }

    void paintFrame(const Control& c, const QRectF& r) {
        const ControlDesign& d = c.design();
        p_.save();
        p_.setClipRect(r, Qt::IntersectClip);
        p_.fillRect(r, toQColor(d.backColor));
        const QFont font = toQFont(d.font);
        const QFontMetricsF metrics(font);
        const QString caption = captionText(c.caption());
        // An etched border whose top runs through the middle of the caption.
        QRectF border = r.adjusted(0, std::floor(metrics.height() / 2), 0, 0);
        // Two edges one pixel apart with their colours swapped make the groove. For a font 13
        // pixels high the top edge lies floor(6.5) = 6 pixels below the frame's top.
        drawEdge(p_, border, kBevelShadow, kBevelLight);
        drawEdge(p_, border.adjusted(1, 1, 0, 0), kBevelLight, kBevelShadow);
        if (!caption.isEmpty()) {
            // The filled box breaks the border behind the caption, so it must follow the edges. A
            // caption 40 pixels wide gets a box of 44, from 8 to 52 pixels off the left side, with
            // 2 pixels free on either side of the text.
            QRectF text(r.left() + 8, r.top(), metrics.horizontalAdvance(caption) + 4, metrics.height());
            p_.fillRect(text, toQColor(d.backColor));
            p_.setFont(font);
            p_.setPen(toQColor(d.foreColor));
            p_.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
        }
        p_.restore();
        paintInside(c, r);
    }

    // Moves the origin to the client corner and takes the inset off both sides: a container 100
    // pixels wide with an inset of 2 leaves its children 96.
    void paintInside(const Control& container, const QRectF& r) {
        const double inset = twipsToPixels(Form::clientInset(container));
        p_.save();
        p_.translate(r.left() + inset, r.top() + inset);
        paintChildren(container.index(), QRectF(0, 0, r.width() - 2 * inset, r.height() - 2 * inset));
        p_.restore();
    }

    void paintLine(const ControlDesign& d) {
        // At least 1, because Qt takes a pen width of 0 as a line that does not scale with the
        // painter.
        QPen pen(toQColor(d.borderColor), std::max(1, d.borderWidth), Qt::SolidLine, Qt::SquareCap);
        p_.setPen(pen);
        p_.drawLine(QPointF(twipsToPixels(d.x1), twipsToPixels(d.y1)), QPointF(twipsToPixels(d.x2), twipsToPixels(d.y2)));
    }

    // A picture from the top-left corner of `area` at its own size, cut at the edges.
    void drawFromTopLeft(const QPixmap* picture, const QRectF& area) {
        // A null picture draws nothing, so callers can pass on the result of a lookup unchecked.
        if (!picture) return;
        p_.save();
        p_.setClipRect(area, Qt::IntersectClip);
        pictures_.draw(p_, *picture, QRectF(area.topLeft(), picture->size()));
        p_.restore();
    }

    QPainter& p_;
    const Form& form_;
    PictureStore& pictures_;
    CaptionLayouts& captions_;
    PointerState pointer_;
    QRectF needed_;
};

}  // namespace

void paintForm(QPainter& painter, const Form& form, PictureStore& pictures, CaptionLayouts& captions, PointerState pointer,
               const QRectF& needed) {
    FormPainter(painter, form, pictures, captions, pointer, needed).paint();
}

// Says nothing about whether the control is shown; the painter tests that separately.
QRectF paintedArea(const Form& form, const Control& control) {
    const Rect place = form.placeOnScreen(control);
    switch (control.kind()) {
        case ControlKind::Label:
        case ControlKind::Image:
        case ControlKind::PictureBox:
        case ControlKind::Frame:
        case ControlKind::PictureButton: return toPixels(place);
        case ControlKind::Line: {
            // Its ends are in its container's coordinates; the square caps reach out by the pen's width.
            const ControlDesign& d = control.design();
            const double pen = std::max(1, d.borderWidth);
            // The place on the form less the place in the container leaves the container's own
            // offset, which the line's ends lack.
            const QPointF container(twipsToPixels(place.left - control.rect().left),
                                    twipsToPixels(place.top - control.rect().top));
            // The ends may come in either order, hence normalized(). A line from (100, 50) to (20,
            // 50) with a pen of 2 gives x 18, y 48, width 84, height 4. Without the margin a level
            // line would have no height and intersect nothing.
            return QRectF(QPointF(twipsToPixels(d.x1), twipsToPixels(d.y1)), QPointF(twipsToPixels(d.x2), twipsToPixels(d.y2)))
                .normalized()
                .adjusted(-pen, -pen, pen, pen)
                .translated(container);
        }
        // An empty area intersects nothing, so these kinds drop out as soon as `needed` is given.
        default: return {};
    }
}

}  // namespace ykt::platform
