/*
 * Keeps one entry per running timer with its next due time. A caller repeats takeDue with the same
 * `until` until it returns null; each call picks the earliest entry and moves it past `until`, so
 * a timer left running comes up once per round. New countdowns start from desktopTime_, which can
 * be ahead of now_ while late ticks run.
 */
#include "timer_clock.h"

#include <algorithm>

#include "control.h"
#include "form.h"

namespace ykt {

namespace {

bool ticksBefore(const Control& a, std::int64_t dueA, const Control& b, std::int64_t dueB) {
    if (dueA != dueB) return dueA < dueB;
    if (a.form().loadNumber() != b.form().loadNumber()) return a.form().loadNumber() < b.form().loadNumber();
    return a.index() < b.index();
}

}  // namespace

void TimerClock::start(Control& timer) {
    if (running(timer)) return;
    entries_.push_back({&timer, desktopTime_ + timer.design().interval});
}

void TimerClock::stop(Control& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

bool TimerClock::running(const Control& timer) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void TimerClock::desktopAt(std::int64_t ms) { desktopTime_ = std::max(desktopTime_, ms); }

Control* TimerClock::takeDue(std::int64_t until) {
    desktopAt(until);
    Entry* first = nullptr;
    for (Entry& e : entries_) {
        if (e.due > until) continue;
        if (!first || ticksBefore(*e.timer, e.due, *first->timer, first->due)) first = &e;
    }
    if (!first) {
        // The maximum keeps the clock from running backwards when `until` is an earlier time.
        now_ = std::max(now_, until);
        return nullptr;
    }
    now_ = std::max(now_, first->due);
    const std::int64_t interval = first->timer->design().interval;
    std::int64_t next = first->due + interval;
    // Missed intervals are not made up: the next tick is the first one after `until`.
    if (next <= until) next += ((until - next) / interval + 1) * interval;
    // Stored before the handler runs, so a handler may stop its own timer. Due 100, interval 100,
    // until 350: 200 is late, and (150 / 100 + 1) * 100 moves it to 400.
    first->due = next;
    return first->timer;
}

std::optional<std::int64_t> TimerClock::nextDue() const {
    std::optional<std::int64_t> best;
    for (const Entry& e : entries_)
        if (!best || e.due < *best) best = e.due;
    return best;
}

}  // namespace ykt
