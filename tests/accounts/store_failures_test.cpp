// A database that cannot be opened, read or written: a clear error naming the
// file, and the table as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "database_fixture.h"

namespace ykt::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

// Adding leaves both rows alone, while updating and deleting aim at kRow2, so kRow1 also shows
// whether a write strayed.
const StoredRow kRow1{"1", "ORVEK", "plain", "Orvek"};
const StoredRow kRow2{"2", "KesTRA", "plain", "User"};

// Runs the call and gives the error it threw.
std::optional<UserDatabaseError> errorOf(const std::function<void()>& call) {
    // Only the store's own error type is caught; another exception leaves this function and fails
    // the test. An empty result means that the call succeeded, so callers assert on it before they
    // look inside.
    try {
        call();
    } catch (const UserDatabaseError& e) {
        return e;
    }
    return std::nullopt;
}

// prepare puts the path into the failing state, and reason is a part of the message expected for
// it. The label becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct StartFailure {
    const char* label;
    std::function<void(const std::string& dbPath)> prepare;
    const char* reason;
};

// GoogleTest finds this overload through the type's namespace and prints the label instead of the
// struct's raw bytes.
void PrintTo(const StartFailure& f, std::ostream* os) { *os << f.label; }

// The fields are the columns that remain. SQLite accepts them without a type.
void tableWithout(const std::string& dbPath, const std::string& fields) {
    RawDatabase(dbPath).exec("CREATE TABLE tblUsers (" + fields + ")");
}

class StartFailureTest : public UserDatabaseTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailureTest, ConnectFailsWithTheReasonAndThePath) {
    GetParam().prepare(dbPath);
    // Taken after prepare, because MissingFile leaves nothing at the path while the other cases
    // do.
    const bool existed = fs::exists(dbPath);
    auto error = errorOf([&] { store.ConnectToDB(); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), AllOf(HasSubstr(GetParam().reason), HasSubstr(dbPath)));
    EXPECT_EQ(error->path(), dbPath);
    EXPECT_EQ(fs::exists(dbPath), existed) << "opening must not create the file";
    // A failed connect must not leave a half-usable connection behind: the next read has to fail
    // too.
    EXPECT_THROW(store.ReadUserRecords(), UserDatabaseError);
}

// SQLite opens a file of zero length as an empty database, so EmptyFile fails only at the missing
// table. The last four cases each leave out one column and must fail while connecting, not at the
// first query that needs it. std::ofstream{p} needs its braces: with parentheses the statement
// would declare a variable p.
INSTANTIATE_TEST_SUITE_P(
    Files, StartFailureTest,
    ::testing::Values(
        StartFailure{"MissingFile", [](const std::string&) {}, "the file does not exist"},
        StartFailure{"TextFile",
                     [](const std::string& p) { std::ofstream(p) << "Provider=Microsoft.Jet.OLEDB.4.0;\n"; },
                     "file is not a database"},
        StartFailure{"Folder", [](const std::string& p) { fs::create_directory(p); }, "unable to open"},
        StartFailure{"EmptyFile", [](const std::string& p) { std::ofstream{p}; }, "no such table: tblUsers"},
        StartFailure{"OtherTable", [](const std::string& p) { RawDatabase(p).exec("CREATE TABLE users (id)"); },
                     "no such table: tblUsers"},
        StartFailure{"NoUserID", [](const std::string& p) { tableWithout(p, "Username, Password, UserType"); },
                     "no such column: UserID"},
        StartFailure{"NoUsername", [](const std::string& p) { tableWithout(p, "UserID, Password, UserType"); },
                     "no such column: Username"},
        StartFailure{"NoPassword", [](const std::string& p) { tableWithout(p, "UserID, Username, UserType"); },
                     "no such column: Password"},
        StartFailure{"NoUserType", [](const std::string& p) { tableWithout(p, "UserID, Username, Password"); },
                     "no such column: UserType"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(UserDatabaseTest, ConnectToAFileAnotherProgramHoldsLockedFailsAfterWaiting) {
    makeDatabase({kRow1});
    RawDatabase other(dbPath);
    // In rollback-journal mode an exclusive transaction keeps readers out as well, so even the
    // connect's reading is refused. The lock lasts until other is destroyed, far beyond the
    // store's wait of 200 ms.
    other.exec("BEGIN EXCLUSIVE");
    auto error = errorOf([&] { store.ConnectToDB(); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), AllOf(HasSubstr("locked by another program"), HasSubstr(dbPath)));
}

TEST_F(UserDatabaseTest, ConnectToAnUnreadableFileFails) {
    makeDatabase({kRow1});
    fs::permissions(dbPath, fs::perms::none);
    // The switch comes after the change of permissions, which a root run could no longer make
    // under the other user id.
    AsOrdinaryUser ordinary;
    if (!ordinary.inEffect()) GTEST_SKIP() << "cannot check file access as an ordinary user";
    auto error = errorOf([&] { store.ConnectToDB(); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), AllOf(HasSubstr("unable to open"), HasSubstr(dbPath)));
}

// Each write of the store, on a table that holds kRow1 and kRow2.
struct Write {
    const char* label;
    std::function<void(UserStore&)> run;
};

void PrintTo(const Write& w, std::ostream* os) { *os << w.label; }

// Id 3 is free and id 2 exists, so each of these succeeds on an unhindered table, and a failure in
// the tests below comes from the obstacle they set up.
const Write kWrites[] = {
    {"Add", [](UserStore& s) { s.AddUserRecord(3, "new", "pw", "User"); }},
    {"UpdateWithPassword", [](UserStore& s) { s.UpdateUserRecord(2, "renamed", "pw", "Orvek"); }},
    {"UpdateKeepingPassword", [](UserStore& s) { s.UpdateUserRecord(2, "renamed", std::nullopt, "Orvek"); }},
    {"Delete", [](UserStore& s) { s.DeleteUserRecord(2); }},
};

class FailedWriteTest : public UserDatabaseTest, public ::testing::WithParamInterface<Write> {
protected:
    // Only creates the file. Each test connects by itself, since one needs the permissions changed
    // before that and the other needs the lock taken after it.
    void SetUp() override { makeDatabase({kRow1, kRow2}); }
};

TEST_P(FailedWriteTest, ReadOnlyFileFailsWithAClearMessageAndKeepsTheTable) {
    fs::permissions(dbPath, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        // The access an open file has is settled when it is opened. Connecting as an ordinary user
        // therefore gives a read-only connection that stays so after the block, when a root run
        // has its rights back.
        AsOrdinaryUser ordinary;
        if (!ordinary.inEffect()) GTEST_SKIP() << "cannot check file access as an ordinary user";
        store.ConnectToDB();
    }
    EXPECT_EQ(store.ReadUserRecords().size(), 2u);
    auto error = errorOf([&] { GetParam().run(store); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), AllOf(HasSubstr("readonly database"), HasSubstr(dbPath)));
    // stored() asks for write access too, but SQLite falls back to reading when the file is
    // write-protected.
    EXPECT_THAT(stored(), ElementsAre(kRow1, kRow2));
}

TEST_P(FailedWriteTest, FileAnotherProgramIsWritingFailsAfterWaitingAndKeepsTheTable) {
    // Connecting before the lock is taken places the failure in the write itself.
    connected();
    RawDatabase other(dbPath);
    // An immediate transaction takes the write lock at once, without waiting for a first change.
    other.exec("BEGIN IMMEDIATE");
    auto error = errorOf([&] { GetParam().run(store); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), AllOf(HasSubstr("locked by another program"), HasSubstr(dbPath)));
    // Gives up the lock, so that the same write can succeed at the end of the test.
    other.exec("ROLLBACK");
    EXPECT_THAT(stored(), ElementsAre(kRow1, kRow2));
    // The store works on once the other program is done.
    GetParam().run(store);
}

INSTANTIATE_TEST_SUITE_P(Writes, FailedWriteTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.label); });

// The database is valid, so the missing connection is the only reason to fail; no call may connect
// on its own.
TEST_F(UserDatabaseTest, EveryCallBeforeConnectingFails) {
    makeDatabase({kRow1});
    EXPECT_THROW(store.ReadUserRecords(), UserDatabaseError);
    EXPECT_THROW(store.NextUserId(), UserDatabaseError);
    for (const Write& w : kWrites) EXPECT_THROW(w.run(store), UserDatabaseError) << w.label;
}

}  // namespace
}  // namespace ykt::test
