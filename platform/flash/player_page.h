#pragma once

#include <QByteArray>

namespace ykt::platform {

// The page that runs Ruffle over the whole view and plays the movie at once:
// looping, the whole movie shown with its proportions kept, no full screen,
// Ruffle's own context menu, no splash or "click to play" overlay, and the
// canvas renderer, which needs no GPU. The movie may not reach the page's
// scripts nor the network. `ruffleFolder` and `movie` are the paths the page
// loads Ruffle and the movie from.
QByteArray playerPage(const QByteArray& ruffleFolder, const QByteArray& movie);

}  // namespace ykt::platform
