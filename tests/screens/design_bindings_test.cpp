#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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

const std::set<Event> kScreenEvents = {Event::Load, Event::Activate, Event::Unload, Event::MouseMove};


}  // namespace

TEST(ScreenDesigns, EveryHandlerIsBoundOnceToAControlOfItsDesignThatRaisesItsEvent) {
    Harness h(YKT_SCREEN_DESIGNS_DIR);
    registerScreens(h.registry);
    ASSERT_FALSE(h.registry.kinds().empty());
    for (const std::string& kind : h.registry.kinds()) {
        SCOPED_TRACE(kind);
        ScreenDesign design;
        ASSERT_NO_THROW(design = loadDesignFile(std::string(YKT_SCREEN_DESIGNS_DIR) + "/" + kind + ".json"));
        EXPECT_EQ(design.kind, kind);
        std::set<std::pair<std::string, Event>> bound;
        for (const Screen::Binding& b : h.registry.screen(kind).bindings()) {
            EXPECT_TRUE(bound.emplace(b.control, b.event).second)
                << (b.control.empty() ? kind : b.control) << " has two " << eventName(b.event) << " handlers";
            if (b.control.empty()) {
                EXPECT_TRUE(kScreenEvents.count(b.event)) << "the screen itself raises no " << eventName(b.event);
                continue;
            }
            auto c = std::find_if(design.controls.begin(), design.controls.end(),
                                  [&](const ControlDesign& d) { return d.name == b.control; });
            if (c == design.controls.end()) {
                ADD_FAILURE() << "a handler names " << b.control << ", which the design does not have";
                continue;
            }
            auto raisers = kRaisedBy.find(b.event);
            EXPECT_TRUE(raisers != kRaisedBy.end() && raisers->second.count(c->kind))
                << b.control << " is a " << kindName(c->kind) << ", which raises no " << eventName(b.event);
        }
    }
}
