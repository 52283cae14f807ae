#pragma once

// Controls that are real players inside a window (the media player, the
// Flash player) are made by the part of the desktop layer that owns them.
// Each registers a maker for its kind at start; a screen window asks for a
// widget for every such control when its form loads and deletes it (which
// stops the player) when the form unloads.

#include <QString>
#include <QWidget>
#include <functional>

#include "control.h"

namespace ykt::platform {

// Makes the widget for one control, as a child of `parent` covering the
// control's rectangle; `appFolder` is the application folder.
using EmbeddedWidgetMaker = std::function<QWidget*(QWidget* parent, const Control& control, const QString& appFolder)>;

void registerEmbeddedWidget(ControlKind kind, EmbeddedWidgetMaker maker);
// Null when no maker is registered for the kind.
const EmbeddedWidgetMaker* embeddedWidgetMaker(ControlKind kind);

}  // namespace ykt::platform
