#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ykt {

// The stored form of a typed password: libsodium's Argon2id string, which
// carries the "$argon2id$" marker, the cost settings, a fresh random salt and
// the hash. Throws std::runtime_error when the hash cannot be computed.
std::string hashPassword(std::string_view typed);

// What both password boxes hold for a listed account, shown masked: a fixed
// text of private-use characters that no keyboard types.
inline constexpr std::string_view kPasswordPlaceholder =
    "\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80";

// The password to write when an edited account is saved: none when both boxes
// still hold the placeholder (the stored password stays), else the password
// box's text.
std::optional<std::string> passwordForUpdate(const std::string& passwordBox, const std::string& confirmBox);

}  // namespace ykt
