/*
 * Writes two window properties straight to the X server: the Motif hints for a window's title bar,
 * and the transient-for link from one window to another. Both functions do nothing without an X
 * connection, replace the property's earlier value, and flush at the end because xcb otherwise
 * keeps requests in its own buffer.
 */
#include "window_hints.h"

#include <array>
#include <cstdint>

#include "x11_window.h"

namespace ykt::platform {

namespace {

// The Motif window-manager hints, which openbox reads for the boxes it draws.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;
constexpr std::uint32_t kDecorMenu = 1u << 4;

}  // namespace

// With both flags set the functions word is 32 | 4 = 36, with neither it is 0; the decorations
// word is 2 | 8 | 16 = 26 in each case.
void limitTitleBar(QWidget& window, bool closeBox, bool moveable) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_atom_t hints = x11Atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> value = {kHintsFunctions | kHintsDecorations,
                                                (closeBox ? kFunctionClose : 0) | (moveable ? kFunctionMove : 0),
                                                kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    // The format is 32 bits, so the length counts the five items, not bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, x11Id(window), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

void keepInFrontOf(QWidget& child, QWidget& opener) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_window_t parent = x11Id(opener);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, x11Id(child), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                        32, 1, &parent);
    xcb_flush(connection);
}

}  // namespace ykt::platform
