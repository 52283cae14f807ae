#pragma once

// The stacking of a form's controls, for the real widgets that sit among the
// painted ones: a painted control that lies above a widget must still be seen
// and take the pointer there.

#include <QRegion>
#include <functional>

#include "form.h"
#include "window_mapping.h"

namespace ykt::platform {

// True when `a` lies above `b`: of two siblings the first listed, and a
// control above its own container.
bool stacksAbove(const Form& form, const Control& a, const Control& b);

// The part of a widget's place (window pixels) that it shows: its rectangle,
// cut to the client areas of its containers, less every shown painted
// control that lies above it. `isWidget` tells the controls that are real
// widgets (they are not painted).
QRegion uncoveredPart(const Form& form, const Control& widget, const WindowMapping& mapping,
                      const std::function<bool(const Control&)>& isWidget);

}  // namespace ykt::platform
