#include "real_clock.h"

#include <algorithm>

#include "registry.h"

namespace ykt::platform {

namespace {

constexpr int kBusyRetryMs = 10;

}  // namespace

RealClock::RealClock(std::function<void()> onDue) {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, std::move(onDue));
}

void RealClock::arm(const Registry& registry) {
    if (registry.ended()) {
        timer_.stop();
        return;
    }
    if (registry.busy()) {
        timer_.start(kBusyRetryMs);
        return;
    }
    const std::optional<std::int64_t> due = registry.nextTimerDue();
    if (!due) {
        timer_.stop();
        return;
    }
    // Due times come from the core's clock, so a late wake-up shortens the next wait: no drift.
    const std::int64_t wake = (*due + kStepMs - 1) / kStepMs * kStepMs;
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(wake - elapsed_.elapsed(), 0, 24 * 3600 * 1000)));
}

}  // namespace ykt::platform
