/*
 * Parses the input as a design and, if that succeeds, builds a form from it and probes the form.
 * readDesignInput sorts the outcomes: a DesignError with the right prefix ends the run quietly,
 * any other exception is reported as broken, and a parsed design is moved into exercise.
 */
#include "design_input.h"

#include <string>

#include "design.h"
#include "form.h"
#include "platform_geometry.h"
#include "timer_clock.h"
#include "trace.h"

namespace ykt::fuzz {

namespace {

const std::string kOrigin = "fuzz/input.json";

// Judges whatever control the hit finds, which need not be the one the caller aimed at, since
// another may lie on top.
void checkHit(Form& form, double x, double y, Trace& trace) {
    const Control* c = form.hit(x, y);
    if (!c) return;
    const std::string where = " at " + std::to_string(x) + "," + std::to_string(y);
    if (!c->visible() || !c->enabled()) trace.broken("hit a hidden or disabled control" + where);
    if (c->kind() == ControlKind::Line || c->kind() == ControlKind::Timer) trace.broken("hit a line or timer" + where);
    if (!form.placeOnScreen(*c).contains(x, y)) trace.broken("hit " + c->name() + ", which is not there" + where);
}

// Builds the form and touches what the desktop and the dispatcher use.
void exercise(ScreenDesign design, Trace& trace) {
    // Declared before the form that uses it, so it is destroyed after it.
    TimerClock clock;
    Form form(std::move(design), clock, 1);
    for (const auto& c : form.controls()) {
        const Rect r = form.placeOnScreen(*c);
        (void)form.shownOnScreen(*c);
        checkHit(form, r.left, r.top, trace);
        checkHit(form, r.left + r.width / 2, r.top + r.height / 2, trace);
    }
    checkPlatformGeometry(form, trace);
    // The cap ends the loop even if a timer keeps falling due at 1000.
    for (int n = 0; n < 64 && clock.takeDue(1000); ++n) {
    }
    for (const PictureRef& p : picturesOf(form.design()))
        if (p.file.empty() || p.widthPx <= 0 || p.heightPx <= 0) trace.broken("a picture without file or size");
}

}  // namespace

void readDesignInput(const std::uint8_t* data, std::size_t size) {
    Trace trace;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScreenDesign design;
    try {
        design = parseDesign(text, kOrigin);
    } catch (const DesignError& e) {
        // Position 0 is required: the file name further inside the message does not count.
        if (std::string(e.what()).rfind(kOrigin + ": ", 0) != 0)
            trace.broken(std::string("a design error that does not begin with the file: ") + e.what());
        return;
    } catch (const std::exception& e) {
        trace.broken(std::string("the reader threw something else than a design error: ") + e.what());
    } catch (...) {
        trace.broken("the reader threw something that is no exception");
    }
    exercise(std::move(design), trace);
}

}  // namespace ykt::fuzz
