/*
 * Exercises the account editor on the start-up screen against a store that records its writes as
 * text, with message boxes answered from a script. Each case starts a fresh Editor, acts through
 * clicks and typing, then compares the boxes shown, the writes, the list and the visible buttons.
 * The editor has two modes, browsing and editing, told apart by editing() and by which button
 * group is visible. Hovering can also hide buttons, so the path of the pointer matters as much as
 * the click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "startup_program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace ykt::test {

// Placed in the namespace of the type so that the matchers find it by argument-dependent lookup;
// in the unnamed namespace below it would be missed.
inline bool operator==(const ScriptedBoxes::Box& a, const ScriptedBoxes::Box& b) {
    return a.text == b.text && a.style == b.style && a.title == b.title;
}
// Lets a failed comparison print the text, style and title in place of raw bytes.
inline void PrintTo(const ScriptedBoxes::Box& b, std::ostream* os) {
    *os << "{\"" << b.text << "\", " << static_cast<int>(b.style) << ", \"" << b.title << "\"}";
}

}  // namespace ykt::test

namespace {

using Box = ScriptedBoxes::Box;

// The button lists are compared in order, which is Add, Edit, Delete, Save, Cancel, so keep new
// expectations in that order.
const std::vector<std::string> kBrowsing = {"cmdAdd", "cmdEdit", "cmdDelete"};
const std::vector<std::string> kEditing = {"cmdSave", "cmdCancel"};

struct Editor : StartupProgram {
    // Removes the cover first, since the editor's buttons are clicked by position. The default
    // options give four accounts: ORVEK, KesTRA, BoYKT and Orvek, with ids 1 to 4.
    explicit Editor(Options options = {}) : StartupProgram(std::move(options)) { startUncovered(); }
    void press(const char* button) { clickOn("acod1", button); }
    // Opens editing for a new account and types into its boxes.
    void addTyping(const std::string& name, const std::string& password, const std::string& confirmation) {
        // Add comes first because it opens the editing in which the boxes take a new account.
        press("cmdAdd");
        fill(name, password, confirmation);
    }
    void fill(const std::string& name, const std::string& password, const std::string& confirmation) {
        type("txtUsername", name);
        type("txtPassword", password);
        type("txtConfirmPW", confirmation);
    }
    std::vector<std::string> rowTexts(int row) {
        // The columns after the name are an empty one, the account type and the id. at() throws
        // for a row that does not exist, which fails the test.
        const ListRow& r = c("lvUsers").rows().at(row);
        return {r.text, r.subItems[0], r.subItems[1], r.subItems[2]};
    }
};

// Fills only the first member of the options and leaves the others at their defaults. An empty
// vector gives an empty list.
Editor::Options accountsNamed(std::vector<UserRecord> accounts) { return {std::move(accounts)}; }

}  // namespace

TEST(AccountEditor, TheBuiltInAccountsAreRefusedWithTheirMessages) {
    struct Case {
        const char* label;
        std::function<void(Editor&)> act;
        Box box;
        bool editingAfter;
        std::vector<std::string> buttonsAfter;
    };
    // Each guard knows a single spelling: Edit refuses Orvek, Delete refuses ORVEK, and Save
    // refuses the new name Orvek. The ORVEK case also ends with Edit hidden, the same pair of
    // buttons that the hover test expects for that name.
    const Case cases[] = {
        {"Edit of the row Orvek", [](Editor& e) { e.chooseRow(3); e.press("cmdEdit"); },
         {"On ne peut pas modifier: Orvek.", BoxStyle::Error, "Operation Restricted"}, false, kBrowsing},
        {"Delete of the row ORVEK", [](Editor& e) { e.chooseRow(0); e.press("cmdDelete"); },
         {"On ne peut pas supprimer: Orvek.", BoxStyle::Error, "حذف ممنوع"}, false, {"cmdAdd", "cmdDelete"}},
        {"Save of the new name Orvek", [](Editor& e) { e.addTyping("Orvek", "p", "p"); e.press("cmdSave"); },
         {"Ce nom existe déja.", BoxStyle::OkOnly, "اسم موجود"}, true, kEditing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e;
        c.act(e);
        EXPECT_THAT(e.boxes.shown, ElementsAre(c.box));
        EXPECT_EQ(e.editing(), c.editingAfter);
        EXPECT_EQ(e.visibleButtons(), c.buttonsAfter);
        // A refusal has to come before the store is touched, so no write may be recorded even if
        // the list looks right.
        EXPECT_THAT(e.store->writes, IsEmpty());
        EXPECT_THAT(e.listNames(), ElementsAre("ORVEK", "KesTRA", "BoYKT", "Orvek"));
    }
}

TEST(AccountEditor, WhatTheGuardsDoNotMatchExactlyGoesThrough) {
    struct Case {
        const char* label;
        std::function<void(Editor&)> act;
        const char* write;
    };
    // A recorded write reads as action, id, name, password and type. A new account gets 5, the
    // next id after four accounts, and (kept) stands where an update leaves the stored password
    // alone.
    const Case cases[] = {
        {"new account ORVEK", [](Editor& e) { e.addTyping("ORVEK", "p", "p"); e.press("cmdSave"); },
         "Add 5 ORVEK p User"},
        {"new account orvek", [](Editor& e) { e.addTyping("orvek", "p", "p"); e.press("cmdSave"); },
         "Add 5 orvek p User"},
        {"a listed name once more", [](Editor& e) { e.addTyping("KesTRA", "p", "p"); e.press("cmdSave"); },
         "Add 5 KesTRA p User"},
        {"the row Orvek deleted", [](Editor& e) { e.chooseRow(3); e.press("cmdDelete"); }, "Delete 4"},
        {"the row ORVEK edited", [](Editor& e) { e.chooseRow(0); e.press("cmdEdit"); e.press("cmdSave"); },
         "Update 1 ORVEK (kept) Orvek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e;
        c.act(e);
        EXPECT_THAT(e.store->writes, ElementsAre(c.write));
        EXPECT_FALSE(e.editing());
        EXPECT_EQ(e.visibleButtons(), kBrowsing);
    }
}

TEST(AccountEditor, HoverGuardsHideButtonsForTheirExactNameOnly) {
    struct Case {
        int row;  // of the accounts below
        const char* where;
        std::vector<std::string> visibleAfter;
    };
    // Three guarded names and the same names in other letter case, so a comparison that ignored
    // case would hide buttons for the last three.
    const std::vector<UserRecord> names = {{"ORVEK", "Orvek", "1"}, {"BoYKT", "User", "2"}, {"KesTRA", "User", "3"},
                                           {"orvek", "User", "4"},  {"BOYKT", "User", "5"}, {"kestra", "User", "6"}};
    // The outcome depends on the place as well as the name. BoYKT loses Edit and Delete over the
    // Edit button, only Edit over the list, and nothing over the frame.
    const Case cases[] = {
        {0, "frame", {"cmdAdd", "cmdDelete"}},
        {0, "screen", {"cmdAdd", "cmdDelete"}},
        {0, "cmdEdit", kBrowsing},
        {1, "cmdEdit", {"cmdAdd"}},
        {1, "list", {"cmdAdd", "cmdDelete"}},
        {1, "frame", kBrowsing},
        {2, "cmdDelete", {"cmdAdd", "cmdEdit"}},
        {2, "cmdEdit", kBrowsing},
        {3, "frame", kBrowsing},
        {4, "cmdEdit", kBrowsing},
        {4, "list", kBrowsing},
        {5, "cmdDelete", kBrowsing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(names[c.row].username + " over " + c.where);
        // A fresh editor for each case, because a hidden button stays hidden until a later move
        // shows it again.
        Editor e(accountsNamed(names));
        e.chooseRow(c.row);
        const std::string where = c.where;
        if (where == "frame")
            e.move("acod1", kFrameX, kFrameY);
        else if (where == "screen")
            e.move("acod1", kBareX, kBareY);
        else if (where == "list")
            e.crossList();
        else
            e.moveOnto("acod1", c.where);
        EXPECT_EQ(e.visibleButtons(), c.visibleAfter);
    }
}

TEST(AccountEditor, FrameAndScreenMovesShowTheHiddenButtonsAgainAlsoLockedInEditingMode) {
    Editor e;
    e.chooseRow(1);
    e.moveOnto("acod1", "cmdDelete");
    e.chooseRow(0);
    // Hiding adds up: KesTRA over Delete has hidden that button, and ORVEK over the frame now
    // hides Edit, leaving only Add.
    e.move("acod1", kFrameX, kFrameY);
    ASSERT_EQ(e.visibleButtons(), std::vector<std::string>{"cmdAdd"});
    // BoYKT has no guard on the bare screen, so the move there restores both buttons.
    e.chooseRow(2);
    e.move("acod1", kBareX, kBareY);
    EXPECT_EQ(e.visibleButtons(), kBrowsing);

    e.press("cmdAdd");
    e.move("acod1", kBareX, kBareY);
    // The same restoring move runs in editing mode too. Edit and Delete become visible beside Save
    // and Cancel, and being disabled is what keeps them from being used.
    EXPECT_THAT(e.visibleButtons(), ElementsAre("cmdEdit", "cmdDelete", "cmdSave", "cmdCancel"));
    EXPECT_FALSE(e.c("cmdEdit").enabled());
    EXPECT_FALSE(e.c("cmdDelete").enabled());
    EXPECT_FALSE(e.c("cmdAdd").visible()) << "nothing but Save and Cancel shows Add";
}

TEST(AccountEditor, TypingThroughKesTRHidesSaveForTheRestOfThatEditingButTheQuickFillDoesNot) {
    {
        SCOPED_TRACE("typed letter by letter");
        Editor e;
        e.press("cmdAdd");
        // Letter by letter the box holds KesTR just before the last key, and that passing value
        // hides Save. Typing the name in one step, as type() does, skips it.
        e.typeLetters("txtUsername", "KesTRA");
        e.type("txtPassword", "p");
        e.type("txtConfirmPW", "p");
        EXPECT_EQ(e.visibleButtons(), std::vector<std::string>{"cmdCancel"});
        e.press("cmdSave");
        EXPECT_THAT(e.store->writes, IsEmpty()) << "the greyed copy lies where Save was";
        e.press("cmdCancel");
        // The hiding lasts for one editing only, so leaving with Cancel and pressing Add again
        // must bring Save back.
        e.press("cmdAdd");
        EXPECT_EQ(e.visibleButtons(), kEditing) << "a new editing shows Save again";
    }
    {
        SCOPED_TRACE("quick-fill");
        Editor e;
        e.press("cmdAdd");
        // The quick-fill puts in the whole name at once, so the box does not pass through KesTR.
        e.press("ARButton3");
        EXPECT_EQ(e.name(), "KesTRA");
        EXPECT_EQ(e.visibleButtons(), kEditing);
        e.type("txtPassword", "p");
        e.type("txtConfirmPW", "p");
        e.press("cmdSave");
        EXPECT_THAT(e.store->writes, ElementsAre("Add 5 KesTRA p User"));
    }
}

TEST(AccountEditor, EditSavesNameAndTypeAndWritesThePasswordOnlyWhenRetyped) {
    struct Case {
        const char* label;
        std::string password, confirmation;
        const char* write;
    };
    // The placeholder in both boxes means that the password was not retyped, and the write then
    // says (kept). Any test that types the placeholder as a real password would be read the same
    // way.
    const Case cases[] = {
        {"placeholder left in both boxes", kPlaceholder, kPlaceholder, "Update 2 Kestra2 (kept) Orvek"},
        {"a new password in both boxes", "n3w", "n3w", "Update 2 Kestra2 n3w Orvek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e;
        e.chooseRow(1);
        e.press("cmdEdit");
        ASSERT_TRUE(e.editing());
        e.type("txtUsername", "Kestra2");
        e.type("txtPassword", c.password);
        e.type("txtConfirmPW", c.confirmation);
        // Account 2 starts as User, so the Orvek in the write and in the row proves that the
        // chosen type was saved.
        e.registry.optionChosen("acod1", "optORVEK");
        e.press("cmdSave");
        EXPECT_THAT(e.store->writes, ElementsAre(c.write));
        // The column after the name stays empty even when a new password was saved, and the id
        // does not change.
        EXPECT_THAT(e.rowTexts(1), ElementsAre("Kestra2", "", "Orvek", "2"));
        EXPECT_FALSE(e.editing());
        EXPECT_EQ(e.visibleButtons(), kBrowsing);
    }
}

TEST(AccountEditor, AMismatchEmptiesBothPasswordBoxesAndPutsTheFocusInThePasswordBox) {
    Editor e;
    // The two entries differ only in the case of the last letter, so the comparison has to be
    // exact.
    e.addTyping("Zineb", "secret", "secreT");
    e.press("cmdSave");
    EXPECT_THAT(e.boxes.shown, ElementsAre(Box{"Confirmed password doesnot match with the password you have entered.",
                                               BoxStyle::OkOnly, "Password mis-match"}));
    EXPECT_EQ(e.c("txtPassword").text(), "");
    EXPECT_EQ(e.c("txtConfirmPW").text(), "");
    EXPECT_EQ(e.name(), "Zineb");
    const Form& form = e.registry.form("acod1");
    EXPECT_EQ(form.focusRequested(), &e.c("txtPassword"));
    // A count of one rules out a second request that moved the focus away and back.
    EXPECT_EQ(form.focusRequests(), 1u);
    EXPECT_TRUE(e.editing());
    EXPECT_THAT(e.store->writes, IsEmpty());
}

TEST(AccountEditor, BlankFieldsAreReportedBeforeAMismatch) {
    // Each case has a blank field and two differing passwords at once, so both checks would object
    // and the message shows which ran first.
    const std::vector<std::array<const char*, 3>> cases = {{"", "", "x"}, {"Zineb", "", "x"}, {"", "p", "q"}};
    for (const auto& [name, password, confirmation] : cases) {
        SCOPED_TRACE(std::string(name) + "/" + password + "/" + confirmation);
        Editor e;
        e.addTyping(name, password, confirmation);
        e.press("cmdSave");
        EXPECT_THAT(e.boxes.shown,
                    ElementsAre(Box{"Username and Password field should not be blank.", BoxStyle::OkOnly, "حقول فارغة"}));
        EXPECT_EQ(e.c("txtConfirmPW").text(), confirmation) << "nothing is emptied";
        EXPECT_TRUE(e.editing());
    }
}

TEST(AccountEditor, ANewAccountIsTheLastRowScrolledIntoViewAndSelectedWithTheTypedBoxesKept) {
    Editor e;
    e.addTyping("زينب", "pw", "pw");
    e.registry.optionChosen("acod1", "optORVEK");
    e.press("cmdSave");
    // The four default accounts use ids 1 to 4, so the new one gets 5 and lands in row 4, counted
    // from zero.
    EXPECT_THAT(e.store->writes, ElementsAre("Add 5 زينب pw Orvek"));
    Control& list = e.c("lvUsers");
    ASSERT_EQ(list.rows().size(), 5u);
    EXPECT_THAT(e.rowTexts(4), ElementsAre("زينب", "", "Orvek", "5"));
    EXPECT_EQ(list.selectedRow(), 4);
    EXPECT_EQ(list.rowToShow(), 4);
    EXPECT_EQ(e.name(), "زينب");
    // The typed password stays in the box after saving; choosing a row would put the placeholder
    // there instead.
    EXPECT_EQ(e.c("txtPassword").text(), "pw");
    EXPECT_FALSE(e.editing());
    EXPECT_EQ(e.visibleButtons(), kBrowsing);
}

TEST(AccountEditor, DeleteAsksWithTheRowsNameAndOnlyYesDeletes) {
    for (BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
        SCOPED_TRACE(answer == BoxAnswer::Yes ? "Yes" : "No");
        Editor e;
        e.chooseRow(2);
        // Queued before the press, since the question is answered while the click is being
        // handled.
        e.boxes.answers.push_back(answer);
        e.press("cmdDelete");
        EXPECT_THAT(e.boxes.shown, ElementsAre(Box{"Are you sure that you want to delete User 'BoYKT'?",
                                                   BoxStyle::YesNoQuestion, "Confirm Delete"}));
        if (answer == BoxAnswer::No) {
            EXPECT_THAT(e.store->writes, IsEmpty());
            EXPECT_THAT(e.listNames(), ElementsAre("ORVEK", "KesTRA", "BoYKT", "Orvek"));
            EXPECT_EQ(e.name(), "BoYKT");
        } else {
            // Rows count from zero and ids from one, so row 2 is deleted as id 3.
            EXPECT_THAT(e.store->writes, ElementsAre("Delete 3"));
            EXPECT_THAT(e.listNames(), ElementsAre("ORVEK", "KesTRA", "Orvek"));
            EXPECT_EQ(e.name(), "");
            EXPECT_EQ(e.c("txtPassword").text(), "");
            EXPECT_EQ(e.c("txtConfirmPW").text(), kPlaceholder) << "the confirmation box keeps its text";
        }
        EXPECT_FALSE(e.editing());
    }
}

TEST(AccountEditor, CancelRefillsFromTheSelectedRowOrKeepsTheBoxesWithoutOne) {
    {
        SCOPED_TRACE("a selected row");
        Editor e;
        // The choice is made before Add, so a row is still selected when Cancel looks for one to
        // refill from.
        e.chooseRow(3);
        e.addTyping("Zineb", "p", "p");
        e.press("cmdCancel");
        EXPECT_EQ(e.name(), "Orvek");
        EXPECT_EQ(e.c("txtPassword").text(), kPlaceholder);
        EXPECT_TRUE(e.c("optORVEK").value());
        EXPECT_FALSE(e.editing());
        EXPECT_EQ(e.visibleButtons(), kBrowsing);
    }
    {
        SCOPED_TRACE("an empty list");
        // With no row to refill from, Cancel must still leave editing mode, but the typed text
        // stays.
        Editor e(accountsNamed({}));
        e.addTyping("Zineb", "p", "p");
        e.press("cmdCancel");
        EXPECT_EQ(e.name(), "Zineb");
        EXPECT_EQ(e.c("txtPassword").text(), "p");
        EXPECT_FALSE(e.editing());
        EXPECT_EQ(e.visibleButtons(), kBrowsing);
        EXPECT_THAT(e.store->writes, IsEmpty());
    }
}

TEST(AccountEditor, WithoutAnAccountToWorkOnEditAndDeleteOnlyTellTheVisitor) {
    struct Case {
        const char* label;
        std::vector<UserRecord> accounts;
        const char* button;
        Box box;
    };
    // A row without a name is treated like an empty list when deleting. A row with a name but no
    // id gets its own message, because the id is what a write goes by.
    const Case cases[] = {
        {"Delete on an empty list", {}, "cmdDelete", {"Aucun utilisateur à supprimer.", BoxStyle::Warning, "Delete"}},
        {"Delete of a row without a name", {{"", "User", "9"}}, "cmdDelete",
         {"Aucun utilisateur à supprimer.", BoxStyle::Warning, "Delete"}},
        {"Edit on an empty list", {}, "cmdEdit", {"Aucun utilisateur à modifier.", BoxStyle::Warning, "Edit"}},
        {"Edit of a row without an id", {{"Ghost", "User", ""}}, "cmdEdit",
         {"Ce compte n'a pas d'identifiant: on ne peut pas le modifier.", BoxStyle::Warning, "Edit"}},
        {"Delete of a row without an id", {{"Ghost", "User", ""}}, "cmdDelete",
         {"Ce compte n'a pas d'identifiant: on ne peut pas le supprimer.", BoxStyle::Warning, "Delete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e(accountsNamed(c.accounts));
        e.boxes.shown.clear();  // the empty table's message at start
        e.press(c.button);
        EXPECT_THAT(e.boxes.shown, ElementsAre(c.box));
        EXPECT_FALSE(e.editing());
        EXPECT_EQ(e.visibleButtons(), kBrowsing);
        // Compared with the number given, which shows that a row with missing fields is still
        // listed and is not removed by the attempt.
        EXPECT_EQ(e.c("lvUsers").rows().size(), c.accounts.size());
        EXPECT_THAT(e.store->writes, IsEmpty());
    }
}

TEST(AccountEditor, AWriteTheDatabaseRefusesIsReportedAndChangesNeitherTheListNorTheMode) {
    struct Case {
        const char* label;
        std::function<void(Editor&)> act;
        bool editingAfter;
    };
    const Case cases[] = {
        {"Save of a new account", [](Editor& e) { e.addTyping("Zineb", "p", "p"); e.press("cmdSave"); }, true},
        {"Save of an edit",
         [](Editor& e) {
             e.chooseRow(1);
             e.press("cmdEdit");
             e.type("txtUsername", "X");
             e.press("cmdSave");
         },
         true},
        {"Delete", [](Editor& e) { e.chooseRow(3); e.press("cmdDelete"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e;
        // Set after the editor has started, so loading the accounts is not affected and only the
        // later writes fail.
        e.store->failWrites = true;
        c.act(e);
        // Must hold before back() is called. The last box is the one to check because Delete shows
        // its question before the error.
        ASSERT_FALSE(e.boxes.shown.empty());
        const Box& box = e.boxes.shown.back();
        EXPECT_EQ(box.style, BoxStyle::Error);
        EXPECT_THAT(box.text, ::testing::StartsWith("3: "));
        EXPECT_THAT(box.text, ::testing::HasSubstr(kFakePath));
        EXPECT_THAT(e.listNames(), ElementsAre("ORVEK", "KesTRA", "BoYKT", "Orvek"));
        // In the edit case the box already says X, so this shows that the row is updated only
        // after the store has accepted the write.
        EXPECT_THAT(e.rowTexts(1), ElementsAre("KesTRA", "", "User", "2"));
        // A failed save keeps the visitor in editing with the typed values, while a failed delete
        // stays in browsing, where it began.
        EXPECT_EQ(e.editing(), c.editingAfter);
        EXPECT_EQ(e.visibleButtons(), c.editingAfter ? kEditing : kBrowsing);
        EXPECT_FALSE(e.registry.ended());
    }
}
