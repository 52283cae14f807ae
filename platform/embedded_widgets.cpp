/*
 * Keeps one maker per control kind in a table shared by the whole process, filled by registration
 * and searched when a control needs its widget.
 */
#include "embedded_widgets.h"

#include <map>

namespace ykt::platform {

namespace {

// Built on first use, so a registration made during static initialisation also finds the table
// ready.
std::map<ControlKind, EmbeddedWidgetMaker>& makers() {
    static std::map<ControlKind, EmbeddedWidgetMaker> registered;
    return registered;
}

}  // namespace

// A second maker for the same kind replaces the first.
void registerEmbeddedWidget(ControlKind kind, EmbeddedWidgetMaker maker) { makers()[kind] = std::move(maker); }

const EmbeddedWidgetMaker* embeddedWidgetMaker(ControlKind kind) {
    auto it = makers().find(kind);
    return it == makers().end() ? nullptr : &it->second;
}

}  // namespace ykt::platform
