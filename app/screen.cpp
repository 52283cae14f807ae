/*
 * Keeps a screen's handlers in a list that the registry searches by control and event, and
 * forwards what handlers ask for to the registry, filling in the screen's own kind where it acts
 * on itself.
 */
#include "screen.h"

#include "registry.h"

namespace ykt {

Screen::Screen(Registry& registry, std::string kind) : registry_(registry), kind_(std::move(kind)) {}

// The first match in binding order wins. The pointer leads into bindings_, so binding another
// handler may invalidate it.
const Handler* Screen::handlerFor(std::string_view control, Event event) const {
    for (const Binding& b : bindings_)
        if (b.event == event && b.control == control) return &b.handler;
    return nullptr;
}

void Screen::on(std::string control, Event event, std::function<void()> handler) {
    // Wrapped to fit the common handler signature; the event's arguments are dropped.
    bindings_.push_back({std::move(control), event, [h = std::move(handler)](EventArgs&) { h(); }});
}

void Screen::on(std::string control, Event event, Handler handler) {
    bindings_.push_back({std::move(control), event, std::move(handler)});
}

void Screen::onScreen(Event event, std::function<void()> handler) { on(std::string(), event, std::move(handler)); }

SoundService& Screen::sound() { return registry_.sound(); }

Control& Screen::ctl(std::string_view name) { return registry_.ctl(kind_, name); }

Control& Screen::ctl(std::string_view screen, std::string_view name) { return registry_.ctl(screen, name); }

void Screen::show(std::string_view screen) { registry_.show(screen); }

void Screen::showChild(std::string_view child) { registry_.showChild(child, kind_); }

void Screen::unload(std::string_view screen) { registry_.unload(screen); }

void Screen::unloadSelf() { registry_.unload(kind_); }

void Screen::setEnabled(std::string_view screen, bool enabled) { registry_.setEnabled(screen, enabled); }

}  // namespace ykt
