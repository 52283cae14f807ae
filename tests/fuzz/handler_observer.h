#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "events.h"
#include "trace.h"

namespace ykt {
class Registry;
class Screen;
}  // namespace ykt

namespace ykt::fuzz {

// Watches every handler that the registry runs and checks, as each one
// starts, the dispatch rules that hold at that moment: pointer, click, timer,
// item-click and Activate handlers never run inside another handler; a
// disabled or hidden screen gets no pointer or click; a timer ticks only on a
// loaded form while it is enabled; nothing runs after the program's end.
// Load, Unload and Change run inside the handler whose write caused them.
class HandlerObserver {
public:
    HandlerObserver(Registry& registry, Trace& trace) : registry_(registry), trace_(trace) {}

    // Creates every screen object and wraps each of its handlers. The
    // registry creates a screen object once per run and screens bind their
    // handlers in their constructors, so this sees every handler that can run.
    void watchAll();

private:
    void wrap(Screen& screen);
    void starting(const std::string& kind, const std::string& control, Event event, const EventArgs& args);
    void checkPointerTarget(const std::string& kind, const std::string& control, Event event, const EventArgs& args);
    void checkTimer(const std::string& kind, const std::string& control);
    [[noreturn]] void broken(const std::string& rule) const;

    Registry& registry_;
    Trace& trace_;
    std::vector<std::string> running_;  // the handlers now running, outermost first
    std::map<std::string, std::size_t> wrapped_;
};

}  // namespace ykt::fuzz
