#include "aidisraa.h"

#include <string>
#include <string_view>

#include "page_group.h"
#include "registry.h"
#include "sound.h"

namespace ykt {

namespace {

// The passages: each has a button in both panels and a picture in both tables.
constexpr int kPassages[] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12};
// The passage of verse 67, whose two buttons also start the narration.
constexpr int kVerse67 = 7;

class Aidisraa : public Screen {
public:
    explicit Aidisraa(Registry& registry) : Screen(registry, "aidisraa") {
        onScreen(Event::Activate, [this] { narration(); });
        onScreen(Event::MouseMove, [this] { narrationPlayed.clear(); });
        on("ARButton3", Event::ButtonClick, [this] { openPanels(); });
        on("ARButton6", Event::ButtonClick, [this] { openPanels(); });
        on("Picture2", Event::MouseMove, [this] {
            ctl("tabAy").setVisible(false);
            ctl("tabVe").setVisible(true);
        });
        on("Picture3", Event::MouseMove, [this] {
            ctl("tabVe").setVisible(false);
            ctl("tabAy").setVisible(true);
        });
        on("Label2", Event::MouseMove, [this] { frenchTable(""); });
        on("Image2", Event::MouseMove, [this] { arabicTable(""); });
        // Each verse button shows its own passage in its own table.
        for (int n : kPassages) {
            if (n == kVerse67) continue;
            const std::string number = std::to_string(n);
            on("R" + number, Event::ButtonClick, [this, page = "ve" + number] { frenchTable(page); });
            on("T" + number, Event::ButtonClick, [this, page = "ay" + number] { arabicTable(page); });
        }
        on("R7", Event::ButtonClick, [this] {
            narration();
            frenchTable("ve7");
        });
        on("T7", Event::ButtonClick, [this] {
            narration();
            arabicTable("ay7");
        });
        on("ARButton4", Event::ButtonClick, [this] {
            ctl("Image5").setVisible(true);
            ctl("Image6").setVisible(false);
        });
        on("ARButton5", Event::ButtonClick, [this] {
            ctl("Image5").setVisible(false);
            ctl("Image6").setVisible(true);
        });
        // The narration, if still playing, goes on after the screen closes.
        on("ARButton1", Event::ButtonClick, [this] { unloadSelf(); });
    }

private:
    void narration() { narrationPlayed.play(sound(), "\\son\\mayda.wav"); }

    // Both panels open together, whichever opener is used; the Arabic table
    // lies above the French one, so it stays in front.
    void openPanels() {
        ctl("Picture2").setVisible(true);
        ctl("Picture3").setVisible(true);
        ctl("tabVe").setVisible(true);
        ctl("tabAy").setVisible(true);
    }

    // A table's page group: `page` shown, the others hidden; none shown reveals the empty table.
    void frenchTable(std::string_view page) {
        showOnly(registry(), kind(), {"ve1", "ve2", "ve3", "ve4", "ve5", "ve7", "ve8", "ve10", "ve11", "ve12"}, page);
    }
    void arabicTable(std::string_view page) {
        showOnly(registry(), kind(), {"ay1", "ay2", "ay3", "ay4", "ay5", "ay7", "ay8", "ay10", "ay11", "ay12"}, page);
    }

    SoundLatch narrationPlayed;
};

}  // namespace

std::unique_ptr<Screen> newAidisraa(Registry& registry) { return std::make_unique<Aidisraa>(registry); }

}  // namespace ykt
