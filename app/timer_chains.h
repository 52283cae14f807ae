#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace ykt {

class Registry;

// One write of a tick: a timer of the chain enabled or disabled.
struct TimerWrite {
    std::string_view timer;
    bool enabled;
};

// A flag ring: one timer per frame. A tick shows its frame of every flag and
// hides that flag's other frames (flag by flag, frames in order), then arms
// the timer of the next frame.
struct FlagRing {
    enum class Arming {
        HandOver,    // the tick disables its own timer, enables the next, leaves the rest
        EveryTimer,  // the tick writes every timer of the ring in order: only the next stays armed
    };
    std::vector<std::vector<std::string_view>> flags;  // each flag's frame images, frame 1 first
    std::vector<std::string_view> timers;              // the timer of each frame
    Arming arming;
};

void flagRingTick(Registry& registry, std::string_view screen, const FlagRing& ring, std::size_t frame);

// One leg of a sliding banner. A tick moves the leader by the step (a
// follower lands at the leader's new Left plus its offset), writes the
// leader's Left into a hidden counter label, and when the number read back
// equals the end exactly, makes the end's timer writes in their order.
struct BannerLeg {
    std::string_view leader;
    double step;
    std::string_view counter;
    double end;
    std::vector<TimerWrite> atEnd;
    std::string_view follower = {};
    double followerOffset = 0;
    bool followerBeforeLeader = false;  // the follower is placed before the leader moves
};

void bannerLegTick(Registry& registry, std::string_view screen, const BannerLeg& leg);

// A pause at an end of a banner: a hidden counter label counts the ticks; at
// the last one it reads "0" again and the pause hands over to the next timer.
struct BannerPause {
    std::string_view counter;
    double ticks;
    std::string_view self;
    std::string_view next;
};

void bannerPauseTick(Registry& registry, std::string_view screen, const BannerPause& pause);

}  // namespace ykt
