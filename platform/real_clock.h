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
// program started, and a single-shot timer set for the next timer due.
class RealClock : public QObject {
public:
    explicit RealClock(std::function<void()> onDue);

    std::int64_t now() const { return elapsed_.elapsed(); }
    // Sets the timer for the registry's next timer due; while a handler is
    // running (a modal box is open inside it) retries shortly instead.
    void arm(const Registry& registry);

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace ykt::platform
