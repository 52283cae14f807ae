/*
 * Exercises text boxes, option buttons and list views on one form, tform, both through the
 * registry's input calls and by code on the control itself. The screen's two handlers write to a
 * log that the program object owns, which shows when an event was raised and when it was not. The
 * last test compares the revision counters of two controls and their form before and after each
 * write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "screen.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

namespace {

class FormScreen : public Screen {
public:
    FormScreen(Registry& r, std::vector<std::string>& log) : Screen(r, "tform") {
        on("txtName", Event::Change, [this, &log] { log.push_back("Change " + ctl("txtName").text()); });
        // This callback needs the event's arguments, hence the Handler wrapper. The item is the
        // row's index counted from 0, so a click on the second row logs 1.
        on("lvUsers", Event::ItemClick, Handler([&log](EventArgs& a) { log.push_back("ItemClick " + std::to_string(a.item)); }));
    }
};

struct FormProgram : Harness {
    FormProgram() : Harness(YKT_TEST_DATA) {
        // The screen keeps a reference to log, which exists by now because members are built
        // before the constructor's body runs.
        registry.add("tform", [this](Registry& r) { return std::make_unique<FormScreen>(r, log); });
        registry.start("tform");
    }
    Control& c(const char* name) { return registry.ctl("tform", name); }
    std::vector<std::string> log;
};

}  // namespace

TEST(TextBox, ChangeRunsForTypingAndForHandlerWritesButNotForTheSameText) {
    FormProgram p;
    p.registry.textTyped("tform", "txtName", "K");
    p.c("txtName").setText("KesTRA");
    p.c("txtName").setText("KesTRA");
    EXPECT_THAT(p.log, ElementsAre("Change K", "Change KesTRA"));
}

TEST(TextBox, TypingReachesNoDisabledOrHiddenBox) {
    FormProgram p;
    p.c("txtName").setEnabled(false);
    p.registry.textTyped("tform", "txtName", "a");
    // The box is enabled again so that the hidden fmeUser is the one thing left to block the
    // second text.
    p.c("txtName").setEnabled(true);
    p.c("fmeUser").setVisible(false);
    p.registry.textTyped("tform", "txtName", "b");
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(p.c("txtName").text(), "");
}

TEST(OptionButton, ChoosingOneClearsTheOthersOfItsContainerOnly) {
    FormProgram p;
    p.registry.optionChosen("tform", "optB");
    EXPECT_FALSE(p.c("optA").value());
    EXPECT_TRUE(p.c("optB").value());
    EXPECT_TRUE(p.c("optOutside").value());
    // The rule holds for a choice made by code too: setting optA clears optB.
    p.c("optA").setValue(true);
    EXPECT_FALSE(p.c("optB").value());
}

TEST(ListView, RowsSelectionAndRemovalKeepTheSelectedRowInStep) {
    FormProgram p;
    Control& list = p.c("lvUsers");
    for (const char* name : {"ORVEK", "KesTRA", "BoYKT"}) list.addRow(name);
    list.row(1).subItems[2] = "User";
    // Row 2 is BoYKT. Removing row 0 moves it to row 1 and the selection follows, while KesTRA
    // becomes row 0 and keeps its sub-item. Removing the selected row itself then leaves no
    // selection, which reads as -1.
    list.setSelectedRow(2);
    list.removeRow(0);
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(list.rows()[0].subItems[2], "User");
    list.removeRow(1);
    EXPECT_EQ(list.selectedRow(), -1);
    list.setSelectedRow(5);
    EXPECT_EQ(list.selectedRow(), -1) << "a row that does not exist is not selected";
    EXPECT_TRUE(p.log.empty()) << "selecting by code raises no ItemClick";
}

TEST(ListView, AClickedRowIsSelectedAndRaisesItemClickUnlessTheListIsDisabled) {
    FormProgram p;
    Control& list = p.c("lvUsers");
    list.addRow("ORVEK");
    list.addRow("KesTRA");
    p.registry.itemClicked("tform", "lvUsers", 1);
    EXPECT_EQ(list.selectedRow(), 1);
    list.setEnabled(false);
    p.registry.itemClicked("tform", "lvUsers", 0);
    p.registry.itemClicked("tform", "lvUsers", 7);
    EXPECT_EQ(list.selectedRow(), 1) << "a disabled list keeps its selected row";
    EXPECT_THAT(p.log, ElementsAre("ItemClick 1"));
}

// A painter repaints the controls whose revision grew: a change counts on its
// own control and on the form, a write of the value already there on neither,
// and a row taken to be changed in place counts as a change.
TEST(Revisions, AChangeCountsOnItsControlAndItsFormOnly) {
    FormProgram p;
    Control& box = p.c("txtName");
    Control& list = p.c("lvUsers");
    list.addRow("ORVEK");
    const Form& form = box.form();
    // The cases run in order and build on one another: writing the same text counts as no change
    // only because the case before it wrote that text, and the same goes for hiding twice.
    // Reordering them would change the expected results.
    struct Case {
        const char* what;
        std::function<void()> write;
        bool counts;
    } cases[] = {
        {"a new text", [&] { box.setText("KesTRA"); }, true},
        {"the same text", [&] { box.setText("KesTRA"); }, false},
        {"hidden", [&] { box.setVisible(false); }, true},
        {"hidden again", [&] { box.setVisible(false); }, false},
        {"moved", [&] { box.setLeft(box.left() + 15); }, true},
        {"a row changed in place", [&] { list.row(0).subItems[2] = "User"; }, true},
    };
    for (const Case& c : cases) {
        // The counters are read afresh for each case and compared only for a difference, so a step
        // of any size passes.
        const auto boxBefore = box.revision(), listBefore = list.revision(), formBefore = form.revision();
        c.write();
        const bool boxGrew = box.revision() != boxBefore, listGrew = list.revision() != listBefore;
        EXPECT_EQ(boxGrew || listGrew, c.counts) << c.what;
        EXPECT_FALSE(boxGrew && listGrew) << c.what << ": counted on both controls";
        EXPECT_EQ(form.revision() != formBefore, c.counts) << c.what;
    }
}
