#pragma once

// The whole program's screens in the built application folder, started on
// the main menu with the field-study hub opened from it.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "program.h"

namespace ykt::test {

using Names = std::set<std::string>;

struct FieldStudyProgram : Harness {
    FieldStudyProgram() : Harness(YKT_SCREEN_APP_DIR) {
        registerScreens(registry);
        registry.start("aindex");
        openHub();
    }

    void openHub() { clickOn("aindex", "ARButton1"); }
    // Places where no control lies: on page 1 the title banner, on page 2
    // anywhere but the door.
    void overBarePage1() { move("abidaya", 7500, 1500); }
    void overBarePage2() { move("abidaya", 7500, 6000); }

    long clicks() const {
        return std::count(sound.played.begin(), sound.played.end(), assetPath(YKT_SCREEN_APP_DIR, "\\CLICK.wav"));
    }
    bool shown(std::string_view screen) const {
        const Form* f = registry.loadedForm(screen);
        return f && f->visible();
    }
    bool loaded(std::string_view screen) const { return registry.loadedForm(screen) != nullptr; }
    bool enabled(std::string_view screen) { return registry.form(screen).enabled(); }
    std::string front() const {
        auto screens = registry.visibleScreens();
        return screens.empty() ? std::string() : screens.back();
    }

    // Which of the named controls of a screen are visible.
    Names visibleOf(std::string_view screen, const std::vector<const char*>& names) {
        Names out;
        for (const char* name : names)
            if (registry.ctl(screen, name).visible()) out.insert(name);
        return out;
    }
    void setVisibleOnly(std::string_view screen, const std::vector<const char*>& names, const Names& shown) {
        for (const char* name : names) registry.ctl(screen, name).setVisible(shown.count(name) > 0);
    }
};

// The hub's layers that its pointer moves show and hide.
inline const std::vector<const char*> kHubLayers = {
    "Image1", "Image2", "Image4", "Picture2", "ARButton6", "ARButton9", "ARButton4", "ARButton11", "ARButton2",
};
// The questionnaire window's four documents.
inline const std::vector<const char*> kDocuments = {"Image1", "Image2", "Image3", "Image4"};

}  // namespace ykt::test
