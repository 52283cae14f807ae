// Every write is in the one database file when its call returns.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "database_fixture.h"

namespace ykt::test {
namespace {

namespace fs = std::filesystem;

// Bytes 18 and 19 of an SQLite file: 1 for the rollback journal, 2 for WAL.
int fileFormatVersion(const std::string& path) { return static_cast<unsigned char>(fileBytes(path).at(18)); }

TEST_F(UserDatabaseTest, ConnectionUsesTheRollbackJournalWithFullSync) {
    makeDatabase();
    auto settings = connected().journalSettings();
    EXPECT_EQ(settings.journalMode, "delete");
    EXPECT_EQ(settings.synchronous, 2);
}

TEST_F(UserDatabaseTest, DatabaseLeftInWalModeIsTurnedBackIntoOneFile) {
    makeDatabase({{"1", "ORVEK", "x", "Orvek"}});
    RawDatabase(dbPath).exec("PRAGMA journal_mode=WAL");
    ASSERT_EQ(fileFormatVersion(dbPath), 2);

    connected().AddUserRecord(2, "KesTRA", "pw", "User");
    EXPECT_EQ(store.journalSettings().journalMode, "delete");
    EXPECT_EQ(fileFormatVersion(dbPath), 1);
    EXPECT_FALSE(fs::exists(dbPath + "-wal"));
    EXPECT_FALSE(fs::exists(dbPath + "-journal"));
    EXPECT_EQ(stored().size(), 2u);
}

}  // namespace
}  // namespace ykt::test
