// The start-up screen over a real database file, registered as the program
// registers it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "database_fixture.h"
#include "password.h"
#include "program.h"
#include "startup_program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

// A temporary application folder with the program's designs and a database
// file made by the test.
struct ProgramFolder : TempFolder {
    // Only the designs are copied. The database file does not exist until a test makes one, which
    // the missing-file case relies on.
    ProgramFolder() {
        fs::copy(std::string(YKT_STARTUP_APP_DIR) + "/designs", file("designs"), fs::copy_options::recursive);
    }
    // Call this before building a WholeProgram, which reads the accounts as it starts.
    void makeDatabase(const std::vector<StoredRow>& rows) {
        RawDatabase db(database);
        db.exec(kUsersTable);
        for (const StoredRow& r : rows) db.insert(r);
    }
    // Reads the file through a connection of its own, so tests see what was really written and not
    // what the program's list shows.
    std::vector<StoredRow> stored() { return RawDatabase(database).rows(); }
    // The base class is constructed before this member, so the folder already exists when the path
    // is formed.
    std::string database = file("Database.mdb");
};

// The whole program as it starts: every screen kind registered, the first
// window chosen, the start-up cover clicked away when the window is there.
struct WholeProgram : Harness {
    explicit WholeProgram(const ProgramFolder& folder) : Harness(folder.path()) {
        registerScreens(registry);
        registry.start(firstScreen(registry));
        // When the accounts cannot be read, the program has already ended and there is no cover to
        // click.
        if (!registry.ended()) clickOn("acod1", "Picture2");
    }
    Control& c(std::string_view control) { return registry.ctl("acod1", control); }
    void type(std::string_view box, const std::string& text) { registry.textTyped("acod1", box, text); }
    void press(const char* button) { clickOn("acod1", button); }
    std::vector<std::string> listNames() {
        std::vector<std::string> out;
        for (const ListRow& row : c("lvUsers").rows()) out.push_back(row.text);
        return out;
    }
};

// The fields are id, name, password and account type. One row holds a plain password and the next
// one an argon2id string, so edits can be checked against both kinds.
const StoredRow kPlainRow{"1", "ORVEK", "plain-pw", "Orvek"};
const StoredRow kHashedRow{"2", "KesTRA", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA", "User"};
const StoredRow kUserRow{"3", "Zineb", "plain", "User"};

}  // namespace

TEST(StartupDatabase, ADatabaseThatCannotBeOpenedOrReadIsReportedWithItsPathAndEndsTheProgram) {
    struct Case {
        const char* label;
        std::function<void(ProgramFolder&)> make;
    };
    const Case cases[] = {
        {"missing file", [](ProgramFolder&) {}},
        {"no table", [](ProgramFolder& f) { RawDatabase(f.database).exec("CREATE TABLE other (x)"); }},
        {"not a database", [](ProgramFolder& f) { std::ofstream(f.database) << "this is no database file at all"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ProgramFolder folder;
        // The folder is prepared first because the program opens the database in its constructor.
        c.make(folder);
        WholeProgram p(folder);
        // Asserted rather than expected, because the following lines index the first box.
        ASSERT_EQ(p.boxes.shown.size(), 1u);
        EXPECT_EQ(p.boxes.shown[0].style, BoxStyle::Error);
        EXPECT_EQ(p.boxes.shown[0].title, "");
        EXPECT_THAT(p.boxes.shown[0].text, StartsWith("3: "));
        EXPECT_THAT(p.boxes.shown[0].text, HasSubstr(folder.database));
        EXPECT_TRUE(p.registry.ended());
        EXPECT_NE(p.registry.exitCode(), 0);
        EXPECT_THAT(p.host.log, Not(::testing::Contains("show acod1"))) << "the window never shows";
    }
}

TEST(StartupDatabase, TheProgramStartsOnTheStartUpScreenAndRoutesAListedNameToTheRealMenu) {
    ProgramFolder folder;
    folder.makeDatabase({kPlainRow, kHashedRow, kUserRow});
    WholeProgram p(folder);
    EXPECT_THAT(p.listNames(), ElementsAre("ORVEK", "KesTRA", "Zineb"));
    EXPECT_EQ(p.c("txtPassword").text(), std::string(kPasswordPlaceholder)) << "no stored value reaches a box";
    // Row 2 counts from zero and is Zineb, the one row here whose name is that of an ordinary
    // user.
    p.registry.itemClicked("acod1", "lvUsers", 2);
    p.move("acod1", kListX, kListY);
    p.click("acod1", kOkX, kOkY);
    EXPECT_EQ(p.registry.visibleScreens().back(), "aindex");
    EXPECT_EQ(p.registry.ctl("aindex", "Image2x").caption(), "Zineb");
}

TEST(StartupDatabase, AnEditWithoutRetypingKeepsTheStoredPasswordAndARetypedOneIsStoredHashed) {
    ProgramFolder folder;
    folder.makeDatabase({kPlainRow, kHashedRow});
    WholeProgram p(folder);
    // No row is chosen first, so this edits the row that is selected at start, the first one.
    p.press("cmdEdit");
    p.type("txtUsername", "ORVEK2");
    p.press("cmdSave");
    // The plain password must come back unchanged: saving a new name neither clears it nor hashes
    // it.
    EXPECT_THAT(folder.stored(), ElementsAre(StoredRow{"1", "ORVEK2", "plain-pw", "Orvek"}, kHashedRow));

    p.registry.itemClicked("acod1", "lvUsers", 1);
    p.press("cmdEdit");
    p.type("txtPassword", "n3w pass");
    p.type("txtConfirmPW", "n3w pass");
    p.press("cmdSave");
    const StoredRow edited = folder.stored().at(1);
    EXPECT_EQ(edited.id, "2");
    EXPECT_EQ(edited.username, "KesTRA");
    // The password field can be empty of a value, so this has to hold before it is dereferenced
    // below.
    ASSERT_TRUE(edited.password);
    EXPECT_THAT(*edited.password, AllOf(StartsWith("$argon2id$"), Not(HasSubstr("n3w pass"))));
    EXPECT_NE(edited.password, kHashedRow.password);
    // Searches the raw bytes of the file, which would also reveal the typed password outside the
    // row itself.
    EXPECT_THAT(fileBytes(folder.database), Not(HasSubstr("n3w pass")));
}

// Whatever a visitor types is a value: it is stored and listed exactly and
// never changes what a query does.
TEST(StartupDatabase, NamesAndPasswordsOfAnyLengthAndScriptAreStoredAndListedExactly) {
    // The entries cover quotes and statement separators, Arabic script, text of thousands of bytes
    // with an emoji, and LIKE wildcards. The last one is deleted again, to show that its wildcards
    // select no other row.
    const std::vector<std::pair<std::string, std::string>> typed = {
        {"Robert'); DROP TABLE tblUsers;--", "' OR '1'='1"},
        {"مستعمل جديد", "كلمة السر"},
        {std::string(3000, 'x') + "é", "🙂 " + std::string(500, 'p')},
        {"2' OR UserID LIKE '%", "%"},
    };
    ProgramFolder folder;
    folder.makeDatabase({kPlainRow});
    {
        // The program lives only in this block, so it is gone before the file is read and a second
        // program is started.
        WholeProgram p(folder);
        for (const auto& [name, password] : typed) {
            p.press("cmdAdd");
            p.type("txtUsername", name);
            p.type("txtPassword", password);
            p.type("txtConfirmPW", password);
            p.press("cmdSave");
        }
        // The message is evaluated only on failure, when the list is not empty, so front() is
        // valid there.
        ASSERT_TRUE(p.boxes.shown.empty()) << p.boxes.shown.front().text;
        // One original row and four added ones make index 4 the last entry of the typed list.
        p.registry.itemClicked("acod1", "lvUsers", 4);
        // The answer must be queued before the press, because the question is asked and answered
        // within it.
        p.boxes.answers.push_back(BoxAnswer::Yes);
        p.press("cmdDelete");
    }
    const std::vector<StoredRow> rows = folder.stored();
    ASSERT_EQ(rows.size(), 4u) << "only the chosen row went";
    EXPECT_EQ(rows[0], kPlainRow);
    // Stops before the last entry, which was deleted. Row 0 is the original with id 1, so entry i
    // sits in row i + 1 under id i + 2.
    for (std::size_t i = 0; i + 1 < typed.size(); ++i) {
        EXPECT_EQ(rows[i + 1].id, std::to_string(i + 2));
        EXPECT_EQ(rows[i + 1].username, typed[i].first);
        EXPECT_THAT(*rows[i + 1].password, StartsWith("$argon2id$"));
    }
    WholeProgram again(folder);
    EXPECT_THAT(again.listNames(), ElementsAre("ORVEK", typed[0].first, typed[1].first, typed[2].first));
}

TEST(StartupDatabase, AReadOnlyDatabaseRefusesTheWriteAndTheEditorStaysAsItWas) {
    ProgramFolder folder;
    folder.makeDatabase({kPlainRow, kHashedRow, kUserRow});
    // The permissions are removed before the program starts, so that its connection is made to a
    // file it may only read.
    fs::permissions(folder.database, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::unique_ptr<WholeProgram> p;
    {
        // File permissions do not bind a superuser, so the database is opened under an ordinary
        // user's rights. The change is limited to this block; the program is held by a pointer so
        // that it outlives it.
        AsOrdinaryUser ordinary;
        if (!ordinary.inEffect()) GTEST_SKIP() << "cannot check file access as an ordinary user";
        p = std::make_unique<WholeProgram>(folder);
    }
    ASSERT_FALSE(p->registry.ended());
    p->press("cmdAdd");
    p->type("txtUsername", "Zineb");
    p->type("txtPassword", "p");
    p->type("txtConfirmPW", "p");
    p->press("cmdSave");
    ASSERT_EQ(p->boxes.shown.size(), 1u);
    EXPECT_EQ(p->boxes.shown[0].style, BoxStyle::Error);
    EXPECT_THAT(p->boxes.shown[0].text, AllOf(HasSubstr("readonly"), HasSubstr(folder.database)));
    EXPECT_THAT(p->listNames(), ElementsAre("ORVEK", "KesTRA", "Zineb"));
    EXPECT_TRUE(p->c("cmdSave").visible() && p->c("txtUsername").enabled()) << "still editing";

    p->press("cmdCancel");
    p->registry.itemClicked("acod1", "lvUsers", 2);
    // No answer is queued, yet the refused write follows the question, so an unscripted question
    // counts as Yes.
    p->press("cmdDelete");
    // One box remains from the refused save, and this press adds two.
    EXPECT_EQ(p->boxes.shown.size(), 3u) << "the question, then the refusal";
    EXPECT_THAT(p->listNames(), ElementsAre("ORVEK", "KesTRA", "Zineb"));
    EXPECT_EQ(p->c("txtUsername").text(), "Zineb") << "the boxes are not emptied";
    // The file is compared as well as the list, since a partial write would not show on the
    // screen.
    EXPECT_THAT(folder.stored(), ElementsAre(kPlainRow, kHashedRow, kUserRow));
    EXPECT_FALSE(p->registry.ended());
}
