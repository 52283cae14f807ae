// The seeded database the build writes into the application folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "database_fixture.h"

namespace ykt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace fs = std::filesystem;

// The result is 0 only if the shell could run the tool and the tool itself ended with 0. The inner
// quotes keep a folder with spaces as one argument; error output stays visible in the test log.
int runSeeder(const std::string& folder) {
    return std::system(("\"" YKT_SEED_DATABASE_TOOL "\" \"" + folder + "\" > /dev/null").c_str());
}

using SeededDatabaseTest = UserDatabaseTest;

TEST_F(SeededDatabaseTest, HoldsTheBuiltInAccountsUnderRandomHashedPasswords) {
    ASSERT_EQ(runSeeder(folder.path()), 0);
    EXPECT_THAT(connected().ReadUserRecords(),
                ElementsAre(UserRecord{"ORVEK", "Orvek", "1"}, UserRecord{"KesTRA", "User", "2"},
                            UserRecord{"BoYKT", "User", "3"}, UserRecord{"Orvek", "Orvek", "4"}));
    // The set drops duplicates, so four entries at the end mean that no two rows store the same
    // string.
    std::set<std::string> passwords;
    for (const StoredRow& row : stored()) {
        ASSERT_TRUE(row.password);
        EXPECT_THAT(*row.password, StartsWith("$argon2id$"));
        passwords.insert(*row.password);
    }
    EXPECT_EQ(passwords.size(), 4u);
    // A journal or temporary file left beside the database would be listed as a second entry.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename());
    EXPECT_THAT(left, ElementsAre("Database.mdb")) << "nothing of the seeding is left behind";
}

TEST_F(SeededDatabaseTest, SeedingTwiceDrawsOtherPasswords) {
    TempFolder other;
    ASSERT_EQ(runSeeder(folder.path()), 0);
    ASSERT_EQ(runSeeder(other.path()), 0);
    EXPECT_NE(stored()[0].password, RawDatabase(other.file("Database.mdb")).rows()[0].password);
}

// The parameter is the content of the file before the seeding; an empty one selects a real
// database with one account instead.
class ExistingDatabaseTest : public UserDatabaseTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ExistingDatabaseTest, IsNeverReplaced) {
    if (GetParam().empty()) {
        makeDatabase({{"9", "mine", "plain", "User"}});
    } else {
        std::ofstream(dbPath) << GetParam();
    }
    // Bytes are compared, not rows, since one of the files has no table to read. The seeder must
    // still end with 0: finding a file there is no failure.
    const std::string before = fileBytes(dbPath);
    ASSERT_EQ(runSeeder(folder.path()), 0);
    EXPECT_EQ(fileBytes(dbPath), before);
}

INSTANTIATE_TEST_SUITE_P(Files, ExistingDatabaseTest, ::testing::Values(std::string(), std::string("not a database")));

}  // namespace
}  // namespace ykt::test
