#include "aydo3a.h"

#include <string_view>

#include "page_group.h"
#include "registry.h"

namespace ykt {

namespace {

// Each numbered button of the column shows one prayer page; "6" shows none,
// so the framed prayer of the background shows.
struct PageButton {
    const char* button;
    const char* page;
};
constexpr PageButton kPageButtons[] = {
    {"ARButton2", "g5"}, {"ARButton5", "g6"}, {"ARButton3", "g2"}, {"ARButton4", "g3"},  {"ARButton6", "g4"},
    {"ARButton9", ""},   {"ARButton7", "g1"}, {"ARButton8", "g8"}, {"ARButton10", "g9"},
};

// Each entry of the advice menu shows its verse and its illustration; for
// honouring parents, the panels' own pictures.
struct AdviceEntry {
    const char* hotSpot;
    const char* verse;
    const char* illustration;
};
constexpr std::string_view kAdvicePictures[] = {"Image2", "imag2", "Image3", "Imag3", "Image4", "Imag4"};
constexpr AdviceEntry kAdviceEntries[] = {
    {"Label4", "", ""},
    {"Label3", "Image2", "imag2"},
    {"Label5", "Image3", "Imag3"},
    {"Label6", "Image4", "Imag4"},
};

class Aydo3a : public Screen {
public:
    explicit Aydo3a(Registry& registry) : Screen(registry, "aydo3a") {
        for (const PageButton& b : kPageButtons) on(b.button, Event::ButtonClick, [this, b] { showPage(b.page); });
        // The will tab opens the advice over the prayer area.
        on("Image6", Event::MouseMove, [this] {
            ctl("Pic1").setVisible(true);
            ctl("Picture1").setVisible(true);
            ctl("Picture3").setVisible(true);
            ctl("Picture2").setVisible(false);
            ctl("g9").setVisible(false);
        });
        // The supplication tab closes it and brings the number column back.
        on("Image7", Event::MouseMove, [this] {
            ctl("Pic1").setVisible(false);
            ctl("Picture1").setVisible(false);
            ctl("Picture3").setVisible(false);
            ctl("Picture2").setVisible(true);
        });
        for (const AdviceEntry& e : kAdviceEntries)
            on(e.hotSpot, Event::Click, [this, e] { showAdvice(e.verse, e.illustration); });
        on("Label2", Event::Click, [this] { unloadSelf(); });
    }

private:
    void showPage(const char* page) { showOnly(registry(), kind(), {"g1", "g2", "g3", "g4", "g5", "g6", "g8", "g9"}, page); }

    void showAdvice(const char* verse, const char* illustration) {
        const std::string_view pair[] = {verse, illustration};
        showFrame(registry(), kind(), kAdvicePictures, pair);
    }
};

}  // namespace

std::unique_ptr<Screen> newAydo3a(Registry& registry) { return std::make_unique<Aydo3a>(registry); }

}  // namespace ykt
