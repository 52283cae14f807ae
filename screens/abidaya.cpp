/*
 * Runs a two-page hub through handlers on named controls, all attached in the constructor. Clicks
 * open other windows or switch the page, while pointer moves show some pictures and buttons and
 * hide others, so what is visible depends on the controls the pointer has crossed. The handlers
 * that make a click sound share one latch, which is cleared when the pointer moves over Picture1
 * or the bare screen.
 */
#include "abidaya.h"

#include <initializer_list>

#include "registry.h"
#include "sound.h"

namespace ykt {

namespace {

// Page 1 is the picture box Picture1 over the whole screen; hiding it uncovers
// page 2, the screen's own background with its door back to page 1.
class Abidaya : public Screen {
public:
    explicit Abidaya(Registry& registry) : Screen(registry, "abidaya") {
        on("ARButton1", Event::ButtonClick, [this] {
            // The plain name registry would mean the constructor's parameter here, which the
            // lambda does not capture; this-> reaches the member function. The position is set
            // before the window is shown.
            this->registry().setPosition("marahilinjaz", 675, 3690);
            showChild("marahilinjaz");
        });
        on("ARButton3", Event::ButtonClick, [this] { showChild("maratagrirt"); });
        on("Image3", Event::Click, [this] { showChild("Nzh"); });
        on("ARButton13", Event::ButtonClick, [this] { openQuestionnaire({"Image2"}, {}); });
        on("ARButton15", Event::ButtonClick, [this] { openQuestionnaire({"Image1"}, {}); });
        // The window's own background is the mountain side's pupil sheet.
        on("ARButton14", Event::ButtonClick, [this] { openQuestionnaire({}, {}); });
        on("ARButton8", Event::ButtonClick, [this] { openQuestionnaire({"Image3"}, {"Image1", "Image4"}); });
        on("ARButton16", Event::ButtonClick, [this] { openQuestionnaire({"Image4"}, {}); });
        on("ARButton6", Event::ButtonClick, [this] { show("ahydro"); });
        on("ARButton9", Event::ButtonClick, [this] { show("ahydrojhd"); });
        on("ARButton4", Event::ButtonClick, [this] { ctl("Picture1").setVisible(false); });
        on("ARButton17", Event::ButtonClick, [this] { ctl("Picture1").setVisible(true); });
        on("ARButton7", Event::ButtonClick, [this] { unloadSelf(); });

        on("ARButton1", Event::ButtonHover, [this] {
            click();
            ctl("Image1").setVisible(true);
            hide({"Picture2", "ARButton6", "ARButton9", "ARButton4", "Image4"});
        });
        on("ARButton2", Event::ButtonHover, [this] {
            ctl("Picture2").setVisible(false);
            ctl("Image4").setVisible(true);
        });
        on("ARButton3", Event::ButtonHover, [this] {
            click();
            ctl("Image2").setVisible(true);
            hide({"Picture2", "ARButton11", "Image4"});
        });
        on("ARButton5", Event::ButtonHover, [this] {
            click();
            ctl("Picture2").setVisible(true);
            hide({"ARButton6", "ARButton9", "ARButton4", "ARButton11", "ARButton2", "Image4"});
        });
        // Label2 brings up these three buttons together; hovering one of them clicks and leaves
        // the visible set as it is.
        for (const char* side : {"ARButton4", "ARButton6", "ARButton9"}) on(side, Event::ButtonHover, [this] { click(); });
        on("Image3", Event::MouseMove, [this] {
            click();
            hide({"Picture2", "ARButton6", "ARButton9", "ARButton4", "ARButton11", "Image4"});
        });
        on("Label2", Event::MouseMove, [this] {
            for (const char* side : {"ARButton6", "ARButton9", "ARButton4"}) ctl(side).setVisible(true);
            ctl("Picture2").setVisible(false);
        });
        on("Label3", Event::MouseMove, [this] {
            ctl("ARButton11").setVisible(true);
            ctl("Picture2").setVisible(false);
        });
        // Picture1 takes the pointer on page 1 in place of the screen, so the latch is cleared
        // here as well as in the screen's own handler.
        on("Picture1", Event::MouseMove, [this] {
            clickSoundPlayed.clear();
            hide({"Image1", "Image2"});
        });
        onScreen(Event::MouseMove, [this] { clickSoundPlayed.clear(); });
    }

private:
    // Mouse moves repeat while the pointer travels, and the latch keeps them to one click until it
    // is cleared; going straight from one control to the next gives no second sound.
    void click() { clickSoundPlayed.play(sound(), "\\CLICK.wav"); }

    void hide(std::initializer_list<const char*> controls) {
        for (const char* name : controls) ctl(name).setVisible(false);
    }

    // The window opens from its design state, every document hidden; the
    // hub then shows the one its button stands for.
    void openQuestionnaire(std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
        // The window comes first, because pictures are switched on top of the design state it
        // opens from. For ARButton8, Image3 is then shown, and Image1 and Image4 are hidden.
        showChild("istimara");
        for (const char* name : shown) ctl("istimara", name).setVisible(true);
        // Hiding runs last, so a name in both lists would end up hidden.
        for (const char* name : hidden) ctl("istimara", name).setVisible(false);
    }

    SoundLatch clickSoundPlayed;
};

}  // namespace

std::unique_ptr<Screen> newAbidaya(Registry& registry) { return std::make_unique<Abidaya>(registry); }

}  // namespace ykt
