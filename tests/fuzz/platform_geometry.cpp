/*
 * Compares the pixel values that the platform code gives for a form with values worked out here in
 * floating point. The window and each control are checked at two display sizes, the fonts once,
 * since they do not depend on the display.
 */
#include "platform_geometry.h"

#include <QRect>
#include <cmath>
#include <string>

#include "design_area.h"
#include "paint_values.h"
#include "twips.h"
#include "window_mapping.h"

namespace ykt::fuzz {

namespace {

void checkPixel(int got, double exact, const std::string& what, Trace& trace) {
    // Leaves room for rounding: 11 passes for an exact 10.4, while 12 is off by 1.6 and fails.
    if (std::abs(got - exact) > 1) trace.broken(what + " is " + std::to_string(got) + " pixels, not " + std::to_string(exact));
}

void checkRect(const QRect& got, double left, double top, double width, double height, const std::string& what,
               Trace& trace) {
    checkPixel(got.x(), left, what + ": left", trace);
    checkPixel(got.y(), top, what + ": top", trace);
    checkPixel(got.width(), width, what + ": width", trace);
    checkPixel(got.height(), height, what + ": height", trace);
}

}  // namespace

void checkPlatformGeometry(const Form& form, Trace& trace) {
    const Rect& client = form.design().client;
    // The first display has the design's own size, the second is far larger, so that scaling
    // errors show.
    for (const QRect& display : {QRect(0, 0, kDesignWidthPx, kDesignHeightPx), QRect(0, 0, 7680, 4320)}) {
        const platform::DesignArea area(display);
        const double s = area.scale();
        // The design's zero point on the display; the window's expected corner is measured from
        // it.
        const QPointF origin = area.toDisplay({0, 0});
        checkRect(area.twipsToDisplay(client.left, client.top, client.width, client.height),
                  origin.x() + twipsToPixels(client.left) * s, origin.y() + twipsToPixels(client.top) * s,
                  twipsToPixels(client.width) * s, twipsToPixels(client.height) * s, "the window", trace);
        const platform::WindowMapping mapping{area.originInDisplay(), s};
        for (const auto& c : form.controls()) {
            // The mapping is given the place on the screen, not the rect inside a container.
            const Rect r = form.placeOnScreen(*c);
            checkRect(mapping.toWindow(r), mapping.origin.x() + twipsToPixels(r.left) * s,
                      mapping.origin.y() + twipsToPixels(r.top) * s, twipsToPixels(r.width) * s,
                      twipsToPixels(r.height) * s, c->name(), trace);
        }
    }
    for (const auto& c : form.controls()) {
        const double size = c->design().font.size;
        const int pixels = platform::toQFont(c->design().font).pixelSize();
        // Converts points to pixels at 96 per inch: size 9 gives 12. Sizes that come to less than
        // one pixel are not compared.
        if (size * 96 / 72 >= 1) checkPixel(pixels, size * 96 / 72, c->name() + ": font", trace);
    }
}

}  // namespace ykt::fuzz
