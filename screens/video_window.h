#pragma once

#include <memory>
#include <string>

#include "screen.h"

namespace ykt {

// The four video windows. Each holds one media player that plays its stored
// video as the window opens; the window closes only through its close box,
// and its Unload handler lifts the lock of the screen that opened it.
std::unique_ptr<Screen> newMarahi(Registry& registry);
std::unique_ptr<Screen> newMarahilinjaz(Registry& registry);
std::unique_ptr<Screen> newMaratagrirt(Registry& registry);
std::unique_ptr<Screen> newNzh(Registry& registry);

// What the video windows share: the writes that give back the main menu's
// middle area and the field-study hub's lock.
class VideoWindow : public Screen {
protected:
    using Screen::Screen;

    // Enables the menu again and brings back its middle area: the banner
    // picture and the school's two labels hidden, the four middle buttons shown.
    void restoreMenu(const char* firstLabel, const char* secondLabel);
    // Enables the field-study hub again, loading it hidden if it is not loaded.
    void releaseHub();
};

}  // namespace ykt
