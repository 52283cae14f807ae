#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace ykt {

// The number that a failure box shows before the error's text, one per kind
// of failure (the program has no system error numbers of its own).
enum class FailureKind : int {
    Program = 1,    // a fault of the program: a screen or control that does not exist
    Design = 2,     // a design that cannot be read
    Database = 3,   // the user database cannot be opened, read or written
    Component = 4,  // an outside component or the system failed
};

// An error whose thrower knows its kind, and so its number.
class NumberedError : public std::runtime_error {
public:
    NumberedError(FailureKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
    FailureKind kind() const { return kind_; }

private:
    FailureKind kind_;
};

// A numbered error gives its own kind; a logic error is the program's fault; any
// other error comes from an outside component or the system.
int failureNumber(const std::exception& error);
// The failure box's text: "number: text".
std::string failureText(const std::exception& error);

}  // namespace ykt
