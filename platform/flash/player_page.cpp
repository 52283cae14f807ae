/*
 * Builds the HTML page that starts Ruffle by filling two placeholders in a fixed template with the
 * given paths.
 */
#include "player_page.h"

namespace ykt::platform {

QByteArray playerPage(const QByteArray& ruffleFolder, const QByteArray& movie) {
    QByteArray page = R"html(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>player</title>
<style>
html, body { margin: 0; width: 100%; height: 100%; overflow: hidden; background: #000; }
ruffle-player { display: block; width: 100%; height: 100%; }
</style>
<script>
window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = { publicPath: "@RUFFLE@", polyfills: false };
</script>
<script src="@RUFFLE@ruffle.js"></script>
</head>
<body>
<script>
const player = window.RufflePlayer.newest().createPlayer();
document.body.appendChild(player);
player.ruffle().load({
    url: "@MOVIE@",
    autoplay: "on",
    unmuteOverlay: "hidden",
    splashScreen: false,
    letterbox: "on",
    scale: "showAll",
    salign: "",
    quality: "high",
    wmode: "window",
    menu: true,
    contextMenu: "on",
    allowFullscreen: false,
    allowScriptAccess: false,
    allowNetworking: "none",
    preferredRenderer: "canvas",
    logLevel: "error"
});
</script>
</body>
</html>
)html";
    // Both places that name @RUFFLE@ are filled. The folder must end in a slash, because ruffle.js
    // follows it directly: "x/" gives "x/ruffle.js". QByteArray::replace changes the page in place
    // and returns it, so the two calls chain.
    return page.replace("@RUFFLE@", ruffleFolder).replace("@MOVIE@", movie);
}

}  // namespace ykt::platform
