#include "aindex.h"

#include <optional>
#include <stdexcept>

#include "patterns.h"
#include "registry.h"
#include "media_source.h"

namespace ykt {

namespace {

constexpr double kBannerStep = 120;
constexpr double kBannerRightEnd = 11640;
constexpr double kBannerLeftEnd = 1920;
constexpr double kBannerPause = 10;

class Aindex : public Screen {
public:
    explicit Aindex(Registry& r) : Screen(r, "aindex") {
        on("ARButton1", Event::ButtonClick, [this] { showIfThere("abidaya"); });
        on("ARButton7", Event::ButtonClick, [this] { showIfThere("aidisraa"); });
        on("ARButton12", Event::ButtonClick, [this] {
            if (!has("orvek")) return;
            show("orvek");
            ctl("orvek", "Image4").setVisible(true);
        });
        on("ARButton13", Event::ButtonClick, [this] { showIfThere("aya"); });
        on("ARButton14", Event::ButtonClick, [this] { showIfThere("aMaroc"); });
        on("ARButton15", Event::ButtonClick, [this] { showIfThere("aceuil2"); });
        on("ARButton16", Event::ButtonClick, [this] { showIfThere("cyc"); });
        on("ARButton18", Event::ButtonClick, [this] { showIfThere("macr"); });
        on("ARButton19", Event::ButtonClick, [this] { showIfThere("ayat2"); });

        on("ARButton10", Event::ButtonClick, [this] { openCredits(); });
        on("Image8", Event::Click, [this] { closeCredits(); });
        on("Im6", Event::MouseMove, [this] { ctl("Ima6").setVisible(true); });
        onScreen(Event::MouseMove, [this] { ctl("Ima6").setVisible(false); });

        on("ARButton5", Event::ButtonClick, [this] { playVideo("marahilinjaz", "Label3", "Label4"); });
        on("ARButton3", Event::ButtonClick, [this] { playVideo("marahi", "Label5", "Label6"); });
        on("ARButton6", Event::ButtonClick, [this] { openPresentation("OLE1"); });
        on("ARButton8", Event::ButtonClick, [this] { openPresentation("OLE2"); });
        // YKT_WEB_SITE: the project web site, a build setting (tools/presentations/CMakeLists.txt).
        on("ARButton2", Event::ButtonClick, [this] { registry().browser().open(YKT_WEB_SITE); });
        on("ARButton17", Event::ButtonClick, [this] { exit(); });

        on("Timer1", Event::Timer, [this] { flagFrame("Timer1", "Timer2", true, false, false); });
        on("Timer2", Event::Timer, [this] { flagFrame("Timer2", "Timer3", false, true, false); });
        on("Timer3", Event::Timer, [this] { flagFrame("Timer3", "Timer1", false, false, true); });
        on("Timer21", Event::Timer, [this] { bannerRight(); });
        on("Timer23", Event::Timer, [this] { bannerPause("Label1", "Timer23", "Timer22"); });
        on("Timer22", Event::Timer, [this] { bannerLeft(); });
        on("Timer24", Event::Timer, [this] { bannerPause("Label2", "Timer24", "Timer21"); });
    }

private:
    // Screens still to be built are reached by no button.
    void showIfThere(const char* screen) {
        if (has(screen)) show(screen);
    }

    void openCredits() {
        ctl("Image3").setVisible(true);
        ctl("Image2").setVisible(true);
        ctl("Image8").setVisible(true);
        ctl("Image2").setPicture(ctl("Image2y").picture());
        ctl("Im6").setVisible(true);
    }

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

    void openPresentation(const char* container) {
        const std::optional<std::string> path = mediaSourcePath(registry().appFolder(), ctl(container).design().source);
        if (!path) return;
        // Without a presentation application the visitor is told and the program goes on.
        try {
            registry().presentations().openSlideShow(*path);
        } catch (const std::runtime_error& error) {
            registry().boxes().show(error.what(), BoxStyle::Error, "");
        }
    }

    void exit() {
        unloadSelf();
        if (has("acod1")) ctl("acod1", "Picture2").setVisible(true);
    }

    void flagFrame(const char* self, const char* next, bool frame1, bool frame2, bool frame3) {
        ctl("Image12").setVisible(frame1);
        ctl("Image13").setVisible(frame2);
        ctl("Image14").setVisible(frame3);
        handOver(ctl(self), ctl(next));
    }

    void bannerRight() {
        Control& picture = ctl("Image2");
        picture.setLeft(picture.left() + kBannerStep);
        ctl("Image2x").setLeft(picture.left() + kBannerStep);
        writeNumber(ctl("Label13"), picture.left());
        if (readNumber(ctl("Label13")) == kBannerRightEnd) {
            ctl("Timer21").setEnabled(false);
            ctl("Timer22").setEnabled(false);
            ctl("Timer23").setEnabled(true);
        }
    }

    void bannerLeft() {
        Control& picture = ctl("Image2");
        ctl("Image2x").setLeft(picture.left() - kBannerStep);
        picture.setLeft(picture.left() - kBannerStep);
        writeNumber(ctl("Label12"), picture.left());
        if (readNumber(ctl("Label12")) == kBannerLeftEnd) {
            ctl("Timer22").setEnabled(false);
            ctl("Timer21").setEnabled(false);
            ctl("Timer24").setEnabled(true);
        }
    }

    void bannerPause(const char* counter, const char* self, const char* next) {
        writeNumber(ctl(counter), readNumber(ctl(counter)) + 1);
        if (readNumber(ctl(counter)) == kBannerPause) {
            ctl(counter).setCaption("0");
            handOver(ctl(self), ctl(next));
        }
    }
};

}  // namespace

std::unique_ptr<Screen> newAindex(Registry& registry) { return std::make_unique<Aindex>(registry); }

}  // namespace ykt
