/*
 * Drives the start-up screen through simulated clicks, pointer moves and typing, and checks which
 * window comes to the front. The tests go from the design state over loading and the cover to the
 * routing of the OK button. Routing depends on two things: the name in the text box and which of
 * the stacked OK buttons is on top. Crossing the list or reaching OK can swap the top button, so
 * the order of pointer moves in a test is part of what it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "startup_program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Boxes that note each box in the host's log, so that a test sees whether a
// box came before or after a window was shown.
class LoggedBoxes : public MessageBoxes {
public:
    // Keeps a reference, so the log must outlive the boxes; sharing the host's own log is what
    // puts boxes and window events into one order.
    explicit LoggedBoxes(std::vector<std::string>& log) : log_(log) {}
    BoxAnswer show(const std::string& text, BoxStyle style, const std::string& title) override {
        log_.push_back("box " + std::to_string(static_cast<int>(style)) + " [" + title + "] " + text);
        return BoxAnswer::Ok;
    }

private:
    std::vector<std::string>& log_;
};

}  // namespace

TEST(StartupWindow, DesignStateIsTheSmallFixedCodeWindowWithTheProgramIcon) {
    StartupProgram p;
    p.registry.start("acod1");
    const ScreenDesign& d = p.registry.form("acod1").design();
    EXPECT_EQ(d.caption, "Code");
    EXPECT_EQ(d.window, WindowStyle::Bordered);
    EXPECT_TRUE(d.controlBox);
    EXPECT_TRUE(d.moveable);
    EXPECT_TRUE(d.showInTaskbar);
    EXPECT_EQ(d.client.left, 1485);
    EXPECT_EQ(d.client.top, 2550);
    EXPECT_EQ(d.client.width, 7620);
    EXPECT_EQ(d.client.height, 6675);
    // ASSERT rather than EXPECT, because the lines below dereference the icon and must not run
    // without one.
    ASSERT_TRUE(d.icon);
    EXPECT_EQ(d.icon->file, "common/icon.png");
    EXPECT_EQ(d.icon->widthPx, 240);
    EXPECT_EQ(p.front(), "acod1");
    EXPECT_TRUE(p.c("Picture2").visible()) << "the cover lies over the list when the window first shows";
}

TEST(StartupLoad, ListsTheAccountsSelectsTheFirstRowAndOpensBrowsingMode) {
    StartupProgram p;
    p.registry.start("acod1");
    EXPECT_TRUE(p.store->connected);
    Control& list = p.c("lvUsers");
    ASSERT_EQ(list.columns().size(), 4u);
    EXPECT_EQ(list.columns()[0].text, "Nom");
    EXPECT_EQ(list.columns()[0].width, 7215) << "the name column is as wide as the list";
    // The three zero-width columns still carry data for each row, which the row check below reads
    // through subItems.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(list.columns()[i].width, 0);
    EXPECT_EQ(list.columns()[1].text, "Password");
    EXPECT_EQ(list.columns()[2].text, "User Type");
    EXPECT_EQ(list.columns()[3].text, "User ID");
    EXPECT_THAT(p.listNames(), ElementsAre("ORVEK", "KesTRA", "BoYKT", "Orvek"));
    // subItems starts at the second column, so index 0 is the password and stays empty, index 1 is
    // the type and index 2 the id. Row 1 is KesTRA, since rows count from 0.
    EXPECT_EQ(list.rows()[1].subItems, (std::array<std::string, 3>{"", "User", "2"}));
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_EQ(p.name(), "ORVEK");
    EXPECT_EQ(p.c("txtPassword").text(), kPlaceholder);
    EXPECT_EQ(p.c("txtConfirmPW").text(), kPlaceholder);
    EXPECT_TRUE(p.c("optORVEK").value()) << "the first row's type is Orvek";
    EXPECT_THAT(p.visibleButtons(), ElementsAre("cmdAdd", "cmdEdit", "cmdDelete"));
    EXPECT_FALSE(p.editing());
    for (const char* on : {"lvUsers", "cmdAdd", "cmdEdit", "cmdDelete"}) EXPECT_TRUE(p.c(on).enabled()) << on;
    for (const char* off :
         {"txtUsername", "txtPassword", "txtConfirmPW", "optUser", "optORVEK", "cmdSave", "cmdCancel"})
        EXPECT_FALSE(p.c(off).enabled()) << off;
    EXPECT_THAT(p.boxes.shown, IsEmpty());
}

TEST(StartupLoad, RowClickFillsTheNameThePlaceholderAndTheTypeButNeverAStoredPassword) {
    StartupProgram p;
    p.startUncovered();
    // The two rows differ in type, so the option buttons have to switch over and back: row 1 is a
    // User, row 3 an Orvek.
    p.chooseRow(1);
    EXPECT_EQ(p.name(), "KesTRA");
    EXPECT_TRUE(p.c("optUser").value());
    EXPECT_FALSE(p.c("optORVEK").value());
    p.chooseRow(3);
    EXPECT_EQ(p.name(), "Orvek");
    EXPECT_TRUE(p.c("optORVEK").value());
    EXPECT_EQ(p.c("txtPassword").text(), kPlaceholder);
}

TEST(StartupLoad, EmptyTableShowsItsMessageBeforeTheWindowAndLeavesTheBoxesEmpty) {
    // Built by hand instead of through StartupProgram, because the message box has to write into
    // the host's log. The registry is declared last and so destroyed first, while the services
    // handed to it still exist.
    RecordingHost host;
    LoggedBoxes boxes(host.log);
    RecordingSoundPlayer sound;
    RecordingPresentations presentations;
    RecordingBrowser browser;
    Registry registry(YKT_STARTUP_APP_DIR, Services{host, sound, boxes, presentations, browser});
    registry.add("acod1", [](Registry& r) {
        return newAcod1Over(r, std::make_unique<FakeUserStore>(std::vector<UserRecord>{}));
    });
    registry.start("acod1");
    // The box entry between "create" and "show" proves that the message comes before the window is
    // visible. Style 0 and the empty brackets are the box's style value and its empty title.
    EXPECT_THAT(host.log, ElementsAre("create acod1", "box 0 [] Il n'existe aucain utilisateur", "show acod1"));
    EXPECT_FALSE(registry.ended());
    Control& list = registry.ctl("acod1", "lvUsers");
    EXPECT_TRUE(list.rows().empty());
    // With no rows the selection is -1, not 0, and the password box stays empty instead of showing
    // the placeholder.
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(registry.ctl("acod1", "txtUsername").text(), "");
    EXPECT_EQ(registry.ctl("acod1", "txtPassword").text(), "");
}

TEST(StartupCover, EverythingBeneathTheCoverIsOutOfReachButTheStripOfTheFootButtons) {
    StartupProgram p;
    p.registry.start("acod1");
    for (const char* covered : {"lvUsers", "ARButton1", "ARButton3", "ARButton4", "fmeUser", "txtUsername",
                                "txtPassword", "optUser", "cmdAdd", "cmdEdit", "cmdDelete"}) {
        // Probes the middle of each control, so a control that only sticks out from under the
        // cover at its edge still counts as covered.
        Rect r = p.placeOf("acod1", covered);
        EXPECT_EQ(p.hitAt(r.left + r.width / 2, r.top + r.height / 2), "Picture2") << covered;
    }
    EXPECT_EQ(p.hitAt(kOkX, 6250), "Picture2") << "the upper 375 twips of the foot buttons lie under the cover";
    // The cover ends between 6250 and 6255. With 375 twips of the buttons hidden, they begin at
    // about 5880, so the usual OK point at 6180 lies under the cover and only a point such as 6400
    // reaches OK while the cover is up.
    EXPECT_EQ(p.hitAt(kOkX, 6255), "Command1");
    EXPECT_EQ(p.hitAt(kOkX, 6494), "Command1");
    EXPECT_EQ(p.hitAt(2700, kOkStripY), "ARButton2");
}

TEST(StartupCover, TheUncoveredStripOfOkRoutesTheFirstRowsNameAndLeavesTheCover) {
    StartupProgram p;
    p.registry.start("acod1");
    p.click("acod1", kOkX, kOkStripY);
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.menuBanner(), "ORVEK");
    EXPECT_TRUE(p.c("Picture2").visible());
}

TEST(StartupCover, AClickOnTheCoverRemovesItAndAClickWhereAButtonLiesBeneathReachesOnlyTheCover) {
    StartupProgram p;
    p.registry.start("acod1");
    // The same click is made twice on purpose: the first lands on the cover and takes it away, the
    // second reaches the button and changes the name.
    p.clickOn("acod1", "ARButton3");
    EXPECT_FALSE(p.c("Picture2").visible());
    EXPECT_EQ(p.name(), "ORVEK") << "the quick-fill button under the cover did not react";
    p.clickOn("acod1", "ARButton3");
    EXPECT_EQ(p.name(), "KesTRA");
}

TEST(StartupCover, TheMenusExitShowsTheCoverAgain) {
    StartupProgram p;
    p.startUncovered();
    p.clickOk();
    ASSERT_EQ(p.front(), "aindex");
    p.clickOn("aindex", "ARButton17");
    EXPECT_FALSE(p.loaded("aindex"));
    EXPECT_EQ(p.front(), "acod1");
    EXPECT_TRUE(p.c("Picture2").visible());
}

// Built-in names in other letter case or with a trailing blank are names
// like any other: the top OK button takes them to the menu's banner.
TEST(StartupRouting, NamesAreComparedExactlyAndOtherSpellingsReachTheMenu) {
    for (const char* spelling : {"orvek", "kestra", "KESTRA", "KesTRA ", "boykt", "BOYKT", "BoYKT ", ""}) {
        SCOPED_TRACE(std::string("\"") + spelling + "\"");
        // The braces are, from the outside in, the Options, its account list and one record, so
        // the odd spelling is the only account and sits in row 0.
        StartupProgram p({{{spelling, "User", "7"}}});
        p.startUncovered();
        p.chooseRow(0);
        // Both moves that can swap the OK button are made, first over the list and then onto OK,
        // so a looser name comparison in either one would show up as a different top button.
        p.crossList();
        p.hoverOk();
        EXPECT_EQ(p.okOnTop(), "Command1");
        p.clickOk();
        EXPECT_EQ(p.front(), "aindex");
        EXPECT_EQ(p.menuBanner(), spelling);
        EXPECT_FALSE(p.registry.ctl("aindex", "Image2").visible());
        EXPECT_FALSE(p.loaded("BOYKT"));
        EXPECT_FALSE(p.loaded("aidisraa"));
    }
}

// Row and quick-fill button are two ways to put the same name in the box. The swap to Command4
// happens only when the pointer then crosses the list, and the button on top decides the target
// window.
TEST(StartupRouting, BoYKTChosenThenTheListCrossedLeadsToTheBOYKTScreenAndLeavesTheMenuAlone) {
    struct Choice {
        const char* how;
        std::function<void(StartupProgram&)> choose;
    };
    const Choice choices[] = {
        {"list row", [](StartupProgram& p) { p.chooseRow(2); }},
        {"quick-fill", [](StartupProgram& p) { p.clickOn("acod1", "ARButton4"); }},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.how);
        StartupProgram p;
        p.startUncovered();
        choice.choose(p);
        ASSERT_EQ(p.name(), "BoYKT");
        p.crossList();
        EXPECT_EQ(p.okOnTop(), "Command4");
        EXPECT_FALSE(p.c("cmdEdit").visible()) << "the list swap hides Edit for BoYKT";
        p.clickOk();
        EXPECT_EQ(p.front(), "BOYKT");
        EXPECT_FALSE(p.loaded("aindex"));
    }
}

TEST(StartupRouting, BoYKTWithTheTopButtonStillOnTopReachesTheMenuWithThatName) {
    StartupProgram p;
    p.startUncovered();
    p.clickOn("acod1", "ARButton4");
    // The pointer has not crossed the list since the name was filled in, so the ordinary button is
    // still on top and passes BoYKT on as a plain name. Reaching OK does not make this swap.
    p.clickOk();
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.menuBanner(), "BoYKT");
    EXPECT_FALSE(p.registry.ctl("aindex", "Image2").visible());
    EXPECT_FALSE(p.loaded("BOYKT"));
}

TEST(StartupRouting, AStaleBOYKTButtonOnTopOpensTheBOYKTScreenWhateverTheNameNowIs) {
    StartupProgram p;
    p.startUncovered();
    p.chooseRow(2);
    p.crossList();
    // The name changes without another crossing of the list, so Command4 stays on top and opens
    // its own screen without regard to the name.
    p.clickOn("acod1", "ARButton1");
    ASSERT_EQ(p.name(), "ORVEK");
    p.clickOk();
    EXPECT_EQ(p.front(), "BOYKT");
    EXPECT_FALSE(p.loaded("aindex"));
}

TEST(StartupRouting, KesTRAReachingOkTurnsItIntoTheVersesButton) {
    StartupProgram p;
    p.startUncovered();
    p.clickOn("acod1", "ARButton3");
    // The pointer's arrival on OK makes this swap, not the choice of the name; the list need not
    // be crossed.
    p.hoverOk();
    EXPECT_EQ(p.okOnTop(), "Command3");
    p.clickOk();
    EXPECT_EQ(p.front(), "aidisraa");
    EXPECT_FALSE(p.loaded("aindex"));
}

// The whole road: the verses table opens over the start-up window with its
// narration, comes back with it after the start-up window was brought
// forward, and "Arréter" gives the start-up window back.
TEST(StartupRouting, KesTRAOpensTheVersesTableOverTheStartupWindowAndArreterGivesItBack) {
    StartupProgram p;
    p.startUncovered();
    p.clickOn("acod1", "ARButton3");
    p.hoverOk();
    p.clickOk();
    const std::string narration = assetPath(YKT_STARTUP_APP_DIR, "\\son\\mayda.wav");
    EXPECT_EQ(p.registry.active(), "aidisraa");
    EXPECT_THAT(p.sound.played, ElementsAre(narration));
    EXPECT_TRUE(p.registry.ctl("aidisraa", "ay7").visible());

    p.move("aidisraa", 14500, 3000);  // the bare background
    p.registry.activated("acod1");    // its taskbar button
    EXPECT_EQ(p.front(), "acod1");
    p.registry.activated("aidisraa");  // a click on the verses table
    // The list of played sounds keeps growing and is compared whole: two entries mean one more
    // narration on the return, and none from the pointer move or from bringing the start-up window
    // forward.
    EXPECT_THAT(p.sound.played, ElementsAre(narration, narration));

    p.clickOn("aidisraa", "ARButton1");
    EXPECT_FALSE(p.loaded("aidisraa"));
    EXPECT_EQ(p.front(), "acod1");
    EXPECT_EQ(p.registry.active(), "acod1");
    EXPECT_FALSE(p.registry.ended());
}

TEST(StartupRouting, KesTRAWrittenAfterThePointerLastCrossedOkGetsTheFixedArabicBanner) {
    StartupProgram p;
    p.startUncovered();
    // The pointer reaches OK while the name is still ORVEK, so no swap takes place. KesTRA is
    // filled in afterwards, and pressOk sends no move first; clickOk would move onto OK again and
    // bring up the verses button instead.
    p.hoverOk();
    p.clickOn("acod1", "ARButton3");
    p.pressOk();
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.menuBanner(), "مرحبا بكم");
    Control& picture = p.registry.ctl("aindex", "Image2");
    EXPECT_TRUE(picture.visible());
    EXPECT_EQ(picture.picture()->file, picture.design().picture->file) << "the banner picture is left as it is";
}

TEST(StartupRouting, TheVersesButtonGivesWayWhenThePointerReachesItWithAnotherName) {
    StartupProgram p;
    p.startUncovered();
    p.clickOn("acod1", "ARButton3");
    p.hoverOk();
    ASSERT_EQ(p.okOnTop(), "Command3");
    p.clickOn("acod1", "ARButton1");
    // The swap works in both directions, but only on arrival at OK: filling in ORVEK alone leaves
    // Command3 on top until this move.
    p.hoverOk();
    EXPECT_EQ(p.okOnTop(), "Command1");
    p.clickOk();
    EXPECT_EQ(p.menuBanner(), "ORVEK");
}

TEST(StartupRouting, ANameTypedInTheOpenEditorIsRoutedWithoutBeingSaved) {
    StartupProgram p;
    p.startUncovered();
    p.clickOn("acod1", "cmdAdd");
    p.type("txtUsername", "Zineb");
    p.clickOk();
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.menuBanner(), "Zineb");
    // Routing reads the text box, not the table, so a name that no account has reaches the banner
    // and the store is asked for no write.
    EXPECT_THAT(p.store->writes, IsEmpty());
}

TEST(StartupRouting, AccesPrincipaleOpensTheMenuWithItsOwnBannerTextAndTheVariantPicture) {
    StartupProgram p;
    p.startUncovered();
    // Row 2 is BoYKT, so the ORVEK expected on the banner below cannot have come from the chosen
    // name.
    p.chooseRow(2);
    p.clickOn("acod1", "ARButton2");
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.menuBanner(), "ORVEK") << "the design's banner text";
    Control& picture = p.registry.ctl("aindex", "Image2");
    EXPECT_TRUE(picture.visible());
    // Image2 stays visible but now shows the picture of Image6, unlike the KesTRA route above,
    // where it keeps its design picture.
    EXPECT_EQ(picture.picture()->file, p.registry.ctl("aindex", "Image6").picture()->file);
}
