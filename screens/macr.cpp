#include "macr.h"

#include "registry.h"
#include "sound.h"

namespace ykt {

namespace {

class Macr : public Screen {
public:
    explicit Macr(Registry& r) : Screen(r, "macr") {
        on("ARButton1", Event::ButtonHover, [this] { ctl("Image3").setVisible(true); });
        // The opening words lift out of the line and the note comes back.
        on("Label1", Event::MouseMove, [this] {
            for (const char* shown : {"Image1", "Image2", "Lab1", "Label2", "Label4", "Label3"}) ctl(shown).setVisible(true);
            clickSoundPlayed.play(sound(), "\\son\\macr.wav");
        });
        // Below the words: they go back into the line and verse 101 shows.
        on("Label3", Event::MouseMove, [this] {
            ctl("ARButton3").setVisible(true);
            ctl("Image1").setVisible(false);
            ctl("Image2").setVisible(false);
            clickSoundPlayed.clear();
        });
        onScreen(Event::MouseMove, [this] {
            for (const char* hidden : {"Image1", "Image2", "Image3", "Lab1", "Label2", "Label4", "ARButton3", "Label3"})
                ctl(hidden).setVisible(false);
            clickSoundPlayed.clear();
        });
        on("ARButton17", Event::ButtonClick, [this] { unloadSelf(); });
    }

private:
    SoundLatch clickSoundPlayed;
};

}  // namespace

std::unique_ptr<Screen> newMacr(Registry& registry) { return std::make_unique<Macr>(registry); }

}  // namespace ykt
