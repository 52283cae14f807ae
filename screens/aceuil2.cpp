#include "aceuil2.h"

#include "registry.h"
#include "sound.h"
#include "timer_chains.h"

namespace ykt {

namespace {

// Both flags on one frame: each tick writes all six frames, then all three
// timers, so that after any tick exactly one timer is armed.
const FlagRing kFlags{{{"sau1", "sau2", "sau3"}, {"fr1", "fr2", "fr3"}},
                      {"Timer17", "Timer18", "Timer19"},
                      FlagRing::Arming::EveryTimer};

// The name banner swings between 12000 and 2160, 120 twips a tick, and turns
// at once at either end.
const BannerLeg kBannerRight{"Textx1", 120, "Label3", 12000, {{"Timer1", false}, {"Timer2", true}}};
const BannerLeg kBannerLeft{"Textx1", -120, "Label2", 2160, {{"Timer2", false}, {"Timer1", true}}};

class Aceuil2 : public Screen {
public:
    explicit Aceuil2(Registry& r) : Screen(r, "aceuil2") {
        on("Label5", Event::MouseMove, [this] { openPanel("Picture1"); });
        on("ARButton6", Event::ButtonHover, [this] { openPanel("Picture1"); });
        on("Label6", Event::MouseMove, [this] { openPanel("Picture2"); });
        on("ARButton7", Event::ButtonHover, [this] { openPanel("Picture2"); });
        on("Image10", Event::MouseMove, [this] { showLayers("Image10", "Image9", false); });
        on("Label4", Event::MouseMove, [this] { showLayers("Image9", "Image10", true); });
        on("Label9", Event::MouseMove, [this] { ctl("Image15").setVisible(true); });
        on("Picture1", Event::MouseMove, [this] { ctl("Image15").setVisible(false); });
        on("Image11", Event::MouseMove, [this] { showLayers("Image11", "Image7", false); });
        on("Label7", Event::MouseMove, [this] { showLayers("Image7", "Image11", true); });
        on("ARButton2", Event::ButtonClick, [this] {
            clickSoundPlayed.play(sound(), "\\son\\m.wav");
            ctl("Image8").setVisible(true);
        });
        on("Image8", Event::MouseMove, [this] { ctl("Image9").setVisible(false); });
        onScreen(Event::MouseMove, [this] {
            clickSoundPlayed.clear();
            ctl("Picture1").setVisible(false);
            ctl("Picture2").setVisible(false);
            ctl("Image8").setVisible(false);
        });
        on("ARButton17", Event::ButtonHover, [this] { clickSoundPlayed.play(sound(), "\\CLICK.wav"); });
        on("ARButton17", Event::ButtonClick, [this] { unloadSelf(); });

        for (std::size_t frame = 0; frame < kFlags.timers.size(); ++frame)
            on(std::string(kFlags.timers[frame]), Event::Timer, [this, frame] { flagRingTick(registry(), kind(), kFlags, frame); });
        on("Timer1", Event::Timer, [this] { bannerLegTick(registry(), kind(), kBannerRight); });
        on("Timer2", Event::Timer, [this] { bannerLegTick(registry(), kind(), kBannerLeft); });
    }

private:
    // A flag or its pole opens the verse panel beneath it.
    void openPanel(const char* panel) {
        clickSoundPlayed.play(sound(), "\\CLICK.wav");
        ctl(panel).setVisible(true);
    }

    // A panel's two layers, shown or hidden together in the given order.
    void showLayers(const char* first, const char* second, bool shown) {
        ctl(first).setVisible(shown);
        ctl(second).setVisible(shown);
    }

    SoundLatch clickSoundPlayed;
};

}  // namespace

std::unique_ptr<Screen> newAceuil2(Registry& registry) { return std::make_unique<Aceuil2>(registry); }

}  // namespace ykt
