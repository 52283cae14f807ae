/*
 * Connects the menu's buttons to screens, videos, slide shows and the web site, and runs two timer
 * animations. Constant tables describe the flag and the banner, and each Timer handler passes its
 * table to a shared tick function. The credits and video handlers swap the picture of Image2,
 * which is also the picture the banner moves, so what it shows depends on which of them ran last.
 */
#include "aindex.h"

#include <optional>
#include <stdexcept>

#include "failure.h"
#include "media_source.h"
#include "registry.h"
#include "timer_chains.h"

namespace ykt {

namespace {

// The flag at the top right: frames 1, 2 and 3; each tick hands over to the next timer.
const FlagRing kFlag{{{"Image12", "Image13", "Image14"}}, {"Timer1", "Timer2", "Timer3"}, FlagRing::Arming::HandOver};

// The banner picture carries the text: 120 twips a tick between 11640 and
// 1920, with a pause of ten ticks at each end. Moving right the text stands
// 120 twips right of the picture's edge, moving left at its edge.
const BannerLeg kBannerRight{"Image2", 120, "Label13", 11640,
                             {{"Timer21", false}, {"Timer22", false}, {"Timer23", true}}, "Image2x", 120};
// The legs run between the same two limits: 11640 - 1920 = 9720 twips, exactly 81 steps of 120. A
// changed step should still divide that distance.
const BannerLeg kBannerLeft{"Image2", -120, "Label12", 1920,
                            {{"Timer22", false}, {"Timer21", false}, {"Timer24", true}}, "Image2x", 0, true};
// The timers form one cycle: Timer21 moves right, Timer23 pauses, Timer22 moves left, Timer24
// pauses, then Timer21 again. A pause names its own timer first and the next leg's timer last; a
// wrong name would break the cycle.
const BannerPause kPauseRight{"Label1", 10, "Timer23", "Timer22"};
const BannerPause kPauseLeft{"Label2", 10, "Timer24", "Timer21"};

class Aindex : public Screen {
public:
    explicit Aindex(Registry& r) : Screen(r, "aindex") {
        on("ARButton1", Event::ButtonClick, [this] { show("abidaya"); });
        on("ARButton7", Event::ButtonClick, [this] { show("aidisraa"); });
        on("ARButton12", Event::ButtonClick, [this] {
            show("orvek");
            // Image4 belongs to orvek, not to the menu, hence the form of ctl that also takes a
            // screen name.
            ctl("orvek", "Image4").setVisible(true);
        });
        on("ARButton13", Event::ButtonClick, [this] { show("aya"); });
        on("ARButton14", Event::ButtonClick, [this] { show("aMaroc"); });
        on("ARButton15", Event::ButtonClick, [this] { show("aceuil2"); });
        on("ARButton16", Event::ButtonClick, [this] { show("cyc"); });
        on("ARButton18", Event::ButtonClick, [this] { show("macr"); });
        on("ARButton19", Event::ButtonClick, [this] { show("ayat2"); });

        on("ARButton10", Event::ButtonClick, [this] { openCredits(); });
        on("Image8", Event::Click, [this] { closeCredits(); });
        on("Im6", Event::MouseMove, [this] { ctl("Ima6").setVisible(true); });
        // Im6 reveals Ima6, and a move over the bare background hides it again.
        onScreen(Event::MouseMove, [this] { ctl("Ima6").setVisible(false); });

        // The two labels must be the pair that the window's Unload handler passes to restoreMenu:
        // Label3 and Label4 for marahilinjaz, Label5 and Label6 for marahi.
        on("ARButton5", Event::ButtonClick, [this] { playVideo("marahilinjaz", "Label3", "Label4"); });
        on("ARButton3", Event::ButtonClick, [this] { playVideo("marahi", "Label5", "Label6"); });
        on("ARButton6", Event::ButtonClick, [this] { openPresentation("OLE1"); });
        on("ARButton8", Event::ButtonClick, [this] { openPresentation("OLE2"); });
        // YKT_WEB_SITE: the project web site, a build setting (tools/presentations/CMakeLists.txt).
        on("ARButton2", Event::ButtonClick, [this] { registry().browser().open(YKT_WEB_SITE); });
        on("ARButton17", Event::ButtonClick, [this] { exit(); });

        // The handlers run long after this loop has ended, so each keeps its own copy of frame;
        // index 0 goes with Timer1, 2 with Timer3.
        for (std::size_t frame = 0; frame < kFlag.timers.size(); ++frame)
            on(std::string(kFlag.timers[frame]), Event::Timer, [this, frame] { flagRingTick(registry(), kind(), kFlag, frame); });
        on("Timer21", Event::Timer, [this] { bannerLegTick(registry(), kind(), kBannerRight); });
        on("Timer23", Event::Timer, [this] { bannerPauseTick(registry(), kind(), kPauseRight); });
        on("Timer22", Event::Timer, [this] { bannerLegTick(registry(), kind(), kBannerLeft); });
        on("Timer24", Event::Timer, [this] { bannerPauseTick(registry(), kind(), kPauseLeft); });
    }

private:
    void openCredits() {
        ctl("Image3").setVisible(true);
        ctl("Image2").setVisible(true);
        ctl("Image8").setVisible(true);
        ctl("Image2").setPicture(ctl("Image2y").picture());
        ctl("Im6").setVisible(true);
    }

    // Image2 is not hidden with the rest, because the banner keeps using it; it only takes over
    // the picture of Image9.
    void closeCredits() {
        ctl("Image3").setVisible(false);
        ctl("Image8").setVisible(false);
        ctl("Image2").setPicture(ctl("Image9").picture());
        ctl("Im6").setVisible(false);
    }

    // The video window locks the menu; its own Unload handler releases it.
    void playVideo(const char* window, const char* school, const char* town) {
        showChild(window);
        ctl("Image2").setPicture(ctl("Image2y").picture());
        ctl(school).setVisible(true);
        ctl(town).setVisible(true);
        ctl("Image3").setVisible(false);
        for (const char* button : {"ARButton6", "ARButton2", "ARButton8", "ARButton11"}) ctl(button).setVisible(false);
    }

    // The container's design names the source, which is resolved against the application folder.
    // When that gives no path, the click does nothing and shows no message.
    void openPresentation(const char* container) {
        const std::optional<std::string> path = mediaSourcePath(registry().appFolder(), ctl(container).design().source);
        if (!path) return;
        // Without a presentation application the visitor is told and the program goes on.
        try {
            registry().presentations().openSlideShow(*path);
        } catch (const std::runtime_error& error) {
            // Only runtime_error and types derived from it end in this box; other exceptions leave
            // the handler.
            registry().boxes().show(failureText(error), BoxStyle::Error, "");
        }
    }

    // Inside the class this name hides the C library's exit, so the button closes the menu instead
    // of ending the process. The second statement still uses this object, so it relies on
    // unloadSelf() not destroying it at once.
    void exit() {
        unloadSelf();
        ctl("acod1", "Picture2").setVisible(true);
    }
};

}  // namespace

std::unique_ptr<Screen> newAindex(Registry& registry) { return std::make_unique<Aindex>(registry); }

}  // namespace ykt
