/*
 * Runs one tick of a flag ring, a banner leg or a banner pause. Nothing is remembered here between
 * ticks: the caller passes the frame, and the position and the count live in the controls
 * themselves.
 */
#include "timer_chains.h"

#include "patterns.h"
#include "registry.h"

namespace ykt {

void flagRingTick(Registry& registry, std::string_view screen, const FlagRing& ring, std::size_t frame) {
    for (const auto& flag : ring.flags)
        for (std::size_t i = 0; i < flag.size(); ++i) registry.ctl(screen, flag[i]).setVisible(i == frame);
    // The last frame wraps to the first: with 3 timers, frame 2 gives 3 % 3 = 0.
    const std::size_t next = (frame + 1) % ring.timers.size();
    if (ring.arming == FlagRing::Arming::HandOver) {
        handOver(registry.ctl(screen, ring.timers[frame]), registry.ctl(screen, ring.timers[next]));
        return;
    }
    for (std::size_t i = 0; i < ring.timers.size(); ++i) registry.ctl(screen, ring.timers[i]).setEnabled(i == next);
}

void bannerLegTick(Registry& registry, std::string_view screen, const BannerLeg& leg) {
    Control& leader = registry.ctl(screen, leg.leader);
    const auto placeFollower = [&](double leaderLeft) {
        if (!leg.follower.empty()) registry.ctl(screen, leg.follower).setLeft(leaderLeft + leg.followerOffset);
    };
    // Both branches aim at the same place; only the order of the two writes differs.
    if (leg.followerBeforeLeader) placeFollower(leader.left() + leg.step);
    leader.setLeft(leader.left() + leg.step);
    if (!leg.followerBeforeLeader) placeFollower(leader.left());
    Control& counter = registry.ctl(screen, leg.counter);
    writeNumber(counter, leader.left());
    // The match is exact, so whole steps from the leader's starting Left must land on the end.
    if (readNumber(counter) != leg.end) return;
    for (const TimerWrite& w : leg.atEnd) registry.ctl(screen, w.timer).setEnabled(w.enabled);
}

void bannerPauseTick(Registry& registry, std::string_view screen, const BannerPause& pause) {
    Control& counter = registry.ctl(screen, pause.counter);
    writeNumber(counter, readNumber(counter) + 1);
    if (readNumber(counter) != pause.ticks) return;
    // Back to zero before the hand-over, so the next pause counts its full ticks.
    counter.setCaption("0");
    handOver(registry.ctl(screen, pause.self), registry.ctl(screen, pause.next));
}

}  // namespace ykt
