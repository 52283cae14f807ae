/*
 * Builds the live controls of a screen from its design and answers which control lies under a
 * point and where a control lies on the screen. Searches go down through the child lists, places
 * are worked out upwards through the container indexes, and both use clientInset, so they agree.
 * Timers are handed to the shared clock while the form lives.
 */
#include "form.h"

#include "timer_clock.h"
#include "twips.h"

namespace ykt {

// Controls keep references into design_.controls, so that list must not change afterwards. left_
// and top_ read design_, as the parameter has been moved from by then.
Form::Form(ScreenDesign design, TimerClock& clock, std::uint64_t loadNumber)
    : design_(std::move(design)),
      clock_(clock),
      loadNumber_(loadNumber),
      left_(design_.client.left),
      top_(design_.client.top) {
    const auto& list = design_.controls;
    // All names are entered first, because a container may stand later in the list than its
    // contents.
    for (std::size_t i = 0; i < list.size(); ++i) byName_.emplace(list[i].name, static_cast<int>(i));
    // One more than the controls, since the screen's index -1 is stored at 0.
    children_.resize(list.size() + 1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        int container = list[i].container.empty() ? -1 : byName_.at(list[i].container);
        controls_.push_back(std::make_unique<Control>(*this, list[i], static_cast<int>(i), container));
        children_[container + 1].push_back(static_cast<int>(i));
    }
    // Timers that the design enables start counting at load, also while hidden.
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Timer && c->enabled()) clock_.start(*c);
}

Form::~Form() {
    // Stops disabled timers too, so that the clock keeps none of the controls about to be
    // destroyed.
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Timer) clock_.stop(*c);
}

Control* Form::find(std::string_view name) {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : controls_[it->second].get();
}

const Control* Form::find(std::string_view name) const { return const_cast<Form*>(this)->find(name); }

const std::vector<int>& Form::children(int container) const { return children_[container + 1]; }

double Form::clientInset(const Control& container) {
    return container.kind() == ControlKind::PictureBox && container.design().borderStyle == 1 ? 2 * kTwipsPerPixel : 0;
}

Control* Form::hit(double x, double y) { return hitIn(-1, x, y); }

Control* Form::hitIn(int container, double x, double y) {
    for (int i : children(container)) {
        Control& c = *controls_[i];
        // Skipping a hidden or disabled container skips everything in it, and the search goes on
        // with the controls beneath.
        if (!c.visible() || !c.enabled()) continue;
        if (c.kind() == ControlKind::Line || c.kind() == ControlKind::Timer) continue;
        if (!c.rect().contains(x, y)) continue;
        if (c.kind() == ControlKind::PictureBox || c.kind() == ControlKind::Frame) {
            double inset = clientInset(c);
            // Places inside count from the container's client area: x 1500 in a frame at 1000
            // becomes 500.
            Control* inner = hitIn(i, x - c.rect().left - inset, y - c.rect().top - inset);
            return inner ? inner : &c;
        }
        return &c;
    }
    return nullptr;
}

Rect Form::placeOnScreen(const Control& control) const {
    Rect r = control.rect();
    for (int up = control.container(); up >= 0; up = controls_[up]->container()) {
        const Control& holder = *controls_[up];
        double inset = clientInset(holder);
        r.left += holder.rect().left + inset;
        r.top += holder.rect().top + inset;
    }
    return r;
}

bool Form::shownOnScreen(const Control& control) const {
    for (const Control* c = &control;; c = controls_[c->container()].get()) {
        if (!c->visible()) return false;
        if (c->container() < 0) return true;
    }
}

void Form::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    touch();
}

void Form::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    touch();
}

void Form::setPosition(double left, double top) {
    left_ = left;
    top_ = top;
    touch();
}

void Form::timerSwitched(Control& timer) {
    if (timer.enabled())
        clock_.start(timer);
    else
        clock_.stop(timer);
}

}  // namespace ykt

namespace ykt {

void Form::raise(Control& control, Event event) {
    // Without a receiver the event is dropped.
    if (events_) events_->raise(control, event);
}

void Form::clearOtherOptions(Control& chosen) {
    // Only direct children of the same container are cleared; options lying on the bare screen
    // form one group.
    for (int i : children(chosen.container())) {
        Control& other = *controls_[i];
        if (&other != &chosen && other.kind() == ControlKind::OptionButton) other.setValue(false);
    }
}

void Form::requestFocus(Control& control) {
    focus_ = &control;
    ++focusRequests_;
    touch();
}

}  // namespace ykt
