/*
 * Checks that the screens' handlers and the control names in their code agree with the JSON design
 * files. One test takes the handlers from the registry and looks up each one's control and event
 * in the loaded design. Another reads the real sources as text, has findControlUses turn them into
 * screen and control pairs, and looks those up in the designs. Between them stands a test of
 * findControlUses itself on small invented sources, since the check on the real code can be no
 * better than that scan.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "control_uses.h"
#include "design.h"
#include "harness.h"
#include "program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

// The kinds of control that raise each event a handler can be bound to.
const std::map<Event, std::set<ControlKind>> kRaisedBy = {
    {Event::ButtonClick, {ControlKind::PictureButton}},
    {Event::ButtonHover, {ControlKind::PictureButton}},
    {Event::Click, {ControlKind::Label, ControlKind::Image, ControlKind::PictureBox}},
    {Event::MouseMove,
     {ControlKind::Label, ControlKind::Image, ControlKind::PictureBox, ControlKind::Frame, ControlKind::ListView}},
    {Event::Timer, {ControlKind::Timer}},
    {Event::Change, {ControlKind::TextBox}},
    {Event::ItemClick, {ControlKind::ListView}},
};

// A handler bound with an empty control name belongs to the screen itself and is checked against
// this set instead of kRaisedBy. MouseMove stands in both, as a screen and its controls can each
// raise it.
const std::set<Event> kScreenEvents = {Event::Load, Event::Activate, Event::Unload, Event::MouseMove};

// The screens' code: every source file of the screens and the accounts.
std::map<std::string, std::string> screenSources() {
    // Keys look like "screens/x.cpp". The folder is part of the key because emplace keeps the
    // first entry, so two files of the same name in the two folders would otherwise merge into
    // one. The directory walk does not go into subfolders.
    std::map<std::string, std::string> out;
    for (const char* folder : {"screens", "accounts"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(YKT_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".cpp") {
                std::ifstream in(entry.path());
                std::ostringstream text;
                text << in.rdbuf();
                out.emplace(std::string(folder) + "/" + entry.path().filename().string(), text.str());
            }
    return out;
}

// Drops the place of each use and joins the rest as "one.Label1". Being a set, the result ignores
// order and repeated uses, so a test can compare it with a plain list of names.
std::set<std::string> namesOf(const ControlUses& found) {
    std::set<std::string> out;
    for (const ControlUse& u : found.uses) out.insert(u.screen + "." + u.control);
    return out;
}

}  // namespace

// Every mismatch is an EXPECT or ADD_FAILURE, so one run reports them for all screens; only an
// empty registry or a design that fails to load ends the test early.
TEST(ScreenDesigns, EveryHandlerIsBoundOnceToAControlOfItsDesignThatRaisesItsEvent) {
    Harness h(YKT_SCREEN_DESIGNS_DIR);
    registerScreens(h.registry);
    // With no registered screens the loop below would run zero times and the test would pass
    // without checking anything.
    ASSERT_FALSE(h.registry.kinds().empty());
    for (const std::string& kind : h.registry.kinds()) {
        SCOPED_TRACE(kind);
        ScreenDesign design;
        ASSERT_NO_THROW(design = loadDesignFile(std::string(YKT_SCREEN_DESIGNS_DIR) + "/" + kind + ".json"));
        EXPECT_EQ(design.kind, kind);
        std::set<std::pair<std::string, Event>> bound;
        for (const Screen::Binding& b : h.registry.screen(kind).bindings()) {
            // The pair is the key: Click and MouseMove on Label1 are two entries and pass, while a
            // second Click on Label1 makes emplace return false and fails.
            EXPECT_TRUE(bound.emplace(b.control, b.event).second)
                << (b.control.empty() ? kind : b.control) << " has two " << eventName(b.event) << " handlers";
            if (b.control.empty()) {
                EXPECT_TRUE(kScreenEvents.count(b.event)) << "the screen itself raises no " << eventName(b.event);
                continue;
            }
            auto c = std::find_if(design.controls.begin(), design.controls.end(),
                                  [&](const ControlDesign& d) { return d.name == b.control; });
            // The continue is needed because c is the end iterator here and the kind check below
            // dereferences it.
            if (c == design.controls.end()) {
                ADD_FAILURE() << "a handler names " << b.control << ", which the design does not have";
                continue;
            }
            // An event with no row in kRaisedBy fails like a wrong kind does, so a new control
            // event needs a row there before a handler can be bound to it.
            auto raisers = kRaisedBy.find(b.event);
            EXPECT_TRUE(raisers != kRaisedBy.end() && raisers->second.count(c->kind))
                << b.control << " is a " << kindName(c->kind) << ", which raises no " << eventName(b.event);
        }
    }
}

// Each invented source holds another way for a name to reach ctl: a literal, a parameter, a loop
// over a list, either branch of a conditional, a field of a table, or a helper in another file.
// The scan has to follow the name back to its text and also work out which screen it belongs to.
TEST(ScreenCode, TheControlNamesHandedToCtlAreFoundInEveryFormTheCodeWritesThem) {
    const ControlUses found = findControlUses({
        {"one.cpp", R"(
class One : public Screen {
public:
    explicit One(Registry& r) : Screen(r, "one") {
        on("A", Event::Click, [this] { ctl("Label1").setVisible(true); });  // not ctl("Commented")
        on("B", Event::Click, [this] { frame("Timer1", "Timer2"); });
        on("C", Event::Click, [this] { ctl("two", "Image1").setVisible(ready ? true : false); });
        /* nor ctl("Blocked") */
    }

private:
    void frame(const char* self, const char* next) {
        handOver(ctl(self), ctl(next));
        for (const char* button :
             {"B1", "B2"}) ctl(button).setVisible(false);
        ctl(kind == "x" ? "Yes" : "No").setValue(true);
        ctl(name()).setVisible(true);
    }
};)"},
        {"helper.cpp", R"(void Helper::restore(const char* label) { ctl("two", label).setVisible(false); })"},
        {"four.cpp", R"(
struct Step {
    std::string_view timer;
    std::string_view next;
};
const std::vector<Step> kSteps = {{"T1", "T2"}, {"T2", ""}};

class Four : public Screen {
public:
    explicit Four(Registry& r) : Screen(r, "four") {
        for (const Step& step : kSteps) on(std::string(step.timer), Event::Timer, [this, &step] { take(step); });
    }

private:
    void take(const Step& step) { handOver(ctl(step.timer), ctl(kSteps[1].next)); }
};)"},
        {"shared.cpp", R"(
Shared::Shared(Registry& r, std::string kind) : Screen(r, std::move(kind)) {
    on("L", Event::Click, [this] { hide({"P1", "P2"}); });
}

void Shared::hide(std::initializer_list<const char*> controls) {
    for (const char* c : controls) ctl(c).setVisible(false);
})"},
        {"five.cpp", R"(std::unique_ptr<Screen> newFive(Registry& r) { return std::make_unique<Shared>(r, "five"); })"},
        {"six.cpp", R"(std::unique_ptr<Screen> newSix(Registry& r) { return std::make_unique<Shared>(r, "six"); })"},
        {"three.cpp", R"(
class Three : public Helper {
public:
    explicit Three(Registry& r) : Helper(r, "three") {
        onScreen(Event::Unload, [this] { restore("Label9"); });
    }
};)"},
    });
    // Label9 counts for "two", because Helper::restore names that screen in its ctl call although
    // class Three registers as "three". P1 and P2 appear for both "five" and "six", since Shared
    // takes its kind from whoever makes it. "Commented" and "Blocked" stand in comments and must
    // be absent, as must "A" or "L", which go to on and not to ctl.
    EXPECT_EQ(namesOf(found), (std::set<std::string>{"one.Label1", "one.Timer1", "one.Timer2", "two.Image1", "one.B1",
                                                      "one.B2", "one.Yes", "one.No", "two.Label9", "four.T1",
                                                      "four.T2", "five.P1", "five.P2", "six.P1", "six.P2"}));
    // An ASSERT, because the next line indexes the first element. The name there comes from a
    // call, so no text can be found for it and it must be reported instead of dropped.
    ASSERT_EQ(found.unknown.size(), 1u);
    EXPECT_EQ(found.unknown[0], "one.cpp:17: ctl(name())");
    auto label9 = std::find_if(found.uses.begin(), found.uses.end(), [](const ControlUse& u) { return u.control == "Label9"; });
    // Stops before label9 is dereferenced if the name was not found.
    ASSERT_NE(label9, found.uses.end());
    EXPECT_EQ(label9->where, "three.cpp:5") << "the place where the name is written";
}

// Fails on two grounds: a name the design lacks, and a call whose name the scan could not resolve,
// since such a name cannot be compared with any design.
TEST(ScreenDesigns, EveryControlNameTheCodeHandsToCtlIsInThatScreensDesign) {
    Harness h(YKT_SCREEN_DESIGNS_DIR);
    registerScreens(h.registry);
    const ControlUses found = findControlUses(screenSources());
    ASSERT_FALSE(found.uses.empty());
    for (const std::string& call : found.unknown)
        ADD_FAILURE() << call << ": write the control's name as a text, a loop over texts, a parameter given texts or a table of names";
    std::map<std::string, std::set<std::string>> designs;
    for (const ControlUse& use : found.uses) {
        // Loads each design once, at the first use of its screen. The count has to come before
        // designs[use.screen], which creates the entry and would make the screen look loaded
        // already.
        if (!designs.count(use.screen)) {
            std::set<std::string>& names = designs[use.screen];
            for (const ControlDesign& c : loadDesignFile(std::string(YKT_SCREEN_DESIGNS_DIR) + "/" + use.screen + ".json").controls)
                names.insert(c.name);
        }
        EXPECT_TRUE(designs[use.screen].count(use.control))
            << use.where << ": " << use.screen << " has no control " << use.control;
    }
}
