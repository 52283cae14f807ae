/*
 * Joins relative asset paths to the application folder for the player; the latch forwards one
 * request and ignores later ones until cleared.
 */
#include "sound.h"

#include <algorithm>

#include "services.h"

namespace ykt {

std::string assetPath(const std::string& appFolder, std::string_view relative) {
    std::string rel(relative);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    if (rel.empty() || rel.front() != '/') rel.insert(rel.begin(), '/');
    // Folder "/app/" and "\son\m.wav" give "/app/son/m.wav".
    std::string folder = appFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + rel;
}

void SoundService::play(std::string_view relative) { player_.play(assetPath(appFolder_, relative)); }

void SoundLatch::play(SoundService& sound, std::string_view relative) {
    if (set_) return;
    sound.play(relative);
    set_ = true;
}

}  // namespace ykt
