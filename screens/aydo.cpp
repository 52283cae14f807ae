#include "aydo.h"

#include "registry.h"

namespace ykt {

namespace {

// The name dialog over the verse-word hub: the name typed into its box goes
// onto the headstone of the supplication screen.
class Aydo : public Screen {
public:
    explicit Aydo(Registry& registry) : Screen(registry, "aydo") {
        on("ARButton6", Event::ButtonClick, [this] { handOverName(); });
        // Closed by ok or by its close box, the dialog gives the hub back.
        onScreen(Event::Unload, [this] { setEnabled("aya", true); });
    }

private:
    void handOverName() {
        show("aydo3a");
        ctl("aydo3a", "Label1").setCaption(ctl("Text1").text());
        // Only a box with no character at all is no name; blanks are a name.
        if (ctl("Text1").text().empty()) {
            for (const char* item : {"Image1", "Image6", "yusf2", "yusf1"}) ctl("aydo3a", item).setVisible(true);
        }
        unloadSelf();
    }
};

}  // namespace

std::unique_ptr<Screen> newAydo(Registry& registry) { return std::make_unique<Aydo>(registry); }

}  // namespace ykt
