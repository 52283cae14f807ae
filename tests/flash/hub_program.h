#pragma once

// The verse-word hub and the water-cycle window, opened from a stand-in menu,
// with stand-ins for the screens the hub opens where a test asks for them.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "Daouratmaa.h"
#include "aya.h"
#include "harness.h"

namespace ykt::test {

// A screen of another part of the program; the name dialog's stand-in lifts
// the hub's lock when it closes, as the dialog does.
class StandIn : public Screen {
public:
    StandIn(Registry& r, const std::string& kind) : Screen(r, kind) {
        if (kind == "tmenu") on("Hub", Event::Click, [this] { show("aya"); });
        if (kind == "aydo") onScreen(Event::Unload, [this] { setEnabled("aya", true); });
    }
};

struct HubProgram : Harness {
    explicit HubProgram(std::initializer_list<const char*> others = {}) : Harness(YKT_FLASH_TEST_APP) {
        registry.add("tmenu", [](Registry& r) { return std::make_unique<StandIn>(r, "tmenu"); });
        registry.add("aya", newAya);
        registry.add("Daouratmaa", newDaouratmaa);
        for (const char* kind : others)
            registry.add(kind, [kind](Registry& r) { return std::make_unique<StandIn>(r, kind); });
        registry.start("tmenu");
        openHub();
    }

    void openHub() { click("tmenu", 7000, 5000); }
    // A place on the hub where no control lies.
    void overBareHub() { move("aya", 3000, 3000); }
    bool shown(const char* screen) {
        const Form* f = registry.loadedForm(screen);
        return f && f->visible();
    }
    bool hubEnabled() { return registry.form("aya").enabled(); }
    long timesPlayed(std::string_view relative) {
        const std::string path = assetPath(YKT_FLASH_TEST_APP, relative);
        return std::count(sound.played.begin(), sound.played.end(), path);
    }
};

}  // namespace ykt::test
