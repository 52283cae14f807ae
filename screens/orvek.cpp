#include "orvek.h"

#include "registry.h"
#include "timer_chains.h"

namespace ykt {

namespace {

// Frames 1, 2 and 3 of the flag; each tick writes all three timers, so the
// ring settles on one armed timer at its first tick.
const FlagRing kFlag{{{"Image12", "Image13", "Image14"}}, {"Timer1", "Timer2", "Timer3"}, FlagRing::Arming::EveryTimer};

class Orvek : public Screen {
public:
    explicit Orvek(Registry& r) : Screen(r, "orvek") {
        on("ARButton6", Event::ButtonClick, [this] { unloadSelf(); });
        for (std::size_t frame = 0; frame < kFlag.timers.size(); ++frame)
            on(std::string(kFlag.timers[frame]), Event::Timer, [this, frame] { flagRingTick(registry(), kind(), kFlag, frame); });
    }
};

}  // namespace

std::unique_ptr<Screen> newOrvek(Registry& registry) { return std::make_unique<Orvek>(registry); }

}  // namespace ykt
