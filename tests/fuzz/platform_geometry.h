#pragma once

#include "form.h"
#include "trace.h"

namespace ykt::fuzz {

// Places a form's window and controls the way the desktop does, on the
// design's own display and on a large one, and its fonts: every pixel value
// must be the design value rounded, never one that overflowed on the way.
void checkPlatformGeometry(const Form& form, Trace& trace);

}  // namespace ykt::fuzz
