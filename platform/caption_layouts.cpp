#include "caption_layouts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "paint_values.h"

namespace ykt::platform {

namespace {

// At most this many UTF-16 units per pixel of a line's width: a visible
// character of the label fonts is several pixels wide and spans a few units
// (a letter with its marks, a joined emoji), so a line never holds more.
constexpr qsizetype kUnitsPerPixel = 2;

// The first `units` UTF-16 units of a caption, or all of it, with its line
// ends as line breaks; a pair of surrogates is never split.
QString captionStart(const std::string& caption, qsizetype units) {
    const std::size_t bytes = std::min(caption.size(), static_cast<std::size_t>(units) * 3 + 3);
    QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(bytes));
    if (text.size() > units) {
        text.truncate(units);
        if (text.back().isHighSurrogate()) text.chop(1);
    }
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Only the start of the caption that can fill the label is laid out, and
// only the lines that reach into it, so a caption of any length costs no
// more than the label shows.
std::unique_ptr<QTextLayout> layCaption(const std::string& caption, const QFont& font, QSizeF size, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const qsizetype lines = static_cast<qsizetype>(std::ceil(size.height() / metrics.lineSpacing())) + 1;
    const qsizetype units = kUnitsPerPixel * (static_cast<qsizetype>(std::ceil(size.width())) + 1) * lines;
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    auto layout = std::make_unique<QTextLayout>(captionStart(caption, units), font, device);
    layout->setTextOption(option);
    // The shaped glyphs too, or each draw shapes the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (qreal y = 0; y < size.height();) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(size.width());
        line.setPosition(QPointF(0, y));
        y += line.height() + metrics.leading();
    }
    layout->endLayout();
    return layout;
}

}  // namespace

void CaptionLayouts::draw(QPainter& painter, const Control& label, const QRectF& area) {
    layoutOf(painter, label, area.size()).draw(&painter, area.topLeft());
}

// The label's font completed from the painter's, as setting it on the painter would.
const QTextLayout& CaptionLayouts::layoutOf(const QPainter& painter, const Control& label, QSizeF size) {
    Laid& laid = byControl_[label.index()];
    if (!laid.layout || laid.caption != label.caption() || laid.size != size) {
        const QFont font = toQFont(label.design().font).resolve(painter.font());
        laid.layout = layCaption(label.caption(), font, size, painter.device());
        laid.caption = label.caption();
        laid.size = size;
    }
    return *laid.layout;
}

}  // namespace ykt::platform
