/*
 * Replaces each handler in the screens' bindings with a wrapper that checks the dispatch rules and
 * then calls the original. The wrapper keeps running_ as a stack of handler names, which is how
 * starting() can tell whether a handler began inside another. starting() checks the rules common
 * to all events and passes pointer events and timer ticks on to checks of their own. The checks
 * read the registry's state at the moment the handler starts, before its body can change anything.
 */
#include "handler_observer.h"

#include "registry.h"

namespace ykt::fuzz {

namespace {

// Gives "Kind.Control Event", or "Kind Event" when the control is empty and the handler belongs to
// the form itself.
std::string handlerName(const std::string& kind, const std::string& control, Event event) {
    return kind + (control.empty() ? "" : "." + control) + " " + eventName(event);
}

// Events that the desktop raises; their handlers start only between events.
bool raisedByTheDesktop(Event event) {
    switch (event) {
        case Event::Load:
        case Event::Unload:
        case Event::Change:
            return false;
        default:
            return true;
    }
}

bool isPointerEvent(Event event) {
    return event == Event::MouseMove || event == Event::Click || event == Event::ButtonHover ||
           event == Event::ButtonClick || event == Event::ItemClick;
}

// Pointer places are sums of whole twips and multiples of 1.875 twips, but
// aimed moves divide by 15 and back.
constexpr double kSlack = 1e-6;

}  // namespace

void HandlerObserver::watchAll() {
    for (const std::string& kind : registry_.kinds()) wrap(registry_.screen(kind));
}

void HandlerObserver::wrap(Screen& screen) {
    // Counts the bindings of this kind already wrapped. A second call goes on from there, so no
    // handler is wrapped twice and checked twice.
    std::size_t& done = wrapped_[screen.kind()];
    const auto& bindings = screen.bindings();
    for (; done < bindings.size(); ++done) {
        // The bindings belong to a screen object that is not const; the
        // registry calls each through the pointer that handlerFor gives.
        auto& binding = const_cast<Screen::Binding&>(bindings[done]);
        // The original handler moves into the closure, which leaves the binding's own handler
        // moved-from until the wrapper is assigned below. The closure holds this, so the observer
        // must outlive every call of a wrapped handler.
        Handler wrapped = [this, kind = screen.kind(), control = binding.control, event = binding.event,
                           inner = std::move(binding.handler)](EventArgs& args) {
            // Runs before the push, so running_ holds only the outer handlers while the nesting
            // rule is checked.
            starting(kind, control, event, args);
            running_.push_back(handlerName(kind, control, event));
            // A destructor does the pop so that the stack is also right when the handler leaves by
            // an exception.
            struct Pop {
                std::vector<std::string>& running;
                ~Pop() { running.pop_back(); }
            } pop{running_};
            inner(args);
        };
        binding.handler = std::move(wrapped);
    }
}

void HandlerObserver::starting(const std::string& kind, const std::string& control, Event event,
                               const EventArgs& args) {
    const std::string name = handlerName(kind, control, event);
    trace_.note("  handler " + name);
    if (registry_.ended()) broken(name + " ran after the program ended");
    if (!registry_.busy()) broken(name + " ran outside an event");
    if (raisedByTheDesktop(event) && !running_.empty())
        broken(name + " ran inside " + running_.back() + " (handlers of desktop events never nest)");

    const Form* form = registry_.loadedForm(kind);
    // broken() does not return, so form is not null in the checks below.
    if (!form) broken(name + " ran while " + kind + " has no loaded form");
    // Load has to run while the form is still hidden.
    if (event == Event::Load && form->visible()) broken(name + " ran after the form was shown");
    if (event == Event::Activate) {
        if (!form->visible()) broken(name + " ran for a hidden screen");
        if (registry_.active() != kind) broken(name + " ran while " + registry_.active() + " is the active window");
    }
    if (isPointerEvent(event)) {
        if (!form->visible()) broken(name + " reached a hidden screen");
        if (!form->enabled()) broken(name + " reached a disabled screen");
        checkPointerTarget(kind, control, event, args);
    }
    if (event == Event::Timer) checkTimer(kind, control);
}

void HandlerObserver::checkPointerTarget(const std::string& kind, const std::string& control, Event event,
                                         const EventArgs& args) {
    // An empty control means the form itself, which may receive MouseMove but no other pointer
    // event.
    if (control.empty()) {
        if (event != Event::MouseMove) broken(std::string(eventName(event)) + " reached the bare background of " + kind);
        return;
    }
    const std::string name = handlerName(kind, control, event);
    const Form& form = *registry_.loadedForm(kind);
    const Control* target = form.find(control);
    if (!target) broken(name + " ran for a control that the form does not have");
    // Hit-testing passes over disabled controls and containers; a real widget
    // (the list view) only needs to be enabled itself.
    const bool hitTested = event != Event::ItemClick;
    // Climbs from the control through its containers; container() is an index into the form's
    // controls, negative at the top. A hidden container fails every pointer event, while a
    // disabled one fails all but ItemClick, for which only the target itself must be enabled.
    for (const Control* c = target;; c = form.controls()[c->container()].get()) {
        if (!c->visible()) broken(name + " reached it through the hidden " + c->name());
        if (!c->enabled() && (hitTested || c == target)) broken(name + " reached it through the disabled " + c->name());
        if (c->container() < 0) break;
    }
    const bool button = target->kind() == ControlKind::PictureButton;
    switch (event) {
        case Event::ButtonHover:
        case Event::ButtonClick:
            if (!button) broken(name + " on a control that is not a picture button");
            break;
        case Event::MouseMove:
            if (button) broken(name + " on a picture button, which raises ButtonHover");
            break;
        case Event::Click:
            if (target->kind() != ControlKind::Label && target->kind() != ControlKind::Image &&
                target->kind() != ControlKind::PictureBox)
                broken(name + " on a " + kindName(target->kind()));
            break;
        default:
            return;  // an item click carries a row, not a place
    }
    // The place is relative to the control's own corner, so just the size of the rect is used. The
    // far edge is outside: at a width of 300, x may be 299.9 but not 301.
    const Rect& r = target->rect();
    if (args.x < -kSlack || args.y < -kSlack || args.x >= r.width + kSlack || args.y >= r.height + kSlack)
        broken(name + " at " + std::to_string(args.x) + "," + std::to_string(args.y) + ", outside the control");
}

void HandlerObserver::checkTimer(const std::string& kind, const std::string& control) {
    const std::string name = handlerName(kind, control, Event::Timer);
    const Form& form = *registry_.loadedForm(kind);
    const Control* timer = form.find(control);
    if (!timer || timer->kind() != ControlKind::Timer) broken(name + " ticked on a control that is no timer");
    if (!timer->enabled()) broken(name + " ticked while disabled");
    // Being enabled is not enough: the clock must also have this timer running when it ticks.
    if (!registry_.clock().running(*timer)) broken(name + " ticked while the clock does not run it");
}

void HandlerObserver::broken(const std::string& rule) const { trace_.broken(rule); }

}  // namespace ykt::fuzz
