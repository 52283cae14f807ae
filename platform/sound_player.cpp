/*
 * Hands each sound to a channel made on the first play; a failed first try is not repeated.
 */
#include "sound_player.h"

#include "media_module.h"

namespace ykt::platform {

void SoundPlayer::play(const std::string& path) {
    if (!moduleAsked_) {
        moduleAsked_ = true;
        if (MediaModule* module = mediaModule(appFolder_)) channel_ = module->makeSoundPlayer(appFolder_);
    }
    if (channel_) channel_->play(path);
}

}  // namespace ykt::platform
