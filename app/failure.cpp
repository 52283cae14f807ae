/*
 * Sorts an error by its run-time type into the number that a failure box shows.
 */
#include "failure.h"

namespace ykt {

int failureNumber(const std::exception& error) {
    FailureKind kind = FailureKind::Component;
    if (const auto* known = dynamic_cast<const NumberedError*>(&error)) {
        kind = known->kind();
    } else if (dynamic_cast<const std::logic_error*>(&error)) {
        // For example std::out_of_range, which a container's at() throws, gives 1.
        kind = FailureKind::Program;
    }
    return static_cast<int>(kind);
}

std::string failureText(const std::exception& error) { return std::to_string(failureNumber(error)) + ": " + error.what(); }

}  // namespace ykt
