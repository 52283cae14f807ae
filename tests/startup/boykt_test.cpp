/*
 * Follows the route from the start-up screen to the BOYKT screen and on to the menu, checking the
 * design, the name banner and which screen comes to the front as others close. The screens stack:
 * OK opens the menu on top, and each exit uncovers the screen beneath it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "startup_program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

namespace {

// The start-up screen routed to the BOYKT screen through the list swap.
struct OnBOYKT : StartupProgram {
    // The steps depend on their order: the cover must be gone before a row can be chosen, and the
    // list is crossed before OK is clicked. Row 2 counts from zero and is the BoYKT account.
    OnBOYKT() {
        startUncovered();
        chooseRow(2);
        crossList();
        clickOk();
    }
    void okOnBOYKT() { clickOn("BOYKT", "Command1"); }
};

}  // namespace

TEST(BOYKTScreen, DesignIsAFullScreenPhotographWithTheDoorAndAnOkButton) {
    OnBOYKT p;
    const ScreenDesign& d = p.registry.form("BOYKT").design();
    EXPECT_EQ(d.window, WindowStyle::FullScreen);
    EXPECT_FALSE(d.showInTaskbar);
    ASSERT_TRUE(d.picture);
    EXPECT_EQ(d.picture->widthPx, 1024);
    EXPECT_EQ(d.picture->heightPx, 768);
    const Control& ok = p.registry.ctl("BOYKT", "Command1");
    EXPECT_EQ(ok.caption(), "OK");
    EXPECT_EQ(ok.design().backColor, 0x000080FFu);
    EXPECT_EQ(ok.design().backColorOnMouse, 0x0080FF80u);
}

TEST(BOYKTScreen, OkShowsTheMenuWithTheNameBannerWithoutItsPictureAndStaysOpenBeneath) {
    OnBOYKT p;
    p.okOnBOYKT();
    // The order runs from the back to the front, so the start-up screen and BOYKT both stay open
    // under the menu.
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("acod1", "BOYKT", "aindex"));
    EXPECT_EQ(p.menuBanner(), "BoYKT");
    EXPECT_FALSE(p.registry.ctl("aindex", "Image2").visible());
    // The position is read before the wait, so the check needs only some movement within 100 ms,
    // not a given distance.
    const double start = p.registry.ctl("aindex", "Image2x").left();
    p.wait(100);
    EXPECT_NE(p.registry.ctl("aindex", "Image2x").left(), start) << "the banner slides from the first tick on";
}

TEST(BOYKTScreen, ClosingTheMenuBringsItBackAndItsOwnExitBringsBackTheCoveredStartUpScreen) {
    OnBOYKT p;
    p.okOnBOYKT();
    p.clickOn("aindex", "ARButton17");
    EXPECT_EQ(p.front(), "BOYKT");
    p.clickOn("BOYKT", "ARButton17");
    EXPECT_FALSE(p.loaded("BOYKT"));
    EXPECT_EQ(p.front(), "acod1");
    EXPECT_TRUE(p.c("Picture2").visible()) << "the menu's exit showed the cover again";
    EXPECT_FALSE(p.registry.ended());
}

TEST(BOYKTScreen, OkUsedAgainAfterTheMenuClosedShowsAFreshMenuWithTheSameBanner) {
    OnBOYKT p;
    p.okOnBOYKT();
    p.clickOn("aindex", "ARButton17");
    // Closing the menu must leave BOYKT usable, with the banner name and the hidden picture
    // applied again to the new menu.
    p.okOnBOYKT();
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.menuBanner(), "BoYKT");
    EXPECT_FALSE(p.registry.ctl("aindex", "Image2").visible());
}
