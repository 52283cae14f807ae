// The verses screen, the improvement page and the dedication screen, each
// opened from the main menu over the program's own designs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "aindex.h"
#include "ayat2.h"
#include "harness.h"
#include "macr.h"
#include "orvek.h"
#include "sound.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Common base of the three screens' fixtures. It starts the menu, and a derived constructor then
// clicks the menu button that opens its own screen.
struct MenuWithEndScreens : Harness {
    MenuWithEndScreens() : Harness(YKT_SCREEN_APP_DIR) {
        registry.add("aindex", newAindex);
        registry.add("ayat2", newAyat2);
        registry.add("macr", newMacr);
        registry.add("orvek", newOrvek);
        registry.start("aindex");
    }
    bool loaded(const char* screen) { return registry.loadedForm(screen) != nullptr; }
    std::string front() const {
        auto shown = registry.visibleScreens();
        return shown.empty() ? std::string() : shown.back();
    }
    // Returns the visible names in the order given, so an ElementsAre list must follow the order
    // of the name list, not the order of drawing.
    std::vector<std::string> visibleOf(const char* screen, std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* n : names)
            if (visible(screen, n)) out.push_back(n);
        return out;
    }
};

// ---------------------------------------------------------------- verses

constexpr std::initializer_list<const char*> kVersePictures = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image9"};

struct VersesScreen : MenuWithEndScreens {
    // The base has started the menu by the time this runs, so the menu's button can be clicked.
    VersesScreen() { open(); }
    void open() { clickOn("aindex", "ARButton19"); }
    std::vector<std::string> versesShown() { return visibleOf("ayat2", kVersePictures); }
};

// The caption of each number button and the picture it names.
struct NumberCase {
    const char* button;
    const char* caption;
    const char* picture;
};
// Neither the button numbers nor the picture numbers follow the captions throughout: caption 2 is
// on ARButton5, and caption 6 shows Image9.
constexpr std::array<NumberCase, 6> kNumbers{{
    {"ARButton2", "1", "Image1"},
    {"ARButton5", "2", "Image2"},
    {"ARButton3", "3", "Image3"},
    {"ARButton4", "4", "Image4"},
    {"ARButton6", "5", "Image5"},
    {"ARButton10", "6", "Image9"},
}};

// ---------------------------------------------------------------- improvement

constexpr double kBareX = 2000, kBareY = 3000;  // a place of the improvement page that no control covers
// The expectations for shown() keep this order, with ARButton3 before Label3.
constexpr std::initializer_list<const char*> kPageLayers = {"Image1", "Image2", "Image3", "Lab1", "Label2",
                                                            "Label4", "ARButton3", "Label3"};

struct ImprovementPage : MenuWithEndScreens {
    ImprovementPage() { open(); }
    void open() { clickOn("aindex", "ARButton18"); }
    void to(const char* control) { moveOnto("macr", control); }
    // Hides the page's layers and clears the sound latch, so tests use it to reach a known state.
    void overBare() { move("macr", kBareX, kBareY); }
    std::vector<std::string> shown() { return visibleOf("macr", kPageLayers); }
    // Counts this one sound file over the whole life of the program, across closing and reopening
    // the page, so tests compare running totals.
    long soundsPlayed() {
        return std::count(sound.played.begin(), sound.played.end(), assetPath(YKT_SCREEN_APP_DIR, "\\son\\macr.wav"));
    }
};

// ---------------------------------------------------------------- dedication

struct DedicationScreen : MenuWithEndScreens {
    DedicationScreen() { open(); }
    void open() { clickOn("aindex", "ARButton12"); }
    // The flag's frame: 1, 2 or 3 when exactly one of its pictures shows, else 0.
    int frame() {
        // No picture or more than one gives 0, so a flag caught between frames can't pass for a
        // valid frame.
        const auto shown = visibleOf("orvek", {"Image12", "Image13", "Image14"});
        if (shown.size() != 1) return 0;
        return shown[0] == "Image12" ? 1 : shown[0] == "Image13" ? 2 : 3;
    }
    // Returns names rather than a count, so a test can tell which timers are enabled.
    std::vector<std::string> armed() {
        std::vector<std::string> out;
        for (const char* t : {"Timer1", "Timer2", "Timer3"})
            if (registry.ctl("orvek", t).enabled()) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST(VersesScreen, OpensOverTheEnabledMenuWithNoVerseShown) {
    VersesScreen p;
    EXPECT_EQ(p.front(), "ayat2");
    EXPECT_TRUE(p.registry.form("aindex").enabled());
    EXPECT_THAT(p.versesShown(), IsEmpty());
}

TEST(VersesScreen, EachNumberShowsThePictureOfItsCaptionAloneWhateverCameBefore) {
    VersesScreen p;
    // Every button after every other one, and each after itself.
    for (const NumberCase& before : kNumbers)
        for (const NumberCase& now : kNumbers) {
            SCOPED_TRACE(std::string(before.caption) + " then " + now.caption);
            // Checks the table against the design, so a number is tied to the caption the user
            // reads and not just to a control name.
            ASSERT_EQ(p.registry.ctl("ayat2", now.button).caption(), now.caption);
            // The screen isn't reopened between the 36 pairs, so a pair also begins with the
            // picture the last one left.
            p.clickOn("ayat2", before.button);
            p.clickOn("ayat2", now.button);
            EXPECT_THAT(p.versesShown(), ElementsAre(now.picture));
        }
}

TEST(VersesScreen, PointerMovesChangeNothingButTheExitClosesItAndTheNextOpeningIsEmpty) {
    VersesScreen p;
    p.clickOn("ayat2", "ARButton10");
    p.move("ayat2", 1500, 5000);  // the bare background
    p.moveOnto("ayat2", "Image11");
    p.moveOnto("ayat2", "Image9");
    EXPECT_THAT(p.versesShown(), ElementsAre("Image9"));

    p.clickOn("ayat2", "ARButton17");
    EXPECT_FALSE(p.loaded("ayat2"));
    EXPECT_EQ(p.front(), "aindex");
    // Neither the number button nor the exit plays a sound.
    EXPECT_THAT(p.sound.played, IsEmpty());
    p.open();
    EXPECT_THAT(p.versesShown(), IsEmpty());
}

TEST(ImprovementPage, OpensWithTheNoteAndThePinkPatchUntilTheFirstMoveOverTheBackground) {
    ImprovementPage p;
    EXPECT_EQ(p.front(), "macr");
    EXPECT_TRUE(p.registry.form("aindex").enabled());
    // Image1, Image3 and ARButton3 are the layers hidden at first.
    EXPECT_THAT(p.shown(), ElementsAre("Image2", "Lab1", "Label2", "Label4", "Label3"));
    p.overBare();
    EXPECT_THAT(p.shown(), IsEmpty());
    EXPECT_EQ(p.soundsPlayed(), 0);
}

TEST(ImprovementPage, TheAreaBelowTheWordsIsLiveAtOnceAndShowsVerse101) {
    ImprovementPage p;
    // Goes there without crossing the background, which would hide Label3. Compared with the
    // opening state, Image2 is gone and ARButton3 has come.
    p.to("Label3");
    EXPECT_THAT(p.shown(), ElementsAre("Lab1", "Label2", "Label4", "ARButton3", "Label3"));
}

TEST(ImprovementPage, TheWordsLiftWithTheirSoundEachTimeThePointerComesBackFromBelowOrTheBackground) {
    ImprovementPage p;
    p.overBare();
    // Four places from 7600 to 8800, all on the words: the first move lifts them and sets a latch,
    // and the other three must stay silent.
    for (int i = 0; i < 4; ++i) p.move("macr", 7600 + i * 400, 4700);  // wandering over the words
    EXPECT_EQ(p.soundsPlayed(), 1);
    EXPECT_THAT(p.shown(), ElementsAre("Image1", "Image2", "Lab1", "Label2", "Label4", "Label3"));

    p.to("Label3");
    EXPECT_THAT(p.shown(), ElementsAre("Lab1", "Label2", "Label4", "ARButton3", "Label3"));
    p.to("Label1");
    EXPECT_EQ(p.soundsPlayed(), 2) << "the area below the words clears the latch";

    p.overBare();
    EXPECT_THAT(p.shown(), IsEmpty()) << "the note, both word pictures, verse 101 and the area below go together";
    // The background clears the latch too, so coming back from it plays the sound a third time.
    p.to("Label1");
    EXPECT_EQ(p.soundsPlayed(), 3);
    EXPECT_EQ(p.sound.played.size(), 3u) << "the page's only sound";
}

TEST(ImprovementPage, AfterTheBackgroundTheAreaBelowIsGoneUntilTheWordsAreTouched) {
    ImprovementPage p;
    p.overBare();
    p.to("Label3");  // Label3 is hidden: the bare background again
    EXPECT_THAT(p.shown(), IsEmpty());
    // Touching the words shows Label3 again, so the next move lands on it and not on the
    // background.
    p.to("Label1");
    p.to("Label3");
    EXPECT_TRUE(p.visible("macr", "ARButton3"));
}

TEST(ImprovementPage, TheTranslationCoversTheWordsUntilTheBackground) {
    ImprovementPage p;
    p.overBare();
    p.moveOnto("macr", "ARButton1");
    EXPECT_THAT(p.shown(), ElementsAre("Image3"));
    // The move is aimed at Label1's place, but Image3 takes it, so the words neither lift nor
    // sound.
    p.to("Label1");  // the translation lies over the words
    EXPECT_THAT(p.shown(), ElementsAre("Image3"));
    EXPECT_EQ(p.soundsPlayed(), 0);

    // Takes the translation away, which makes the words reachable again.
    p.overBare();
    p.to("Label1");
    EXPECT_EQ(p.soundsPlayed(), 1);
}

TEST(ImprovementPage, TheExitClosesSilentlyAndTheLatchOutlivesTheClose) {
    ImprovementPage p;
    p.overBare();
    p.to("Label1");
    ASSERT_EQ(p.soundsPlayed(), 1);
    // The pointer leaves the words for the exit without touching the background or the area below,
    // so the latch is still set when the page closes.
    p.clickOn("macr", "ARButton17");
    EXPECT_FALSE(p.loaded("macr"));
    EXPECT_EQ(p.front(), "aindex");
    EXPECT_EQ(p.sound.played.size(), 1u);

    p.open();
    EXPECT_THAT(p.shown(), ElementsAre("Image2", "Lab1", "Label2", "Label4", "Label3")) << "back in its design state";
    // The words' layers are back in their design state but the latch is not, so this first touch
    // makes no sound.
    p.to("Label1");
    EXPECT_EQ(p.soundsPlayed(), 1) << "the latch is still set";
    // Clearing the latch by way of the background proves that it was what kept the page silent.
    p.overBare();
    p.to("Label1");
    EXPECT_EQ(p.soundsPlayed(), 2);
}

TEST(DedicationScreen, TheMenusButtonShowsItWithThePhotographAndTheFlagOnFrame3) {
    DedicationScreen p;
    EXPECT_EQ(p.front(), "orvek");
    EXPECT_TRUE(p.registry.form("aindex").enabled());
    EXPECT_TRUE(p.visible("orvek", "Image4"));
    EXPECT_EQ(p.frame(), 3);
    EXPECT_THAT(p.armed(), ElementsAre("Timer1", "Timer2", "Timer3"));
}

TEST(DedicationScreen, TheFlagRingSettlesOnOneTimerAtTheFirstTickAndThenWavesEvery300ms) {
    DedicationScreen p;
    p.wait(299);
    EXPECT_EQ(p.frame(), 3);
    p.wait(1);
    // This ring is down to one timer after its first tick at 300 ms, whereas the menu's flag takes
    // until 900 ms.
    ASSERT_EQ(p.armed().size(), 1u);
    // Which frame comes first is left open; the loop checks just the order from there on.
    int frame = p.frame();
    ASSERT_NE(frame, 0);
    for (int tick = 0; tick < 7; ++tick) {
        p.wait(300);
        // Maps 1 to 2, 2 to 3 and 3 back to 1.
        const int next = frame % 3 + 1;
        EXPECT_EQ(p.frame(), next) << "tick " << tick;
        EXPECT_EQ(p.armed().size(), 1u);
        frame = next;
    }
}

TEST(DedicationScreen, CloseReturnsToTheRunningMenuAndTheNextOpeningIsTheSame) {
    DedicationScreen p;
    // Long enough for three flag ticks, so the reopened screen has to return to frame 3 and three
    // enabled timers from a different state.
    p.wait(1000);
    const double banner = p.registry.ctl("aindex", "Image2").left();
    p.clickOn("orvek", "ARButton6");
    EXPECT_FALSE(p.loaded("orvek"));
    EXPECT_EQ(p.front(), "aindex");
    p.wait(300);
    // The banner's first run to the right lasts 5.8 s, so 1.3 s after the start it can't be
    // standing in a pause.
    EXPECT_NE(p.registry.ctl("aindex", "Image2").left(), banner) << "the menu's banner goes on";

    p.open();
    EXPECT_TRUE(p.visible("orvek", "Image4"));
    EXPECT_EQ(p.frame(), 3);
    EXPECT_THAT(p.armed(), ElementsAre("Timer1", "Timer2", "Timer3"));
}

TEST(DedicationScreen, TheFrameBarsAndTheFlagDoNothing) {
    DedicationScreen p;
    // One program takes all eight clicks in turn; one that closed the screen or played a sound
    // would break the checks after the loop.
    for (const char* bar : {"ARButton7", "ARButton8", "ARButton9", "ARButton10", "f1", "Image14", "Image5", "Image4"})
        p.clickOn("orvek", bar);
    EXPECT_EQ(p.front(), "orvek");
    EXPECT_THAT(p.sound.played, IsEmpty());
}
