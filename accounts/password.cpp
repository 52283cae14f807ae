#include "password.h"

#include <sodium.h>

#include <stdexcept>

namespace ykt {

namespace {

// libsodium's interactive settings: two passes over 64 MiB, well under half a
// second per Save on a desktop machine.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

}  // namespace

std::string hashPassword(std::string_view typed) {
    if (sodium_init() < 0) throw std::runtime_error("cannot start the password hashing library");
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(stored, typed.data(), typed.size(), kOpsLimit, kMemLimit) != 0)
        throw std::runtime_error("cannot hash the password: not enough memory");
    return stored;
}

std::optional<std::string> passwordForUpdate(const std::string& passwordBox, const std::string& confirmBox) {
    if (passwordBox == kPasswordPlaceholder && confirmBox == kPasswordPlaceholder) return std::nullopt;
    return passwordBox;
}

}  // namespace ykt
