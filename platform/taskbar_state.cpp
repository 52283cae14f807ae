#include "taskbar_state.h"

#include "x11_window.h"

namespace ykt::platform {

// Qt merges the states it manages into the _NET_WM_STATE already on an
// unmapped window, so the skip-taskbar state set here survives the show.
void keepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_atom_t state = x11Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = x11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, x11Id(window), state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

}  // namespace ykt::platform
