// Reading, numbering, adding, changing and deleting accounts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <limits>

#include "database_fixture.h"

namespace ykt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// False for Null, for a value that is no hash, such as a plain password, and for a text that
// doesn't match. The typed text goes in with its length, so a NUL inside it counts.
bool verifies(const std::optional<std::string>& stored, const std::string& typed) {
    return stored && sodium_init() >= 0 &&
           crypto_pwhash_str_verify(stored->c_str(), typed.data(), typed.size()) == 0;
}

// One account with a value in hash form and one with a plain value. The tests only compare
// kOrvek's value as text and never verify it against a password.
const StoredRow kOrvek{"1", "ORVEK", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaA", "Orvek"};
const StoredRow kKestra{"2", "KesTRA", "plain-kestra", "User"};

using UserStoreTest = UserDatabaseTest;

// Without rows there is no greatest id to count from, so the first number is 1.
TEST_F(UserStoreTest, EmptyTableListsNoAccountAndNumbersFromOne) {
    makeDatabase();
    EXPECT_THAT(connected().ReadUserRecords(), IsEmpty());
    EXPECT_EQ(store.NextUserId(), 1);
}

TEST_F(UserStoreTest, ListsEveryRowInStoredOrderWithoutItsPassword) {
    // The loose table is needed here: in kUsersTable the id is SQLite's rowid itself, so the rows
    // would come back as 1, 2, 7 and hide a wrong order.
    makeDatabase({{"7", "Zed", "plain-zed", "User"}, kKestra, kOrvek}, kLooseUsersTable);
    auto records = connected().ReadUserRecords();
    EXPECT_THAT(records, ElementsAre(UserRecord{"Zed", "User", "7"}, UserRecord{"KesTRA", "User", "2"},
                                     UserRecord{"ORVEK", "Orvek", "1"}));
}

// This too needs the loose table, because an INTEGER PRIMARY KEY turns a Null id into a generated
// number.
TEST_F(UserStoreTest, NullFieldsAreListedAsEmptyTexts) {
    makeDatabase({{std::nullopt, std::nullopt, std::nullopt, std::nullopt}, {"5", std::nullopt, "x", std::nullopt},
                  {std::nullopt, "NoId", "x", "User"}},
                 kLooseUsersTable);
    EXPECT_THAT(connected().ReadUserRecords(),
                ElementsAre(UserRecord{"", "", ""}, UserRecord{"", "", "5"}, UserRecord{"NoId", "User", ""}));
    // Null ids don't count: 5 is the greatest, so 6 follows.
    EXPECT_EQ(store.NextUserId(), 6);
}

// The next id is the greatest one in the table plus 1. With 1, 2 and 5 that is 6, so the gap at 3
// and 4 stays; once 5 is deleted the greatest is 2 and the next is 3, so no deleted id is
// remembered.
TEST_F(UserStoreTest, NextIdKeepsGapsAndGivesBackTheGreatestAfterItsDelete) {
    makeDatabase({{"1", "a", "x", "User"}, {"2", "b", "x", "User"}, {"5", "c", "x", "User"}});
    EXPECT_EQ(connected().NextUserId(), 6);
    store.DeleteUserRecord(5);
    EXPECT_EQ(store.NextUserId(), 3);
}

// The first row holds the largest 64-bit value less 1, so one id is left. Once that is used,
// adding 1 would overflow, and the store has to report an error instead of a number.
TEST_F(UserStoreTest, NoIdAfterTheLargestOneThereIsReportsAFullTableAndKeepsIt) {
    const StoredRow almost{"9223372036854775806", "a", "x", "User"};
    makeDatabase({almost});
    EXPECT_EQ(connected().NextUserId(), std::numeric_limits<std::int64_t>::max());
    const StoredRow last{"9223372036854775807", "b", "x", "User"};
    // Inserted through another connection, so the store must look at the table again and not count
    // on from its last answer.
    RawDatabase(dbPath).insert(last);
    try {
        store.NextUserId();
        ADD_FAILURE() << "an id after the largest one";
    } catch (const UserDatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("the table is full"));
        EXPECT_THAT(e.what(), HasSubstr(dbPath));
    }
    EXPECT_THAT(stored(), ElementsAre(almost, last));
}

TEST_F(UserStoreTest, AddStoresTheRowWithTheTypedPasswordHashed) {
    makeDatabase({kOrvek});
    const std::string typed = "un mot de passe tout à fait secret";
    connected().AddUserRecord(2, "Salma", typed, "User");

    auto rows = stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], kOrvek);
    EXPECT_EQ(rows[1].id, "2");
    EXPECT_EQ(rows[1].username, "Salma");
    EXPECT_EQ(rows[1].userType, "User");
    EXPECT_THAT(*rows[1].password, StartsWith("$argon2id$"));
    EXPECT_TRUE(verifies(rows[1].password, typed));
    // A space at the end is part of the password; nothing is trimmed.
    EXPECT_FALSE(verifies(rows[1].password, typed + " "));
    // Searching the whole file also covers bytes outside the current rows, which a query would not
    // show.
    EXPECT_THAT(fileBytes(dbPath), Not(HasSubstr(typed)));
    EXPECT_THAT(store.ReadUserRecords(),
                ElementsAre(UserRecord{"ORVEK", "Orvek", "1"}, UserRecord{"Salma", "User", "2"}));
}

// The id alone tells accounts apart; names may repeat.
TEST_F(UserStoreTest, AddOfAnExistingNameStoresASecondAccount) {
    makeDatabase({kKestra});
    connected().AddUserRecord(3, "KesTRA", "pw", "User");
    EXPECT_THAT(store.ReadUserRecords(),
                ElementsAre(UserRecord{"KesTRA", "User", "2"}, UserRecord{"KesTRA", "User", "3"}));
}

// The primary key of kUsersTable refuses the second 2, and the row that holds it must not be
// overwritten.
TEST_F(UserStoreTest, AddUnderAnIdInUseFailsAndChangesNothing) {
    makeDatabase({kKestra});
    EXPECT_THROW(connected().AddUserRecord(2, "Other", "pw", "User"), UserDatabaseError);
    EXPECT_THAT(stored(), ElementsAre(kKestra));
}

// Editing without a new password leaves the stored value as it is, hashed or plain.
class UpdateKeepingPasswordTest : public UserDatabaseTest, public ::testing::WithParamInterface<StoredRow> {};

// The second row shows that the update is limited to the given id.
TEST_P(UpdateKeepingPasswordTest, RewritesNameAndTypeOnly) {
    const StoredRow before = GetParam();
    makeDatabase({before, {"9", "other", "x", "User"}});
    connected().UpdateUserRecord(std::stoll(*before.id), "Renamed", std::nullopt, "Orvek");
    EXPECT_THAT(stored(), ElementsAre(StoredRow{before.id, "Renamed", before.password, "Orvek"},
                                      StoredRow{"9", "other", "x", "User"}));
}

INSTANTIATE_TEST_SUITE_P(HashedAndPlain, UpdateKeepingPasswordTest, ::testing::Values(kOrvek, kKestra));

TEST_F(UserStoreTest, UpdateWithAPasswordReplacesAPlainValueByItsHash) {
    makeDatabase({kKestra});
    connected().UpdateUserRecord(2, "KesTRA", "nouveau", "User");
    auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "2");
    EXPECT_THAT(*rows[0].password, StartsWith("$argon2id$"));
    EXPECT_TRUE(verifies(rows[0].password, "nouveau"));
}

// The ids 10, 11 and 21 all contain the digit 1, so a query that compared ids as pieces of text
// would hit them along with row 1.
TEST_F(UserStoreTest, OneAccountQueryTouchesOnlyThatIdsRow) {
    const std::vector<StoredRow> rows = {
        {"1", "one", "p1", "User"}, {"10", "ten", "p10", "User"}, {"11", "eleven", "p11", "User"},
        {"21", "twenty-one", "p21", "User"}};
    makeDatabase(rows);
    connected().UpdateUserRecord(1, "uno", std::nullopt, "Orvek");
    EXPECT_THAT(stored(), ElementsAre(StoredRow{"1", "uno", "p1", "Orvek"}, rows[1], rows[2], rows[3]));
    store.DeleteUserRecord(1);
    EXPECT_THAT(stored(), ElementsAre(rows[1], rows[2], rows[3]));
}

// To SQLite, an UPDATE or DELETE that matches no row is a success, so the store has to notice by
// itself that nothing changed.
TEST_F(UserStoreTest, UpdateOrDeleteOfAMissingIdFailsAndChangesNothing) {
    makeDatabase({kOrvek, kKestra});
    EXPECT_THROW(connected().UpdateUserRecord(3, "x", "pw", "User"), UserDatabaseError);
    EXPECT_THROW(store.DeleteUserRecord(3), UserDatabaseError);
    EXPECT_THAT(stored(), ElementsAre(kOrvek, kKestra));
}

// connected() has already connected once, so this is the second time. The write and the read after
// it show that the earlier connection holds no lock against the new one.
TEST_F(UserStoreTest, ConnectingAgainReplacesTheEarlierConnection) {
    makeDatabase({kKestra});
    connected().ConnectToDB();
    store.AddUserRecord(3, "again", "pw", "User");
    EXPECT_EQ(store.ReadUserRecords().size(), 2u);
}

// Names and passwords of every kind reach the table exactly, as values only.
struct TypedText {
    const char* label;
    std::string text;
};

void PrintTo(const TypedText& t, std::ostream* os) { *os << t.label; }

// size() counts bytes: one piece has five characters of 1, 2, 1, 2 and 4 bytes, so the loop ends
// after 1000 rounds at exactly 10000 bytes.
std::string longText() {
    std::string text;
    while (text.size() < 10000) text += "aé ب😀";
    return text;
}

class TypedTextTest : public UserDatabaseTest, public ::testing::WithParamInterface<TypedText> {};

// The text passes through both writes: as name and password of a new row 3, and as the new name of
// row 2, whose password must stay. Row 1 is the one that must not change.
TEST_P(TypedTextTest, IsStoredAndListedExactlyAndChangesNoOtherRow) {
    const std::string& text = GetParam().text;
    makeDatabase({kOrvek, kKestra});
    connected().AddUserRecord(3, text, text, "User");
    store.UpdateUserRecord(2, text, std::nullopt, "User");

    auto rows = stored();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], kOrvek);
    EXPECT_EQ(rows[1], (StoredRow{"2", text, kKestra.password, "User"}));
    EXPECT_EQ(rows[2].username, text);
    EXPECT_TRUE(verifies(rows[2].password, text));
    EXPECT_THAT(store.ReadUserRecords(), ElementsAre(UserRecord{"ORVEK", "Orvek", "1"}, UserRecord{text, "User", "2"},
                                                     UserRecord{text, "User", "3"}));
}

// The quotes and the semicolon would alter a statement they were pasted into, and % and _ would
// match other names in a LIKE. EmbeddedNul gives its length of 3, since the literal alone would
// end at the NUL and leave just "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextTest,
    ::testing::Values(TypedText{"QuoteInjection", "x' OR '1'='1"},
                      TypedText{"DropTable", "'; DROP TABLE tblUsers; --"},
                      TypedText{"LikeWildcards", "%_%"}, TypedText{"Arabic", "مستعمل جديد"},
                      TypedText{"Emoji", "🌍🚀👩‍👩‍👧"}, TypedText{"EmbeddedNul", std::string("a\0b", 3)},
                      TypedText{"TenThousandCharacters", longText()}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace ykt::test
