#pragma once

#include <QByteArray>

namespace ykt::platform {

// The page that runs Ruffle over the whole view and plays the movie at once:
// looping, the whole movie shown with its proportions kept, no full screen,
// Ruffle's own context menu, no splash or "click to play" overlay, and the
// canvas renderer, which needs no GPU.
QByteArray playerPage();

}  // namespace ykt::platform
