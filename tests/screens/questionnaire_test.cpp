/*
 * Checks the questionnaire window that the hub abidaya opens from five of its buttons.
 * Questionnaire builds the program and opens the window, and the tests then move the pointer or
 * click and compare which controls show. A button selects at most one document. The one behind
 * ARButton16 is the final-result panel, where covers lie over the hot spots and take the pointer
 * from them, so the order of the moves decides the result. Both close pictures must unload the
 * window and enable the hub again.
 */
#include <gtest/gtest.h>

#include "field_study_program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

// The pictures that can lie over the panel's hot spots. All five show when the panel opens; after
// that a hot spot brings up one of them.
const std::vector<const char*> kCovers = {"s1", "s2", "s3", "s4", "Image6"};

// The hub with its questionnaire window open on one of its five buttons.
struct Questionnaire : FieldStudyProgram {
    explicit Questionnaire(const char* button) {
        moveOnto("abidaya", "ARButton5");
        clickOn("abidaya", button);
    }
    Names covers() { return visibleOf("istimara", kCovers); }
    // Inside the final-result panel: its top strip, above the dune photo, is bare.
    void overBarePanel() { move("istimara", 4000, 300); }
    void onto(const char* control) { moveOnto("istimara", control); }
};

// A hub button and the documents visible after it; an empty set means that none of kDocuments
// shows.
struct DocumentCase {
    const char* button;
    Names documents;
};

const DocumentCase kDocumentCases[] = {
    {"ARButton13", {"Image2"}}, {"ARButton15", {"Image1"}}, {"ARButton14", {}},
    {"ARButton8", {"Image3"}},  {"ARButton16", {"Image4"}},
};

}  // namespace

TEST(Questionnaire, ABorderlessWindowOverTheLeftOfTheScreenWithoutATaskbarButton) {
    Questionnaire p("ARButton14");
    // Style and size are read from the screen's design, not from the live controls.
    const ScreenDesign& d = p.registry.form("istimara").design();
    EXPECT_EQ(d.window, WindowStyle::Borderless);
    EXPECT_FALSE(d.showInTaskbar);
    EXPECT_FALSE(d.controlBox);
    EXPECT_EQ(d.client.left, 0);
    EXPECT_EQ(d.client.top, 0);
    EXPECT_EQ(d.client.width, 8880);
    EXPECT_EQ(d.client.height, 11520);
}

// Each of the hub's buttons opens a fresh window with one document (or, for
// the mountain side's pupil, none over the window's own sheet); the close
// picture closes it whichever shows.
TEST(Questionnaire, EachHubButtonShowsItsOneDocumentAndTheClosePictureClosesIt) {
    for (const DocumentCase& c : kDocumentCases) {
        SCOPED_TRACE(c.button);
        Questionnaire p(c.button);
        EXPECT_EQ(p.visibleOf("istimara", kDocuments), c.documents);
        EXPECT_TRUE(p.visible("istimara", "ARButton1"));

        p.clickOn("istimara", "ARButton1");
        EXPECT_FALSE(p.loaded("istimara"));
        EXPECT_TRUE(p.enabled("abidaya"));

        // The next opening starts from the design state again.
        p.clickOn("abidaya", "ARButton15");
        // ARButton15 must show Image1 alone whatever came before: after ARButton13, for example,
        // Image2 must be gone.
        EXPECT_EQ(p.visibleOf("istimara", kDocuments), (Names{"Image1"}));
    }
}

TEST(Questionnaire, TheFinalResultPanelIsCoveredUntilTheFirstMoveOverTheBarePanel) {
    Questionnaire p("ARButton16");
    ASSERT_EQ(p.covers(), (Names{"s1", "s2", "s3", "s4", "Image6"}));
    for (const char* hot : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) p.onto(hot);
    EXPECT_EQ(p.covers(), (Names{"s1", "s2", "s3", "s4", "Image6"})) << "every hot spot lies beneath";

    // One move over the bare strip clears all five covers at once, and only then can the hot spots
    // be reached.
    p.overBarePanel();
    EXPECT_EQ(p.covers(), Names{});
}

TEST(Questionnaire, MovingDownTheQuestionNumbersShowsEachStripInTurnWithBareGapsBetween) {
    Questionnaire p("ARButton16");
    p.overBarePanel();
    std::vector<std::string> seen;  // the strip shown at each step, once per change
    // From 700 to 4690 in steps of 15 makes 267 moves, the last exactly at 4690. The step must
    // stay smaller than the strips and the gaps between them, or one would be missed in the list.
    for (double y = 700; y <= 4690; y += 15) {
        p.move("istimara", 4500, y);
        Names shown = p.covers();
        std::string now = shown.empty() ? "-" : *shown.begin();
        ASSERT_LE(shown.size(), 1u) << "at " << y;
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // The list ends with s4 and no gap, as the sweep stops on the last strip; the next move clears
    // it.
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "s1", "-", "s2", "-", "s3", "-", "s4"}));
    p.overBarePanel();
    EXPECT_EQ(p.covers(), Names{});
}

TEST(Questionnaire, TheDunePhotoAndStrip4EachHideTheHotSpotsBeneathThemUntilTheBarePanel) {
    Questionnaire p("ARButton16");
    p.overBarePanel();
    p.onto("Label5");
    EXPECT_EQ(p.covers(), (Names{"Image6"}));
    // Label1 and Label3 now lie under the photo, which takes these moves, so no strip appears
    // until the bare panel is crossed.
    p.onto("Label1");
    p.onto("Label3");
    EXPECT_EQ(p.covers(), (Names{"Image6"}));
    p.overBarePanel();
    p.onto("Label1");
    EXPECT_EQ(p.covers(), (Names{"s1"}));

    // Strip s1 does not cover Label4, so s4 can replace it directly. Once shown, s4 covers Label5
    // and Label6 and keeps the photo from coming up.
    p.onto("Label4");
    EXPECT_EQ(p.covers(), (Names{"s4"}));
    p.onto("Label5");
    p.onto("Label6");
    EXPECT_EQ(p.covers(), (Names{"s4"}));
    p.overBarePanel();
    p.onto("Label6");
    EXPECT_EQ(p.covers(), (Names{"Image6"}));
}

TEST(Questionnaire, ThePanelsOwnClosePictureClosesTheWindowAndReleasesTheHub) {
    Questionnaire p("ARButton16");
    // The panel has a close picture of its own besides ARButton1, with the same effect.
    p.clickOn("istimara", "Image5");
    EXPECT_FALSE(p.loaded("istimara"));
    EXPECT_TRUE(p.enabled("abidaya"));
    EXPECT_EQ(p.registry.active(), "abidaya");
}
