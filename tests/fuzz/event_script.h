#pragma once

#include <cstddef>
#include <cstdint>

namespace ykt::fuzz {

// Plays one fuzz input as a script of desktop events over every screen kind
// of the program and the core's test screens, checking the core's rules at
// every handler and after every event. A broken rule aborts with the steps
// that led to it.
//
// The script: one byte picks the first screen; then each event is one byte
// (its number modulo the count of events below) followed by its arguments.
// A screen argument is one byte: even picks among the visible screens, odd
// among all kinds. A place is one byte of mode and then: a control's byte and
// a spot of it (centre, corners, just outside); or two words inside the
// design's 1024x768 pixels in eighth pixels; or two bytes picking edge places;
// or two words of signed pixels far outside.
// Returns the number of events played.
int playEventScript(const std::uint8_t* data, std::size_t size);

}  // namespace ykt::fuzz
