/*
 * Supplies screens whose handlers turn events into log lines, so that a test can compare the order
 * in which they arrived. TestProgram registers a maker for each kind, and a maker gets the
 * registry and, except for the screen without a design, the shared log. The constructors attach
 * the handlers, and what a test does through the Harness helpers then reaches them. Several
 * screens write to the same log, so each entry begins with the name of its screen or control.
 */
#pragma once

// Small screens over the designs in tests/data, standing in for the real
// ones in the core's tests. Each appends what its handlers see to a log.

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "patterns.h"
#include "screen.h"
#include "sound.h"

namespace ykt::test {

using Log = std::vector<std::string>;

class MainTestScreen : public Screen {
public:
    MainTestScreen(Registry& r, Log& log) : Screen(r, "tmain"), log_(log) {
        onScreen(Event::Load, [this] { log_.push_back("tmain Load"); });
        onScreen(Event::Activate, [this] { log_.push_back("tmain Activate"); });
        onScreen(Event::Unload, [this] { log_.push_back("tmain Unload"); });
        // The counterpart of Hot's handler: the pointer on the bare screen clears the latch that
        // Hot plays through and hides the control that Hot revealed.
        onScreen(Event::MouseMove, [this] {
            log_.push_back("tmain background");
            clickSoundPlayed.clear();
            ctl("Reveal").setVisible(false);
        });
        on("Door", Event::ButtonClick, [this] { unloadSelf(); });
        on("Door", Event::ButtonHover, [this] { log_.push_back("Door hover"); });
        on("Opener", Event::ButtonClick, [this] { showChild("tchild"); });
        on("Inner", Event::MouseMove, [this] { log_.push_back("Inner move"); });
        on("Inner", Event::Click, [this] { log_.push_back("Inner click"); });
        on("Panel", Event::MouseMove, [this] { log_.push_back("Panel move"); });
        on("Hot", Event::MouseMove, [this] {
            clickSoundPlayed.play(sound(), "\\son\\m.wav");
            ctl("Reveal").setVisible(true);
        });
        on("Below", Event::MouseMove, [this] { log_.push_back("Below move"); });
        on("Disabled", Event::MouseMove, [this] { log_.push_back("Disabled move"); });
        // The count is kept in the control itself, not in a member: a tick reads 4 and writes back
        // 5. The logged clock time shows when the tick came.
        on("Timer1", Event::Timer, [this] {
            writeNumber(ctl("Count"), readNumber(ctl("Count")) + 1);
            log_.push_back("tmain Timer1 " + std::to_string(registry().clock().now()));
        });
        on("Timer2", Event::Timer, [this] { log_.push_back("tmain Timer2 " + std::to_string(registry().clock().now())); });
    }
    SoundLatch clickSoundPlayed;

private:
    Log& log_;
};

class ChildTestScreen : public Screen {
public:
    ChildTestScreen(Registry& r, Log& log) : Screen(r, "tchild"), log_(log) {
        onScreen(Event::Activate, [this] { log_.push_back("tchild Activate"); });
        // No write of its own: the core lifts the lock that showing this window made.
        onScreen(Event::Unload, [this] { log_.push_back("tchild Unload"); });
        // Leads to NoDesignScreen, so a click here makes a running handler ask for a screen that
        // has no design to load.
        on("Face", Event::Click, [this] { showChild("tnone"); });
        on("Timer1", Event::Timer, [this] { log_.push_back("tchild Timer1 " + std::to_string(registry().clock().now())); });
    }

private:
    Log& log_;
};

class HiddenTestScreen : public Screen {
public:
    HiddenTestScreen(Registry& r, Log& log) : Screen(r, "thidden"), log_(log) {
        onScreen(Event::Load, [this] { log_.push_back("thidden Load"); });
        onScreen(Event::Unload, [this] { log_.push_back("thidden Unload"); });
        // Carries no clock time, unlike the timer entries of the other screens, so repeated ticks
        // leave equal lines.
        on("Timer1", Event::Timer, [this] { log_.push_back("thidden Timer1"); });
    }

private:
    Log& log_;
};

// A screen kind whose design file does not exist.
class NoDesignScreen : public Screen {
public:
    explicit NoDesignScreen(Registry& r) : Screen(r, "tnone") {}
};

// A harness whose registry holds the three test screens.
struct TestProgram : Harness {
    // The makers capture this and reach the log when they are called, not when they are added. A
    // TestProgram must therefore stay at the address where it was built.
    explicit TestProgram(std::string appFolder = YKT_TEST_DATA) : Harness(std::move(appFolder)) {
        registry.add("tmain", [this](Registry& r) { return std::make_unique<MainTestScreen>(r, log); });
        registry.add("tchild", [this](Registry& r) { return std::make_unique<ChildTestScreen>(r, log); });
        registry.add("thidden", [this](Registry& r) { return std::make_unique<HiddenTestScreen>(r, log); });
        registry.add("tnone", [](Registry& r) { return std::make_unique<NoDesignScreen>(r); });
    }
    // The cast is unchecked and holds because the constructor registers MainTestScreen under this
    // kind.
    MainTestScreen& main() { return static_cast<MainTestScreen&>(registry.screen("tmain")); }
    Log log;
};

}  // namespace ykt::test
