/*
 * Loads a whole WAV file into memory and walks its RIFF chunks, taking the sound's properties from
 * "fmt " and its samples from "data", and skipping other chunks. A missing file reads as empty and
 * is refused like any malformed one.
 */
#include "wav_file.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// Goes from the last byte to the first, so 22 56 00 00 in hex gives 0x5622, or 22050. The caller
// must make sure that the bytes exist.
std::uint32_t little(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

double WavFile::rms() const {
    if (samples.empty()) return 0;
    double sum = 0;
    for (std::int16_t s : samples) sum += double(s) * s;
    return std::sqrt(sum / samples.size()) / 32768.0;
}

std::optional<WavFile> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    WavFile wav;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = little(b, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more than the file holds makes the whole file invalid.
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(little(b, body, 2));
            wav.channels = static_cast<int>(little(b, body + 2, 2));
            wav.rate = static_cast<int>(little(b, body + 4, 4));
            wav.bits = static_cast<int>(little(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            haveData = true;
            // bits stays 0 until a format chunk is read, so samples are kept only when that chunk
            // comes first.
            if (wav.bits == 16)
                for (std::size_t i = 0; i + 1 < size; i += 2)
                    wav.samples.push_back(static_cast<std::int16_t>(little(b, body + i, 2)));
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one padding byte.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}
