#pragma once

#include <QWidget>
#include <xcb/xcb.h>

namespace ykt::platform {

// The X connection of the program's windows; null on any other platform.
xcb_connection_t* x11Connection();
// An X atom by name; XCB_ATOM_NONE when the server gives none.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);
inline xcb_window_t x11Id(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

}  // namespace ykt::platform
