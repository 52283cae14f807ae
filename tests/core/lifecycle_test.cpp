/*
 * Follows screens through loading, showing, activation, unloading and the end of the program, and
 * checks what happens when a handler or a design fails. Two records are compared: the program's
 * log shows which handlers ran, and the host's log shows which window operations were requested.
 * Closing a window goes through the registry, which runs the unload handler, has the window
 * destroyed, gives the activation back to the opener and ends the program once no visible window
 * is left. The failure tests also read the message boxes and the exit code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_screens.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

TEST(Lifecycle, ReferenceLoadsHiddenOnceAndShowRunsNoSecondLoad) {
    TestProgram p;
    p.registry.start("tmain");
    // Asking for a control is enough to load a screen, but it does not show it. The later show
    // must find that same instance and run no second Load.
    p.registry.ctl("thidden", "Mark");
    EXPECT_TRUE(p.registry.loadedForm("thidden"));
    EXPECT_FALSE(p.registry.loadedForm("thidden")->visible());
    p.registry.show("thidden");
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "thidden Load"), 1);
    EXPECT_TRUE(p.registry.loadedForm("thidden")->visible());
}

TEST(Lifecycle, UnloadOfAScreenNotLoadedDoesNothing) {
    TestProgram p;
    p.registry.start("tmain");
    p.registry.unload("thidden");
    EXPECT_FALSE(p.registry.loadedForm("thidden"));
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "thidden Load"), 0);
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "thidden Unload"), 0);
}

TEST(Lifecycle, ReloadBringsBackTheDesignStateButTheLatchKeepsItsValue) {
    TestProgram p;
    p.registry.start("tmain");
    p.moveOnto("tmain", "Hot");
    // These changes live on the loaded form, so the reload must undo them: Count goes back to 0
    // and Plain to its design position of 1500.
    p.registry.ctl("tmain", "Count").setCaption("7");
    p.registry.ctl("tmain", "Plain").setLeft(99);
    ASSERT_TRUE(p.visible("tmain", "Reveal"));
    ASSERT_EQ(p.sound.played.size(), 1u);

    p.registry.show("thidden");  // keeps the program running across the menu's unload
    p.registry.unload("tmain");
    p.registry.show("tmain");

    EXPECT_FALSE(p.visible("tmain", "Reveal"));
    EXPECT_EQ(p.registry.ctl("tmain", "Count").caption(), "0");
    EXPECT_EQ(p.registry.ctl("tmain", "Plain").left(), 1500);
    // The latch is not reset with the form. It is still set after the reload, so the next visit to
    // Hot stays silent.
    EXPECT_TRUE(p.main().clickSoundPlayed.isSet());
    p.moveOnto("tmain", "Hot");
    EXPECT_EQ(p.sound.played.size(), 1u) << "the latch outlives the unload";
    p.move("tmain", 15000, 9000);  // bare background clears it
    p.moveOnto("tmain", "Hot");
    EXPECT_EQ(p.sound.played.size(), 2u);
}

TEST(Lifecycle, UnloadRunsItsHandlerWhileTheWindowStillExists) {
    TestProgram p;
    p.registry.start("tmain");
    p.clickOn("tmain", "Opener");
    p.host.log.clear();
    p.log.clear();
    p.registry.closeRequested("tchild");
    EXPECT_THAT(p.log, ElementsAre("tchild Unload", "tmain Activate"));
    EXPECT_THAT(p.host.log, ElementsAre("destroy tchild"));
}

TEST(Lifecycle, WindowOperationsReachTheHostInOrder) {
    TestProgram p;
    p.registry.start("tmain");
    EXPECT_THAT(p.host.log, ElementsAre("create tmain", "show tmain"));
    // Placing a screen that is not loaded loads it first, so the host sees a create before the
    // move, and no show because the screen stays hidden.
    p.registry.setPosition("tchild", 150, 300);
    EXPECT_THAT(p.host.log, ElementsAre("create tmain", "show tmain", "create tchild", "move tchild"));
    EXPECT_EQ(p.registry.loadedForm("tchild")->left(), 150);
    EXPECT_FALSE(p.registry.loadedForm("tchild")->visible());
    EXPECT_EQ(p.registry.windowHandle("tmain"), p.registry.windowHandle("tmain"));
}

TEST(ProgramEnd, ClosingTheLastVisibleWindowEndsTheProgramAndDiscardsHiddenScreens) {
    TestProgram p;
    p.registry.start("tmain");
    p.registry.ctl("thidden", "Mark");  // loaded, hidden
    p.log.clear();
    // The click also moves the pointer onto Door, which is why a hover entry precedes the unload.
    p.clickOn("tmain", "Door");
    EXPECT_TRUE(p.registry.ended());
    // The host must be told of the end once, however many screens are discarded with it.
    EXPECT_EQ(p.host.ended, 1);
    EXPECT_THAT(p.log, ElementsAre("Door hover", "tmain Unload")) << "no handler of a hidden screen runs at the end";
    EXPECT_FALSE(p.registry.loadedForm("thidden"));
}

TEST(ProgramEnd, ClosingOneWindowWhileAnotherIsVisibleGoesOn) {
    TestProgram p;
    p.registry.start("tmain");
    p.clickOn("tmain", "Opener");
    // Opening tchild locked tmain. Without this line Door would take no click and tmain would stay
    // open.
    p.registry.setEnabled("tmain", true);
    p.clickOn("tmain", "Door");
    EXPECT_FALSE(p.registry.ended());
    p.registry.closeRequested("tchild");
    EXPECT_TRUE(p.registry.ended());
}

TEST(ProgramEnd, NothingRunsAfterTheEnd) {
    TestProgram p;
    p.registry.start("tmain");
    p.clickOn("tmain", "Door");
    p.log.clear();
    // Ten timer intervals of 100 ms pass here, yet no tick may reach a handler.
    p.wait(1000);
    p.registry.pointerMove("tmain", 10, 10);
    EXPECT_TRUE(p.log.empty());
}

TEST(Activation, ShowActivatesOnceAndTheOpenerTakesOverWhenTheChildCloses) {
    TestProgram p;
    p.registry.start("tmain");
    EXPECT_THAT(p.log, ElementsAre("tmain Load", "tmain Activate"));
    p.registry.activated("tmain");  // the desktop echoes the activation: no second Activate
    p.log.clear();
    p.clickOn("tmain", "Opener");
    EXPECT_THAT(p.log, ElementsAre("tchild Activate"));
    EXPECT_EQ(p.registry.active(), "tchild");
    p.log.clear();
    p.registry.activated("tmain");  // a disabled screen cannot be activated
    EXPECT_TRUE(p.log.empty());
    p.registry.closeRequested("tchild");
    EXPECT_EQ(p.registry.active(), "tmain");
    EXPECT_THAT(p.log, ElementsAre("tchild Unload", "tmain Activate"));
}

TEST(Activation, BringingAnotherWindowForwardActivatesIt) {
    TestProgram p;
    p.registry.start("tmain");
    // Shown directly, tchild does not lock tmain, so either window can be brought forward. It is
    // also the active one now, which makes both activations below real changes.
    p.registry.show("tchild");
    p.log.clear();
    p.registry.activated("tmain");
    p.registry.activated("tchild");
    EXPECT_THAT(p.log, ElementsAre("tmain Activate", "tchild Activate"));
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"tmain", "tchild"}));
}

namespace {

// The main test screen with one click handler that fails halfway.
class FailingScreen : public Screen {
public:
    // The screen takes tmain's design. The handler keeps its own copy of the fault, because it
    // runs long after the constructor's parameter is gone.
    FailingScreen(Registry& r, std::function<void(FailingScreen&)> fault) : Screen(r, "tmain") {
        on("Inner", Event::Click, [this, fault] {
            ctl("Reveal").setVisible(true);
            // When this throws, the line that hides Reveal again is skipped: a failed handler is
            // not resumed.
            fault(*this);
            ctl("Reveal").setVisible(false);
        });
    }
    using Screen::ctl;
};

}  // namespace

TEST(Failures, AFailingHandlerStopsShowsTheErrorsNumberAndTextUnderTheApplicationsTitleAndEnds) {
    struct Case {
        const char* what;
        std::function<void(FailingScreen&)> fault;
        std::string box;
    };
    // The number in front of the text gives the kind of failure: 1 for a missing control, 2 for a
    // design, 3 for the database and 4 for another standard exception. Revael must stay misspelt,
    // as the first case needs a name that no control has.
    const Case cases[] = {
        {"a control that does not exist", [](FailingScreen& s) { s.ctl("Revael"); }, "1: tmain has no control Revael"},
        {"a design error", [](FailingScreen&) { throw DesignError("x.json: unreadable"); }, "2: x.json: unreadable"},
        {"a database failure", [](FailingScreen&) { throw NumberedError(FailureKind::Database, "locked"); }, "3: locked"},
        {"an outside component", [](FailingScreen&) { throw std::runtime_error("no player"); }, "4: no player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh harness, since a failure can end the program. Capturing c by
        // reference below is sound because the harness is gone before the loop moves on.
        Harness h(YKT_TEST_DATA);
        h.registry.add("tmain", [&](Registry& r) { return std::make_unique<FailingScreen>(r, c.fault); });
        h.registry.start("tmain");
        h.clickOn("tmain", "Inner");
        ASSERT_EQ(h.boxes.shown.size(), 1u);
        EXPECT_EQ(h.boxes.shown[0].text, c.box);
        EXPECT_EQ(h.boxes.shown[0].style, BoxStyle::Error);
        EXPECT_EQ(h.boxes.shown[0].title, "") << "the application's title";
        if (c.box[0] == '2') continue;  // a design that cannot be read leaves the program running
        EXPECT_TRUE(h.registry.ended());
        EXPECT_EQ(h.registry.exitCode(), 1);
    }
}

TEST(Failures, AMissingDesignAtStartIsReportedAndEndsWithAFailureStatus) {
    TestProgram p;
    // The error is of the same kind that a running program survives, but here the first screen
    // itself cannot be loaded, so the program ends with status 1.
    p.registry.start("tnone");
    ASSERT_EQ(p.boxes.shown.size(), 1u);
    EXPECT_THAT(p.boxes.shown[0].text, ::testing::StartsWith("2: "));
    EXPECT_THAT(p.boxes.shown[0].text, ::testing::HasSubstr("tnone.json"));
    EXPECT_EQ(p.boxes.shown[0].style, BoxStyle::Error);
    EXPECT_TRUE(p.registry.ended());
    EXPECT_EQ(p.registry.exitCode(), 1);
}

TEST(Failures, AMissingDesignShownByAHandlerIsReportedAndTheProgramGoesOn) {
    TestProgram p;
    p.registry.start("tmain");
    p.clickOn("tmain", "Opener");
    p.clickOn("tchild", "Face");  // shows tnone, which has no design
    ASSERT_EQ(p.boxes.shown.size(), 1u);
    EXPECT_THAT(p.boxes.shown[0].text, ::testing::StartsWith("2: "));
    EXPECT_THAT(p.boxes.shown[0].text, ::testing::HasSubstr("tnone.json"));
    EXPECT_FALSE(p.registry.ended());
    EXPECT_TRUE(p.registry.loadedForm("tchild")->visible());
    EXPECT_TRUE(p.registry.loadedForm("tchild")->enabled()) << "a child that never came locks nothing";
    EXPECT_FALSE(p.registry.loadedForm("tnone"));
}

TEST(ChildLock, TheOpenerIsLockedOnlyOnceTheChildIsOnScreenAndItsUnloadLiftsTheLock) {
    TestProgram p;
    p.registry.start("tmain");
    p.clickOn("tmain", "Opener");
    // The lock comes last: tchild is created and shown before tmain is disabled, so a child that
    // fails to appear leaves its opener usable.
    EXPECT_THAT(p.host.log, ElementsAre("create tmain", "show tmain", "create tchild", "show tchild",
                                        "lock tmain under tchild"));
    EXPECT_FALSE(p.registry.loadedForm("tmain")->enabled());
    EXPECT_EQ(p.registry.lockingChild("tmain"), "tchild");
    p.log.clear();
    p.clickOn("tmain", "Door");
    EXPECT_TRUE(p.log.empty()) << "the locked opener takes no clicks";

    p.registry.closeRequested("tchild");
    EXPECT_TRUE(p.registry.loadedForm("tmain")->enabled());
    EXPECT_EQ(p.registry.lockingChild("tmain"), "");
    EXPECT_EQ(p.registry.active(), "tmain");
    p.clickOn("tmain", "Door");
    // tmain is the only visible window by now, so a click that gets through to Door ends the
    // program. This shows that the opener takes clicks again.
    EXPECT_TRUE(p.registry.ended());
}
