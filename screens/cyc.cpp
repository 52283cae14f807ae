/*
 * Plays a ring of thirteen timed frames and switches an overlay with sound on and off. Each
 * timer's handler draws its own frame and then hands over to the next timer, so the position in
 * the ring lies in the timers and not in a counter.
 */
#include "cyc.h"

#include <array>
#include <string_view>
#include <vector>

#include "page_group.h"
#include "patterns.h"
#include "registry.h"
#include "sound.h"

namespace ykt {

namespace {

// Every tick of the ring writes all of these.
constexpr std::array<std::string_view, 19> kFrameImages = {
    "eog1", "eog2", "eog3", "eod1", "eod2", "eod3", "Im1",  "Im2",  "Im3",  "Im4",
    "Im5",  "Im6",  "Im7",  "Im8",  "Im9",  "Im10", "Im11", "Im12", "Im13",
};

// The frame that each timer of the ring sets: the frame images it shows.
struct Frame {
    std::string_view timer;
    std::vector<std::string_view> shown;
};

// The order here is the playing order. An image named in a frame must also be in kFrameImages, or
// later frames would not hide it.
const std::vector<Frame> kRing = {
    {"Timer1", {"eog1", "eod1", "Im1"}},
    {"Timer2", {"eog2", "eod2", "Im2"}},
    {"Timer3", {"eog3", "eod3", "Im3"}},
    {"Timer4", {"eog1", "eod1", "Im4"}},
    {"Timer5", {"eog2", "eod2", "Im5"}},
    {"Timer6", {"eog3", "eod3", "Im5", "Im6"}},
    {"Timer7", {"eog1", "eod1", "Im7"}},
    {"Timer8", {"eog2", "eod2", "Im7", "Im8"}},
    {"Timer9", {"eog3", "eod3", "Im7", "Im9"}},
    {"Timer10", {"eog1", "eod1", "Im7", "Im10"}},
    {"Timer11", {"eod2", "Im11"}},  // the background's red-ringed left pair shows
    {"Timer12", {"eog3", "eod3", "Im12"}},
    {"Timer13", {"eog1", "Im13"}},  // Im13 is the right pair ringed in red
};

class Cyc : public Screen {
public:
    explicit Cyc(Registry& r) : Screen(r, "cyc") {
        on("AR4", Event::ButtonClick, [this] { overlayOn(); });
        on("AR5", Event::ButtonClick, [this] { overlayOff(); });
        on("ARButton1", Event::ButtonClick, [this] { show("nasa"); });
        // Unloads by name, so leaving this screen also closes nasa, which ARButton1 opens.
        on("ARButton17", Event::ButtonClick, [this] {
            unload("cyc");
            unload("nasa");
        });
        onScreen(Event::MouseMove, [this] { clickSoundPlayed.clear(); });
        for (std::size_t n = 0; n < kRing.size(); ++n)
            on(std::string(kRing[n].timer), Event::Timer, [this, n] { setFrame(n); });
    }

private:
    // AR4 and AR5 swap places, so only the button for the opposite action is on view. Reopening
    // the overlay stays silent until the pointer has crossed the background and cleared the latch.
    void overlayOn() {
        ctl("AR3").setVisible(true);
        ctl("AR5").setVisible(true);
        ctl("AR4").setVisible(false);
        clickSoundPlayed.play(sound(), "\\son\\cha.wav");
    }

    void overlayOff() {
        ctl("AR5").setVisible(false);
        ctl("AR3").setVisible(false);
        ctl("AR4").setVisible(true);
    }

    void setFrame(std::size_t n) {
        // For n = 7, Timer8 shows eog2, eod2, Im7 and Im8, and the other 15 of the 19 images are
        // hidden.
        showFrame(registry(), kind(), kFrameImages, kRing[n].shown);
        // The remainder closes the ring: after n = 12 comes 13 % 13 = 0, so Timer13 hands over to
        // Timer1.
        handOver(ctl(kRing[n].timer), ctl(kRing[(n + 1) % kRing.size()].timer));
    }

    SoundLatch clickSoundPlayed;
};

}  // namespace

std::unique_ptr<Screen> newCyc(Registry& registry) { return std::make_unique<Cyc>(registry); }

}  // namespace ykt
