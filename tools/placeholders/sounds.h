#pragma once

#include <string>
#include <vector>

namespace ykt::placeholders {

// One stretch of a placeholder sound: a tone gliding from one pitch to another.
struct Glide {
    double fromHz;
    double toHz;
    double seconds;
};

// A placeholder sound: its path below the application folder and its tones.
struct SoundPlaceholder {
    std::string file;
    std::vector<Glide> glides;
};

// The sounds the screens play, each with a tune of its own, and the default
// sound played in place of a missing one.
const std::vector<SoundPlaceholder>& soundPlaceholders();

// The sound as a WAV file: 16-bit PCM, mono, 22050 Hz.
std::string wavBytes(const SoundPlaceholder& sound);

}  // namespace ykt::placeholders
