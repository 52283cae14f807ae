#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace ykt {
class Registry;
}

namespace ykt::platform {

// The monotonic clock that drives the core's timers: milliseconds since the
// program started, read in steps of kStepMs, and a single-shot timer set for
// the first step at or after the next timer due. Timers due within one step
// tick in one wake-up and one repaint (the menu's flag every 300 ms with its
// banner every 100 ms), and a timer started in a tick counts from the step,
// not from how late the wake-up came, so such timers stay together.
class RealClock : public QObject {
public:
    explicit RealClock(std::function<void()> onDue);

    std::int64_t now() const { return elapsed_.elapsed() / kStepMs * kStepMs; }
    // Sets the timer for the registry's next timer due; while a handler is
    // running (a modal box is open inside it) retries shortly instead.
    void arm(const Registry& registry);

private:
    static constexpr std::int64_t kStepMs = 10;

    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace ykt::platform
