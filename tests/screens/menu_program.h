#pragma once

// The main menu over stand-ins for the screens it reaches: each stand-in
// logs its Load, Activate and Unload, so that tests see a Show arrive.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "aindex.h"
#include "harness.h"
#include "screen.h"

namespace ykt::test {

using Log = std::vector<std::string>;

class StandIn : public Screen {
public:
    StandIn(Registry& r, const std::string& kind, Log& log) : Screen(r, kind) {
        onScreen(Event::Load, [this, &log] { log.push_back(this->kind() + " Load"); });
        onScreen(Event::Activate, [this, &log] { log.push_back(this->kind() + " Activate"); });
        onScreen(Event::Unload, [this, &log] { log.push_back(this->kind() + " Unload"); });
    }
};

// Every screen kind the menu reaches, each with a stand-in design in standins/.
inline const std::vector<std::string> kMenuNeighbours = {
    "abidaya", "aidisraa", "orvek", "aya", "aMaroc", "aceuil2", "cyc", "macr", "ayat2", "marahilinjaz", "marahi", "acod1",
};

struct MenuProgram : Harness {
    explicit MenuProgram(const std::vector<std::string>& standIns = kMenuNeighbours) : Harness(YKT_MENU_APP_DIR) {
        registry.add("aindex", newAindex);
        for (const std::string& kind : standIns)
            registry.add(kind, [this, kind](Registry& r) { return std::make_unique<StandIn>(r, kind, log); });
    }
    Control& menu(std::string_view control) { return registry.ctl("aindex", control); }
    std::string pictureOf(std::string_view control) {
        const auto& p = menu(control).picture();
        return p ? p->file : std::string();
    }
    long loads(const std::string& kind) const { return std::count(log.begin(), log.end(), kind + " Load"); }
    std::string front() const {
        auto shown = registry.visibleScreens();
        return shown.empty() ? std::string() : shown.back();
    }
    Log log;
};

}  // namespace ykt::test
