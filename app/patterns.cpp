/*
 * Keeps numbers in label captions and passes a timer chain from one control to the next.
 */
#include "patterns.h"

#include <charconv>
#include <cmath>
#include <string>

#include "control.h"

namespace ykt {

void writeNumber(Control& label, double value) {
    char digits[32];
    // Truncation goes toward zero: 3.9 is written as 3.
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, std::trunc(value), std::chars_format::fixed, 0);
    label.setCaption(ec == std::errc() ? std::string(digits, end) : std::string("0"));
}

double readNumber(const Control& label) {
    const std::string& text = label.caption();
    double value = 0;
    // from_chars skips no leading blank, so " 5" reads as 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() ? value : 0;
}

void handOver(Control& self, Control& next) {
    self.setEnabled(false);
    next.setEnabled(true);
}

}  // namespace ykt
