#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ykt {

class Control;

// The timers of every loaded form on one virtual clock (milliseconds). The
// desktop advances it from a monotonic clock; tests advance it by hand.
//
// A started timer first falls due one interval after it was started, then
// every interval. Timers that fall due at the same moment tick in a fixed
// order: the form loaded first before the others, and within a form the
// timer listed first in its design first. A host that falls behind gets one
// tick per late timer, not one for every interval it missed.
//
// A late tick runs with the clock at its due time, but a timer that it starts
// counts from the desktop's time, the moment the tick really ran: a chain
// takes one step after a stall, never a run of steps to catch up.
class TimerClock {
public:
    // The time of the running tick, or of the desktop between ticks.
    std::int64_t now() const { return now_; }

    // A stopped timer falls due one interval after the desktop's time.
    // Starting a timer that runs keeps its countdown.
    void start(Control& timer);
    void stop(Control& timer);
    bool running(const Control& timer) const;

    // The desktop's clock reached `ms`, also while a handler runs (a message
    // box holds the event loop, ticks wait).
    void desktopAt(std::int64_t ms);

    // The next timer due at or before `until`, in tick order; the clock stands
    // at its due time. Null when none is due: the clock then stands at `until`.
    Control* takeDue(std::int64_t until);
    std::optional<std::int64_t> nextDue() const;

private:
    struct Entry {
        Control* timer;
        std::int64_t due;
    };
    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
    std::int64_t desktopTime_ = 0;  // the latest time the desktop advanced to
};

}  // namespace ykt
