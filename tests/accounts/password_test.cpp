// The stored form of passwords and the placeholder of the password boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include "password.h"

namespace ykt {
namespace {

using ::testing::StartsWith;

// The two hashes of one text differ, so a password can't be checked by comparing hashes; libsodium
// reads the salt and cost from the stored string and hashes the typed text again.
TEST(PasswordHash, IsASaltedArgon2idStringThatVerifiesOnlyTheTypedText) {
    const std::string typed = "kelma sirriya";
    const std::string first = hashPassword(typed), second = hashPassword(typed);
    EXPECT_THAT(first, StartsWith("$argon2id$"));
    EXPECT_NE(first, second) << "each hash draws a fresh salt";
    // sodium_init gives 1 when the library is already set up, so only a negative value is a
    // failure.
    ASSERT_GE(sodium_init(), 0);
    for (const std::string& stored : {first, second}) {
        EXPECT_EQ(crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()), 0);
        // A prefix of the typed text, five bytes long, must not pass.
        EXPECT_NE(crypto_pwhash_str_verify(stored.c_str(), "kelma", 5), 0);
    }
}

struct Boxes {
    std::string password, confirm;
    std::optional<std::string> toWrite;
};

class PasswordForUpdateTest : public ::testing::TestWithParam<Boxes> {};

TEST_P(PasswordForUpdateTest, WritesNothingOnlyWhenBothBoxesHoldThePlaceholder) {
    EXPECT_EQ(passwordForUpdate(GetParam().password, GetParam().confirm), GetParam().toWrite);
}

const std::string kPlaceholder(kPasswordPlaceholder);

// The placeholder counts only as a whole and in both boxes: with "x" added it is an ordinary
// password, and beside "other" the first box's text is written. Two empty boxes give an empty
// text, not nullopt.
INSTANTIATE_TEST_SUITE_P(Boxes, PasswordForUpdateTest,
                         ::testing::Values(Boxes{kPlaceholder, kPlaceholder, std::nullopt},
                                           Boxes{"neu", "neu", "neu"},
                                           Boxes{kPlaceholder + "x", kPlaceholder + "x", kPlaceholder + "x"},
                                           Boxes{kPlaceholder, "other", kPlaceholder},
                                           Boxes{"", "", ""}));

}  // namespace
}  // namespace ykt
