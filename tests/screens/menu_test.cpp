#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "menu_program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr double kBareX = 3000, kBareY = 5000;  // a place of the menu that no control covers

// A menu button and the screen kind that must be in front after a click on it.
struct ScreenButton {
    const char* button;
    const char* screen;
};

constexpr ScreenButton kScreenButtons[] = {
    {"ARButton1", "abidaya"}, {"ARButton7", "aidisraa"}, {"ARButton12", "orvek"},
    {"ARButton13", "aya"},    {"ARButton14", "aMaroc"},  {"ARButton15", "aceuil2"},
    {"ARButton16", "cyc"},    {"ARButton18", "macr"},    {"ARButton19", "ayat2"},
};

}  // namespace

TEST(MainMenu, EachScreenButtonShowsItsScreenOverTheMenuWhichStaysEnabled) {
    for (const ScreenButton& b : kScreenButtons) {
        SCOPED_TRACE(b.button);
        // A new program for each button, so that the load count of 1 can come only from this
        // click.
        MenuProgram p;
        p.registry.start("aindex");
        p.clickOn("aindex", b.button);
        EXPECT_EQ(p.front(), b.screen);
        EXPECT_EQ(p.loads(b.screen), 1);
        EXPECT_TRUE(p.registry.form("aindex").visible());
        EXPECT_TRUE(p.registry.form("aindex").enabled());
        EXPECT_THAT(p.boxes.shown, IsEmpty());
    }
}

TEST(MainMenu, TheDedicationButtonShowsOrvekAndThenItsFourthImage) {
    MenuProgram p;
    p.registry.start("aindex");
    p.clickOn("aindex", "ARButton12");
    // ElementsAre fixes the order and the number of entries: loaded, then activated, and not
    // unloaded.
    EXPECT_THAT(p.log, ElementsAre("orvek Load", "orvek Activate"));
    EXPECT_TRUE(p.visible("orvek", "Image4"));
}

TEST(MainMenu, AScreenLoadedHiddenBeforeIsShownWithoutASecondLoad) {
    MenuProgram p;
    p.registry.start("aindex");
    // Asking for the form is enough to load the screen, hidden. The click must then only show it,
    // so the count stays at 1.
    p.registry.form("abidaya");
    p.clickOn("aindex", "ARButton1");
    EXPECT_EQ(p.front(), "abidaya");
    EXPECT_EQ(p.loads("abidaya"), 1);
}

TEST(MainMenu, CreditsOpenWithTheAuthorsNameAndCloseWithTheProductTitle) {
    MenuProgram p;
    p.registry.start("aindex");
    p.menu("Image2").setVisible(false);  // as after a user name from the start-up screen
    p.clickOn("aindex", "ARButton10");
    EXPECT_TRUE(p.visible("aindex", "Image3"));
    EXPECT_TRUE(p.visible("aindex", "Image8"));
    EXPECT_TRUE(p.visible("aindex", "Image2"));
    EXPECT_TRUE(p.visible("aindex", "Im6"));
    // The expected picture is read from the control that holds it, so the test needs no file name.
    EXPECT_EQ(p.pictureOf("Image2"), p.pictureOf("Image2y"));
    EXPECT_EQ(p.menu("Image2").rect().height, 315);  // the picture's own height

    p.clickOn("aindex", "Image8");
    EXPECT_FALSE(p.visible("aindex", "Image3"));
    EXPECT_FALSE(p.visible("aindex", "Image8"));
    EXPECT_FALSE(p.visible("aindex", "Im6"));
    EXPECT_TRUE(p.visible("aindex", "Image2"));
    EXPECT_EQ(p.pictureOf("Image2"), p.pictureOf("Image9"));
    // The banner takes the height of the picture it holds, so the change back to the picture of
    // Image9 also turns 315 into 345.
    EXPECT_EQ(p.menu("Image2").rect().height, 345);
}

TEST(MainMenu, TheVerseShowsItsTranslationUntilThePointerCrossesTheBareBackground) {
    MenuProgram p;
    p.registry.start("aindex");
    // The verse Im6 shows only once the credits are open, so this click has to come before the
    // pointer can reach it.
    p.clickOn("aindex", "ARButton10");
    p.moveOnto("aindex", "Im6");
    EXPECT_TRUE(p.visible("aindex", "Ima6"));
    p.moveOnto("aindex", "Ima6");  // the translation lies on top and has no handler
    p.moveOnto("aindex", "ARButton10");
    EXPECT_TRUE(p.visible("aindex", "Ima6"));
    // Crossing ARButton10 left the translation up. Only a place without a control passes the move
    // to the menu itself, which hides Ima6 and keeps Im6.
    p.move("aindex", kBareX, kBareY);
    EXPECT_FALSE(p.visible("aindex", "Ima6"));
    EXPECT_TRUE(p.visible("aindex", "Im6"));
}

// A video button, the window it opens, the two labels it must show and the two labels of the other
// video button, which must stay hidden.
struct VideoButton {
    const char* button;
    const char* window;
    const char* first;
    const char* second;
    const char* others[2];
};

constexpr VideoButton kVideoButtons[] = {
    {"ARButton5", "marahilinjaz", "Label3", "Label4", {"Label5", "Label6"}},
    {"ARButton3", "marahi", "Label5", "Label6", {"Label3", "Label4"}},
};

TEST(MainMenu, AVideoButtonOpensItsWindowLocksTheMenuAndClearsTheMiddle) {
    for (const VideoButton& v : kVideoButtons) {
        // The button changes the banner's picture but not whether the banner shows, so both states
        // are run: two buttons by two states make four programs.
        for (bool bannerPictureShown : {true, false}) {
            SCOPED_TRACE(std::string(v.button) + (bannerPictureShown ? " banner picture shown" : " banner picture hidden"));
            MenuProgram p;
            p.registry.start("aindex");
            p.clickOn("aindex", "ARButton10");  // credits open
            // This must follow the click on the credits button, which makes Image2 visible and
            // would undo a false set earlier.
            p.menu("Image2").setVisible(bannerPictureShown);
            p.clickOn("aindex", v.button);

            EXPECT_EQ(p.front(), v.window);
            EXPECT_EQ(p.registry.active(), v.window);
            EXPECT_FALSE(p.registry.form("aindex").enabled());
            // The picture is exchanged even while the banner is hidden.
            EXPECT_EQ(p.pictureOf("Image2"), p.pictureOf("Image2y"));
            EXPECT_EQ(p.visible("aindex", "Image2"), bannerPictureShown);
            EXPECT_TRUE(p.visible("aindex", v.first));
            EXPECT_TRUE(p.visible("aindex", v.second));
            for (const char* other : v.others) EXPECT_FALSE(p.visible("aindex", other));
            EXPECT_FALSE(p.visible("aindex", "Image3"));
            for (const char* button : {"ARButton6", "ARButton2", "ARButton8", "ARButton11"})
                EXPECT_FALSE(p.visible("aindex", button)) << button;
            EXPECT_TRUE(p.visible("aindex", "Im6"));  // only the credits' close box hides the verse again
        }
    }
}

TEST(MainMenu, ALockedMenuTakesNoPointerWhileItsAnimationsGoOn) {
    MenuProgram p;
    p.registry.start("aindex");
    p.clickOn("aindex", "ARButton5");
    // Both clicks fall on the locked menu: the first would show Image3, the second would bring
    // abidaya to the front.
    p.clickOn("aindex", "ARButton10");
    p.clickOn("aindex", "ARButton1");
    EXPECT_FALSE(p.visible("aindex", "Image3"));
    EXPECT_EQ(p.front(), "marahilinjaz");
    const double before = p.menu("Image2").left();
    p.wait(300);
    // A wait of 300 gives three steps of 120, so the banner moves by 360 although the menu is
    // disabled.
    EXPECT_EQ(p.menu("Image2").left(), before + 3 * 120);
    EXPECT_TRUE(p.visible("aindex", "Image12"));
    EXPECT_FALSE(p.visible("aindex", "Image14"));
}

TEST(MainMenu, ExitFromAMenuStartedFirstLoadsTheStartUpScreenHiddenAndEndsTheProgram) {
    MenuProgram p;
    p.registry.start("aindex");
    p.clickOn("aindex", "ARButton17");
    EXPECT_EQ(p.registry.loadedForm("aindex"), nullptr);
    // Load without Activate shows that the start-up screen came up hidden. No visible screen is
    // left, and the program ends.
    EXPECT_THAT(p.log, ElementsAre("acod1 Load"));
    EXPECT_TRUE(p.registry.ended());
    EXPECT_EQ(p.registry.exitCode(), 0);
    EXPECT_EQ(p.host.ended, 1);
}

TEST(MainMenu, ExitShowsTheStartUpScreensCoverAgain) {
    MenuProgram p;
    p.registry.start("acod1");
    // The menu is shown over a start-up screen that is already loaded, so the exit finds that one:
    // its load count stays at 1 and the program goes on.
    p.registry.show("aindex");
    p.clickOn("aindex", "ARButton17");
    EXPECT_EQ(p.registry.loadedForm("aindex"), nullptr);
    EXPECT_TRUE(p.visible("acod1", "Picture2"));
    EXPECT_EQ(p.loads("acod1"), 1);
    EXPECT_FALSE(p.registry.ended());
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("acod1"));
}

TEST(MainMenu, ExitAfterTheStartUpWindowWasClosedLoadsItHiddenAndTheProgramEnds) {
    MenuProgram p;
    p.registry.start("acod1");
    p.registry.show("aindex");
    p.registry.closeRequested("acod1");
    // The visible menu keeps the program alive here. If it had ended already, the exit below would
    // prove nothing.
    ASSERT_FALSE(p.registry.ended());
    p.clickOn("aindex", "ARButton17");
    // The second Load has no Activate after it, because the start-up screen returns hidden.
    EXPECT_THAT(p.log, ElementsAre("acod1 Load", "acod1 Activate", "acod1 Unload", "acod1 Load"));
    EXPECT_TRUE(p.registry.ended());
    // The menu goes first, then the start-up screen comes back hidden.
    auto menuGone = std::find(p.host.log.begin(), p.host.log.end(), "destroy aindex");
    // The search begins at the menu's destruction, so the creation of acod1 at the start does not
    // count. Without a "destroy aindex" entry menuGone is the end of the log and the check fails.
    EXPECT_NE(std::find(menuGone, p.host.log.end(), "create acod1"), p.host.log.end());
}

TEST(MainMenu, TheWebLinkOpensTheProjectSiteAndChangesNothing) {
    MenuProgram p;
    p.registry.start("aindex");
    p.clickOn("aindex", "ARButton2");
    EXPECT_THAT(p.browser.opened, ElementsAre(YKT_WEB_SITE));
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex"));
    EXPECT_TRUE(p.registry.form("aindex").enabled());
    // Unlike a video button, the link leaves itself on the menu.
    EXPECT_TRUE(p.visible("aindex", "ARButton2"));
}

TEST(MainMenu, ThePresentationButtonsOpenTheirSlideShows) {
    struct Case {
        const char* button;
        const char* file;
    };
    for (const Case& c : {Case{"ARButton6", "/presentations/contexte-local-ar.fodp"},
                          Case{"ARButton8", "/presentations/contexte-local-fr.fodp"}}) {
        SCOPED_TRACE(c.button);
        MenuProgram p;
        p.registry.start("aindex");
        p.clickOn("aindex", c.button);
        EXPECT_THAT(p.presentations.opened, ElementsAre(std::string(YKT_MENU_APP_DIR) + c.file));
        EXPECT_TRUE(p.registry.form("aindex").enabled());
        // The slide show goes to the presentation opener, and the menu's OLE controls stay hidden.
        EXPECT_FALSE(p.visible("aindex", "OLE1"));
        EXPECT_FALSE(p.visible("aindex", "OLE2"));
        EXPECT_THAT(p.boxes.shown, IsEmpty());
    }
}

TEST(MainMenu, APresentationThatCannotOpenIsReportedAndTheProgramGoesOn) {
    MenuProgram p;
    p.registry.start("aindex");
    p.presentations.failWith = "soffice cannot be started";
    p.clickOn("aindex", "ARButton6");
    // An assertion that stops the test, since the lines below read the first box.
    ASSERT_EQ(p.boxes.shown.size(), 1u);
    EXPECT_EQ(p.boxes.shown[0].text, "4: soffice cannot be started");
    EXPECT_EQ(p.boxes.shown[0].style, BoxStyle::Error);
    EXPECT_EQ(p.boxes.shown[0].title, "");
    EXPECT_FALSE(p.registry.ended());
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex"));

    p.presentations.failWith.clear();
    p.clickOn("aindex", "ARButton8");
    // One entry after two clicks: the failed opening was not recorded, and the menu still took the
    // second click.
    EXPECT_EQ(p.presentations.opened.size(), 1u);
}
