#pragma once

// The start-up screen over an in-memory user store, with the real main menu
// BOYKT screen and verses table, driven like the desktop does.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BOYKT.h"
#include "acod1.h"
#include "aidisraa.h"
#include "aindex.h"
#include "fake_user_store.h"
#include "harness.h"
#include "password.h"

namespace ykt::test {

// The built-in accounts in the order the seeded database lists them.
inline const std::vector<UserRecord> kBuiltInAccounts = {
    {"ORVEK", "Orvek", "1"},
    {"KesTRA", "User", "2"},
    {"BoYKT", "User", "3"},
    {"Orvek", "Orvek", "4"},
};

inline const std::string kPlaceholder(kPasswordPlaceholder);

// Places in twips of the start-up window's client area.
inline constexpr double kOkX = 5100, kOkY = 6180;        // middle of the OK stack
inline constexpr double kOkStripY = 6400;                // below the cover
inline constexpr double kListX = 3000, kListY = 3600;    // the list, below the quick-fill buttons
inline constexpr double kFrameX = 6620, kFrameY = 4680;  // the frame's own area
inline constexpr double kBareX = 300, kBareY = 800;      // the bare screen

struct StartupProgram : Harness {
    struct Options {
        std::vector<UserRecord> accounts = kBuiltInAccounts;
    };

    StartupProgram() : StartupProgram(Options{}) {}
    explicit StartupProgram(Options options) : Harness(YKT_STARTUP_APP_DIR), accounts(std::move(options.accounts)) {
        registry.add("acod1", [this](Registry& r) {
            auto fake = std::make_unique<FakeUserStore>(accounts);
            store = fake.get();
            return newAcod1Over(r, std::move(fake));
        });
        registry.add("aindex", newAindex);
        registry.add("BOYKT", newBOYKT);
        registry.add("aidisraa", newAidisraa);
    }

    // Starts the program and takes the cover away.
    void startUncovered() {
        registry.start("acod1");
        clickOn("acod1", "Picture2");
    }

    Control& c(std::string_view control) { return registry.ctl("acod1", control); }
    std::string name() { return c("txtUsername").text(); }
    void chooseRow(int row) { registry.itemClicked("acod1", "lvUsers", row); }
    void type(std::string_view box, const std::string& text) { registry.textTyped("acod1", box, text); }
    // Types a text letter by letter, as a visitor does.
    void typeLetters(std::string_view box, const std::string& text) {
        for (std::size_t n = 1; n <= text.size(); ++n) type(box, text.substr(0, n));
    }
    void crossList() { move("acod1", kListX, kListY); }
    void hoverOk() { move("acod1", kOkX, kOkY); }
    void clickOk() { click("acod1", kOkX, kOkY); }
    // A click where the pointer already rests: no move event first.
    void pressOk() {
        registry.pointerPress("acod1", kOkX / 15, kOkY / 15);
        registry.pointerRelease("acod1", kOkX / 15, kOkY / 15);
    }
    // The control that a click at a place would reach.
    std::string hitAt(double x, double y) {
        const Control* hit = registry.form("acod1").hit(x, y);
        return hit ? hit->name() : std::string();
    }
    std::string okOnTop() { return hitAt(kOkX, kOkY); }

    std::vector<std::string> listNames() {
        std::vector<std::string> out;
        for (const ListRow& row : c("lvUsers").rows()) out.push_back(row.text);
        return out;
    }
    std::vector<std::string> visibleButtons() {
        std::vector<std::string> out;
        for (const char* b : {"cmdAdd", "cmdEdit", "cmdDelete", "cmdSave", "cmdCancel"})
            if (c(b).visible()) out.push_back(b);
        return out;
    }
    // Whether the editor is in editing mode: boxes open, list locked.
    bool editing() { return c("txtUsername").enabled() && !c("lvUsers").enabled(); }
    std::string front() const {
        auto shown = registry.visibleScreens();
        return shown.empty() ? std::string() : shown.back();
    }
    bool loaded(std::string_view kind) const { return registry.loadedForm(kind) != nullptr; }
    std::string menuBanner() { return registry.ctl("aindex", "Image2x").caption(); }

    std::vector<UserRecord> accounts;
    FakeUserStore* store = nullptr;
};

}  // namespace ykt::test
