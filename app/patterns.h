#pragma once


namespace ykt {

class Control;

// Hidden counter labels: a whole number kept as the caption's decimal digits,
// without blank, sign, separators or decimal part.
void writeNumber(Control& label, double value);
// Reads the caption as a decimal number; anything else reads as 0.
double readNumber(const Control& label);

// A timer chain hands over: the ticking timer disables itself, then enables the next.
void handOver(Control& self, Control& next);

}  // namespace ykt
