#pragma once

#include <QWidget>

namespace ykt::platform {

// Tells the window manager which title-bar boxes and actions a bordered
// window has: the close box when `closeBox`, moving when `moveable`, and
// never minimising, maximising or resizing.
void limitTitleBar(QWidget& window, bool closeBox, bool moveable);

// Tells the window manager that `child` belongs to `opener`, which keeps it
// in front of its opener. Qt writes this only for dialogs, and only at show.
void keepInFrontOf(QWidget& child, QWidget& opener);

}  // namespace ykt::platform
