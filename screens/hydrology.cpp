/*
 * Gives both hydrology screens the same handlers: two labels show and hide Picture1, and either
 * button closes the screen.
 */
#include "hydrology.h"

namespace ykt {

HydrologyScreen::HydrologyScreen(Registry& registry, std::string kind) : Screen(registry, std::move(kind)) {
    on("Label1", Event::Click, [this] { ctl("Picture1").setVisible(true); });
    on("Label2", Event::Click, [this] { ctl("Picture1").setVisible(false); });
    on("ARButton7", Event::ButtonClick, [this] { unloadSelf(); });
    on("ARButton1", Event::ButtonClick, [this] { unloadSelf(); });
}

}  // namespace ykt
