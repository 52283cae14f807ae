#include "video_window.h"

namespace ykt {

namespace {

// Video 1: opened by the main menu and by the field-study hub. Whichever
// opened it, closing it writes the menu's middle area and enables the hub,
// which loads the hub hidden when the video came from the menu.
class Marahilinjaz : public VideoWindow {
public:
    explicit Marahilinjaz(Registry& registry) : VideoWindow(registry, "marahilinjaz") {
        onScreen(Event::Unload, [this] {
            restoreMenu("Label3", "Label4");
            releaseHub();
        });
    }
};

}  // namespace

std::unique_ptr<Screen> newMarahilinjaz(Registry& registry) { return std::make_unique<Marahilinjaz>(registry); }

}  // namespace ykt
