#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "events.h"

namespace ykt {

class Registry;
class SoundService;

// The screen object of one screen kind: it lives for the whole run, holds the
// screen-level variables of its subclass and binds the handlers of its form.
// Everything a handler touches goes through the registry, so that touching a
// screen that is not loaded loads it hidden first.
class Screen {
public:
    struct Binding {
        std::string control;  // empty: the screen itself
        Event event;
        Handler handler;
    };

    Screen(Registry& registry, std::string kind);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& kind() const { return kind_; }
    const std::vector<Binding>& bindings() const { return bindings_; }
    const Handler* handlerFor(std::string_view control, Event event) const;

protected:
    // Binds a handler to an event of a control of this screen's design.
    void on(std::string control, Event event, std::function<void()> handler);
    void on(std::string control, Event event, Handler handler);
    // Binds a handler to an event of the screen itself (Load, Activate,
    // Unload, MouseMove over the bare background).
    void onScreen(Event event, std::function<void()> handler);

    Registry& registry() { return registry_; }
    SoundService& sound();
    Control& ctl(std::string_view name);
    Control& ctl(std::string_view screen, std::string_view name);
    void show(std::string_view screen);
    // Shows a child window over this screen and locks this screen under it.
    void showChild(std::string_view child);
    void unload(std::string_view screen);
    void unloadSelf();
    void setEnabled(std::string_view screen, bool enabled);

private:
    Registry& registry_;
    std::string kind_;
    std::vector<Binding> bindings_;
};

}  // namespace ykt
