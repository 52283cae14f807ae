/*
 * Gives the screens behind a video back to the user, reaching them by name: the menu with its
 * pictures, labels and buttons, or the hub.
 */
#include "video_window.h"

namespace ykt {

void VideoWindow::restoreMenu(const char* firstLabel, const char* secondLabel) {
    setEnabled("aindex", true);
    ctl("aindex", "Image2").setVisible(false);
    ctl("aindex", firstLabel).setVisible(false);
    ctl("aindex", secondLabel).setVisible(false);
    for (const char* button : {"ARButton6", "ARButton2", "ARButton8", "ARButton11"}) ctl("aindex", button).setVisible(true);
}

void VideoWindow::releaseHub() {
    setEnabled("abidaya", true);
}

}  // namespace ykt
