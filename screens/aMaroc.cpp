#include "aMaroc.h"

#include <array>
#include <string_view>

#include "page_group.h"
#include "registry.h"

namespace ykt {

namespace {

// Each dynasty bar and the pages it writes on the panel, in order: its own
// page shown first, then the others hidden. The earliest dynasty has no page
// of its own: all four hidden, the panel's own picture shows.
struct DynastyBar {
    const char* button;
    std::array<std::string_view, 4> writes;
    std::string_view page;  // empty: none, the panel's own picture
};
const std::array<DynastyBar, 5> kDynastyBars{{
    {"ARButton2", {"Image4", "Image1", "Image2", "Image3"}, "Image4"},
    {"ARButton3", {"Image3", "Image1", "Image2", "Image4"}, "Image3"},
    {"ARButton4", {"Image2", "Image1", "Image3", "Image4"}, "Image2"},
    {"ARButton5", {"Image1", "Image2", "Image3", "Image4"}, "Image1"},
    {"ARButton6", {"Image1", "Image2", "Image3", "Image4"}, ""},
}};

// The dynasty buttons that the pillars panel covers; being windows of their
// own they would lie above it, so they are hidden while it shows.
constexpr std::array<const char*, 3> kCoveredBars{"ARButton2", "ARButton3", "ARButton4"};

class AMaroc : public Screen {
public:
    explicit AMaroc(Registry& registry) : Screen(registry, "aMaroc") {
        for (const DynastyBar& bar : kDynastyBars) on(bar.button, Event::ButtonClick, [this, &bar] { showDynasty(bar); });
        on("ARButton1", Event::ButtonClick, [this] { unloadSelf(); });
        onScreen(Event::MouseMove, [this] {
            for (const char* reveal : {"Image2", "Image8", "Image9", "Image11"}) ctl(reveal).setVisible(false);
            showCoveredBars(true);
        });
        on("Label1", Event::MouseMove, [this] { unload("aMacfmil"); });
        on("Label11", Event::MouseMove, [this] {
            ctl("Image11").setVisible(false);
            showCoveredBars(true);
        });
        on("Label2", Event::MouseMove, [this] {
            ctl("Image2").setVisible(true);
            ctl("Image11").setVisible(true);
            showCoveredBars(false);
        });
        on("Label8", Event::MouseMove, [this] { ctl("Image8").setVisible(true); });
        on("Label8", Event::Click, [this] { showChild("aMarocaracter"); });
        on("Label9", Event::MouseMove, [this] { ctl("Image9").setVisible(true); });
        // The annex is locked as the window shows, so before the window shows its second page.
        on("Label9", Event::Click, [this] {
            showChild("aMarocaracter");
            ctl("aMarocaracter", "Image1").setVisible(true);
        });
    }

private:
    void showDynasty(const DynastyBar& bar) {
        show("aMacfmil");
        showFrame(registry(), "aMacfmil", bar.writes, {&bar.page, 1});
    }

    void showCoveredBars(bool visible) {
        for (const char* button : kCoveredBars) ctl(button).setVisible(visible);
    }
};

}  // namespace

std::unique_ptr<Screen> newAMaroc(Registry& registry) { return std::make_unique<AMaroc>(registry); }

}  // namespace ykt
