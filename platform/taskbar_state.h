#pragma once

#include <QWidget>

namespace ykt::platform {

// Keeps a top-level window off the taskbar (the window manager's
// skip-taskbar state). Call it after the native window exists and before it
// is first shown. Does nothing off X11.
void keepOffTaskbar(QWidget& window);

}  // namespace ykt::platform
