#include <gtest/gtest.h>

#include "field_study_program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

const std::vector<const char*> kMenuMiddle = {"Image2", "Label3", "Label4", "ARButton6", "ARButton2", "ARButton8", "ARButton11"};

long created(const FieldStudyProgram& p, const std::string& screen) {
    return std::count(p.host.log.begin(), p.host.log.end(), "create " + screen);
}

}  // namespace

// Video 1 from the hub: its close gives the hub back and writes the menu
// beneath it, which then loses its banner picture.
TEST(FieldStudyVideos, Video1FromTheHubReleasesTheHubAndWritesTheMenuBeneathIt) {
    FieldStudyProgram p;
    ASSERT_EQ(p.visibleOf("aindex", kMenuMiddle), (Names{"Image2", "ARButton6", "ARButton2", "ARButton8", "ARButton11"}));
    p.clickOn("abidaya", "ARButton1");
    ASSERT_TRUE(p.shown("marahilinjaz"));
    EXPECT_TRUE(p.enabled("aindex"));

    p.registry.closeRequested("marahilinjaz");
    EXPECT_TRUE(p.enabled("abidaya"));
    EXPECT_TRUE(p.enabled("aindex"));
    EXPECT_EQ(p.registry.active(), "abidaya");
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex", "abidaya"}));
    EXPECT_EQ(p.visibleOf("aindex", kMenuMiddle), (Names{"ARButton6", "ARButton2", "ARButton8", "ARButton11"}));

    p.clickOn("abidaya", "ARButton7");
    EXPECT_EQ(p.registry.active(), "aindex");
    EXPECT_FALSE(p.visible("aindex", "Image2"));
}

// Video 1 from the menu enables the hub, which loads it hidden from its
// design; the menu's hub button later shows it without building it again.
TEST(FieldStudyVideos, Video1FromTheMenuLoadsTheHubHiddenInItsDesignState) {
    FieldStudyProgram p;
    p.clickOn("abidaya", "ARButton7");
    ASSERT_FALSE(p.loaded("abidaya"));
    p.clickOn("aindex", "ARButton5");
    p.registry.closeRequested("marahilinjaz");
    ASSERT_TRUE(p.loaded("abidaya"));
    EXPECT_FALSE(p.shown("abidaya"));
    EXPECT_TRUE(p.enabled("abidaya"));
    EXPECT_TRUE(p.enabled("aindex"));
    EXPECT_EQ(p.registry.active(), "aindex");

    p.openHub();
    EXPECT_EQ(p.front(), "abidaya");
    EXPECT_EQ(created(p, "abidaya"), 2);  // the first visit's, then the hidden one
    EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), (Names{"Image1", "ARButton2"}));
    p.moveOnto("abidaya", "ARButton3");
    EXPECT_TRUE(p.visible("abidaya", "Image2")) << "the hub takes the pointer";
}

TEST(FieldStudyVideos, AHiddenHubDoesNotKeepTheProgramOpen) {
    FieldStudyProgram p;
    p.clickOn("abidaya", "ARButton7");
    p.clickOn("aindex", "ARButton5");
    p.registry.closeRequested("marahilinjaz");
    ASSERT_TRUE(p.loaded("abidaya"));
    p.clickOn("aindex", "ARButton17");
    EXPECT_TRUE(p.registry.ended());
}
