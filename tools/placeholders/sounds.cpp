/*
 * Holds a fixed table of short tunes and synthesises any of them as a complete WAV file in memory.
 * wavBytes turns each glide into sine samples with faded ends, one glide after another, and only
 * then writes the header, because the header carries the byte count of the samples.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ykt::placeholders {

namespace {

constexpr int kRate = 22050;
constexpr double kLevel = 0.5;       // of full scale
constexpr double kRampSeconds = 0.008;  // fade in and out of each glide: no clicks

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

const std::vector<SoundPlaceholder>& soundPlaceholders() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    // Equal pitches make a steady tone.
    static const std::vector<SoundPlaceholder> sounds = {
        {"CLICK.wav", {{1400, 1400, 0.06}, {900, 700, 0.26}}},
        {"tig.wav", {{400, 1200, 0.8}}},
        {"son/m.wav", {{523, 523, 0.3}, {659, 659, 0.3}}},
        {"son/macr.wav", {{1000, 500, 0.7}}},
        {"son/mayda.wav", {{440, 440, 0.3}, {554, 554, 0.3}, {659, 659, 0.3}}},
        {"son/cha.wav", {{600, 600, 0.2}, {800, 800, 0.2}, {600, 600, 0.2}, {800, 800, 0.2}, {600, 600, 0.2}}},
        {"default.wav", {{660, 660, 0.35}}},
    };
    return sounds;
}

std::string wavBytes(const SoundPlaceholder& sound) {
    std::vector<std::int16_t> samples;
    // The phase is summed sample by sample and carried across glides, so the wave stays continuous
    // while the pitch changes.
    double phase = 0;
    for (const Glide& g : sound.glides) {
        // Fractions of a sample are dropped: 0.35 s gives 7717 samples, and the ramp is 176.
        const int count = static_cast<int>(g.seconds * kRate);
        const int ramp = static_cast<int>(kRampSeconds * kRate);
        for (int i = 0; i < count; ++i) {
            const double hz = g.fromHz + (g.toHz - g.fromHz) * i / count;
            phase += 2 * std::numbers::pi * hz / kRate;
            // The gain climbs from 0 at the first sample to 1 at sample 176 and is back at 0 on
            // the last. In a glide too short for both ramps the smaller value wins, so it peaks
            // below full level.
            const double fade = std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(count - 1 - i) / ramp});
            samples.push_back(static_cast<std::int16_t>(std::lround(32767 * kLevel * fade * std::sin(phase))));
        }
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 7717 samples make 15434 data bytes and
    // a size of 15470.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);        // size of the format block
    putLittleEndian(out, 1, 2);         // PCM
    putLittleEndian(out, 1, 2);         // mono
    putLittleEndian(out, kRate, 4);
    putLittleEndian(out, kRate * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);         // bytes per frame
    putLittleEndian(out, 16, 2);        // bits per sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples) putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace ykt::placeholders
