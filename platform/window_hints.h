#pragma once

#include <QWidget>

namespace ykt::platform {

// Tells the window manager which title-bar boxes and actions a bordered
// window has: the close box when `closeBox`, moving when `moveable`, and
// never minimising, maximising or resizing.
void limitTitleBar(QWidget& window, bool closeBox, bool moveable);

}  // namespace ykt::platform
