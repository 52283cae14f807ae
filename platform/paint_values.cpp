#include "paint_values.h"

#include <cmath>

namespace ykt::platform {

namespace {

// Fixed values for the system colours, those of the classic desktop scheme.
QColor systemColour(int index) {
    switch (index) {
        case 0x05: return QColor(255, 255, 255);  // window background
        case 0x08: return QColor(0, 0, 0);        // window text
        case 0x0F: return QColor(212, 208, 200);  // button face
        case 0x10: return QColor(128, 128, 128);  // button shadow
        case 0x12: return QColor(0, 0, 0);        // button text
        case 0x14: return QColor(255, 255, 255);  // button highlight
        default: return QColor(212, 208, 200);
    }
}

}  // namespace

QColor toQColor(Colour colour) {
    if (colour & 0x80000000u) return systemColour(static_cast<int>(colour & 0xFF));
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QFont toQFont(const Font& font) {
    QFont f(QString::fromStdString(font.face));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace ykt::platform
