#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QTextLayout>
#include <map>
#include <memory>
#include <string>

#include "control.h"

namespace ykt::platform {

// The laid-out captions of a form's labels, kept between paints: laying out
// a text costs far more than drawing it, and a label repaints each time
// anything near it changes. A label's caption is laid out again when its text
// or its size changes; its font comes from its design, its colour from the
// painter's pen when it is drawn.
class CaptionLayouts {
public:
    // Draws the label's caption from the top-left corner of `area` (the
    // painter's coordinates), broken at word boundaries within its width (a
    // word wider than the label breaks where it must) and cut at its height.
    void draw(QPainter& painter, const Control& label, const QRectF& area);

private:
    struct Laid {
        std::string caption;
        QSizeF size;
        std::unique_ptr<QTextLayout> layout;
    };
    const QTextLayout& layoutOf(const QPainter& painter, const Control& label, QSizeF size);

    std::map<int, Laid> byControl_;  // by control index
};

}  // namespace ykt::platform
