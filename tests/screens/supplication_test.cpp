/*
 * Follows the path from the verse-word hub through the name dialog to the supplication screen and
 * back, with the real screens registered. Supplication opens the hub from the menu, and supplicate
 * then opens the dialog, types a name and confirms it. The name decides what can be reached later:
 * only an empty one shows the will's items, and with them the tab to the advice. The tests compare
 * lists of visible pictures, the order of the screens and, through the click sound, whether the
 * hub reacts to the pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

namespace {

constexpr double kBareHubX = 3000, kBareHubY = 3000;  // a place of the hub that no control covers

// There is no g7 among the pages. shownOf reports in the order of the list, so expected values
// must keep that order too.
const char* const kPages[] = {"g1", "g2", "g3", "g4", "g5", "g6", "g8", "g9"};
// Three pairs, each side by side; an entry of the advice shows both pictures of its pair or none.
const char* const kAdvicePictures[] = {"Image2", "imag2", "Image3", "Imag3", "Image4", "Imag4"};
// Shown only when the name is left empty.
const char* const kNoNameItems[] = {"Image1", "Image6", "yusf2", "yusf1"};

// The whole program over the build's application folder, from the menu to
// the verse-word hub, whose word We return you opens the name dialog.
struct Supplication : Harness {
    Supplication() : Harness(YKT_SCREEN_APP_DIR) {
        registerScreens(registry);
        registry.start("aindex");
        clickOn("aindex", "ARButton13");
    }
    void openDialog() { clickOn("aya", "Label1"); }
    // Hands over the whole text in one call, not key by key. The dialog must be open, as Text1
    // belongs to it.
    void type(const std::string& name) { registry.textTyped("aydo", "Text1", name); }
    void ok() { clickOn("aydo", "ARButton6"); }
    // The supplication screen for a name typed into a fresh dialog.
    void supplicate(const std::string& name) {
        openDialog();
        type(name);
        ok();
    }
    Control& s(std::string_view control) { return registry.ctl("aydo3a", control); }
    // loadedForm gives null for a screen that is not loaded, while asking for form would load it
    // and spoil the answer.
    bool loaded(const char* screen) { return registry.loadedForm(screen) != nullptr; }
    // Whether the hub takes the pointer: a visit to its word plays the click sound.
    bool hubReacts() {
        // The pointer first goes to a bare place, so that the move onto the word is a new visit
        // even if it already lay there. A hub that reacts adds one sound to the record, which
        // matters to tests that count sounds.
        const auto before = sound.played.size();
        move("aya", kBareHubX, kBareHubY);
        moveOnto("aya", "Label1");
        return sound.played.size() == before + 1;
    }
    // The length comes from the array itself, so the lists of eight, six and four names all fit.
    template <std::size_t N>
    std::vector<std::string> shownOf(const char* const (&names)[N]) {
        std::vector<std::string> out;
        for (const char* n : names)
            if (s(n).visible()) out.push_back(n);
        return out;
    }
};

}  // namespace

TEST(NameDialog, WeReturnYouShowsTheEmptyDialogOverTheLockedHub) {
    Supplication p;
    p.openDialog();
    // Listed from back to front: the dialog lies over the hub, and the hub over the menu.
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex", "aya", "aydo"));
    EXPECT_EQ(p.registry.active(), "aydo");
    EXPECT_EQ(p.registry.ctl("aydo", "Text1").text(), "");
    EXPECT_FALSE(p.registry.form("aya").enabled());
    EXPECT_FALSE(p.hubReacts());
}

TEST(NameDialog, OkShowsTheNameOnTheHeadstoneAsTypedAndOnlyNoNameShowsTheWill) {
    // Only the string of length zero counts as no name. The NUL case passes its length, because a
    // plain literal would end after the x.
    struct Case {
        const char* what;
        std::string name;
        bool noName;
    } cases[] = {
        {"empty", "", true},
        {"a name", "Fatima Zahra", false},
        {"blanks are a name", "   ", false},
        {"blanks around are kept", "  Ali ", false},
        {"Arabic", "\xd9\x85\xd8\xad\xd9\x85\xd8\xaf \xd8\xa8\xd9\x86 \xd8\xb9\xd9\x84\xd9\x8a", false},
        {"emoji", "\xf0\x9f\x8c\xb9 \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", false},
        {"control characters", std::string("a\tb\r\nc\x01\x7f", 9), false},
        {"a NUL character", std::string("x\0y", 3), false},
        {"100 000 characters", std::string(100000, 'W'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Supplication p;
        p.supplicate(c.name);
        EXPECT_EQ(p.s("Label1").caption(), c.name);
        // All four items follow the one condition: shown together for no name, hidden together for
        // any other text.
        for (const char* item : kNoNameItems) EXPECT_EQ(p.s(item).visible(), c.noName) << item;
        EXPECT_FALSE(p.loaded("aydo")) << "the dialog closes last";
        EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex", "aya", "aydo3a"));
        EXPECT_EQ(p.registry.active(), "aydo3a");
        EXPECT_TRUE(p.registry.form("aya").enabled()) << "the hub is enabled beneath";
    }
}

TEST(NameDialog, TheCloseBoxShowsNoSupplicationAndGivesTheHubBack) {
    Supplication p;
    p.openDialog();
    p.type("Omar");
    // Closes the dialog without Ok, so the typed name must be dropped and no supplication screen
    // loaded.
    p.registry.closeRequested("aydo");
    EXPECT_FALSE(p.loaded("aydo"));
    EXPECT_FALSE(p.loaded("aydo3a"));
    EXPECT_EQ(p.registry.active(), "aya");
    EXPECT_TRUE(p.hubReacts());

    p.openDialog();
    EXPECT_EQ(p.registry.ctl("aydo", "Text1").text(), "") << "the dialog comes back from its design";
}

TEST(SupplicationScreen, StartsFromItsDesignAtEveryShow) {
    Supplication p;
    p.supplicate("");
    // The first visit changes as much as it can: large page, then advice, then exit. It needs the
    // empty name, since Image6 shows only then. None of this may be left at the second visit.
    p.clickOn("aydo3a", "ARButton10");
    p.moveOnto("aydo3a", "Image6");
    p.clickOn("aydo3a", "Label2");
    EXPECT_FALSE(p.loaded("aydo3a"));

    p.supplicate("Aicha");
    EXPECT_EQ(p.s("Label1").caption(), "Aicha");
    EXPECT_TRUE(p.shownOf(kPages).empty());
    EXPECT_TRUE(p.shownOf(kNoNameItems).empty());
    for (const char* panel : {"Pic1", "Picture1", "Picture3"}) EXPECT_FALSE(p.s(panel).visible()) << panel;
    EXPECT_TRUE(p.s("Picture2").visible());
    EXPECT_TRUE(p.s("Image7").visible());
}

TEST(SupplicationScreen, EachNumberedButtonLeavesExactlyItsPageShown) {
    // The captions do not follow the control names: "1" is on ARButton2 and shows g5. "6" has no
    // page of its own and only hides the others.
    struct Case {
        const char* caption;
        const char* button;
        std::vector<std::string> shown;
    } cases[] = {
        {"1", "ARButton2", {"g5"}}, {"2", "ARButton5", {"g6"}}, {"3", "ARButton3", {"g2"}},
        {"4", "ARButton4", {"g3"}}, {"5", "ARButton6", {"g4"}}, {"6", "ARButton9", {}},
        {"7", "ARButton7", {"g1"}}, {"8", "ARButton8", {"g8"}}, {"9", "ARButton10", {"g9"}},
    };
    // One screen serves all nine cases, so a click must also hide the page of the click before it.
    Supplication p;
    p.supplicate("Youssef");
    // One after another, each from the page of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(p.s(c.button).caption(), c.caption);
        p.clickOn("aydo3a", c.button);
        EXPECT_EQ(p.shownOf(kPages), c.shown);
    }
    // "6" after the large page hides it too: the background's prayer shows.
    p.clickOn("aydo3a", "ARButton9");
    EXPECT_TRUE(p.shownOf(kPages).empty());
}

TEST(SupplicationScreen, TheNameAndTheGeneralPrayerStayAboveTheLargePage) {
    for (const char* name : {"Khadija", ""}) {
        SCOPED_TRACE(name);
        Supplication p;
        p.supplicate(name);
        p.clickOn("aydo3a", "ARButton10");
        ASSERT_TRUE(p.s("g9").visible());
        // With a name the caption has to stay on top, without one the picture Image1.
        const char* onTop = *name ? "Label1" : "Image1";
        const Rect r = p.placeOf("aydo3a", onTop);
        // Asks which control a click at the middle of the item would reach. If the large page lay
        // above it, the answer would be g9.
        const Control* hit = p.registry.form("aydo3a").hit(r.left + r.width / 2, r.top + r.height / 2);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), onTop);
        EXPECT_TRUE(p.s("Label1").visible());
    }
}

TEST(SupplicationScreen, TheWillTabOpensTheAdviceAndTheSupplicationTabClosesIt) {
    struct Case {
        const char* pageButton;
        std::vector<std::string> shownAfter;
    } cases[] = {
        {"ARButton8", {"g8"}},  // a page of the frame stays beneath and shows again
        {"ARButton10", {}},     // the large page stays hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageButton);
        Supplication p;
        p.supplicate("");
        p.clickOn("aydo3a", c.pageButton);
        // Moving onto the tab is enough to open the advice; no click is needed.
        p.moveOnto("aydo3a", "Image6");
        for (const char* panel : {"Pic1", "Picture1", "Picture3"}) EXPECT_TRUE(p.s(panel).visible()) << panel;
        EXPECT_FALSE(p.s("Picture2").visible());
        // Opening the advice hides the large page for good, while g8 stays set inside the covered
        // frame. That is why the two cases differ on return.
        EXPECT_FALSE(p.s("g9").visible());
        EXPECT_TRUE(p.shownOf(kAdvicePictures).empty()) << "at first the pair for honouring parents";

        p.moveOnto("aydo3a", "Image7");
        for (const char* panel : {"Pic1", "Picture1", "Picture3"}) EXPECT_FALSE(p.s(panel).visible()) << panel;
        EXPECT_TRUE(p.s("Picture2").visible());
        EXPECT_EQ(p.shownOf(kPages), c.shownAfter);
    }
}

TEST(SupplicationScreen, WithANameTheWillTabCannotBeReached) {
    Supplication p;
    p.supplicate("Hassan");
    // Image6 is hidden when there is a name, so the pointer reaches its place without meeting the
    // tab.
    p.moveOnto("aydo3a", "Image6");
    EXPECT_FALSE(p.s("Pic1").visible());
    EXPECT_TRUE(p.s("Picture2").visible());
}

TEST(SupplicationScreen, EachAdviceEntryShowsItsWholePairAndNothingOfAnother) {
    // Honouring parents has no pictures in the list, as its pair is what remains when the other
    // three are hidden. Knowledge comes twice, so that it is also chosen from that state.
    struct Case {
        const char* entry;
        const char* hotSpot;
        std::vector<std::string> shown;
    } cases[] = {
        {"knowledge", "Label6", {"Image4", "Imag4"}},
        {"avoiding smoking", "Label3", {"Image2", "imag2"}},
        {"lower your voice", "Label5", {"Image3", "Imag3"}},
        {"honouring parents", "Label4", {}},
        {"knowledge again", "Label6", {"Image4", "Imag4"}},
    };
    Supplication p;
    p.supplicate("");
    p.moveOnto("aydo3a", "Image6");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        p.clickOn("aydo3a", c.hotSpot);
        EXPECT_EQ(p.shownOf(kAdvicePictures), c.shown);
    }
    // Closed and opened again, the advice shows the pair last chosen.
    p.moveOnto("aydo3a", "Image7");
    // The choice lasts while the screen stays loaded; only a new show goes back to the design.
    p.moveOnto("aydo3a", "Image6");
    EXPECT_THAT(p.shownOf(kAdvicePictures), ElementsAre("Image4", "Imag4"));
}

TEST(SupplicationScreen, TheExitOverTheDoorGivesBackTheEnabledHub) {
    Supplication p;
    p.supplicate("Meriem");
    p.clickOn("aydo3a", "Label2");
    EXPECT_FALSE(p.loaded("aydo3a"));
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex", "aya"));
    EXPECT_EQ(p.registry.active(), "aya");
    EXPECT_TRUE(p.hubReacts());
    EXPECT_EQ(p.sound.played.size(), 2u) << "the supplication screens play nothing: only the hub's two visits";
}
