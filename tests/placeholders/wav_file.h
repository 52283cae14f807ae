#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The parts of a WAV file the tests look at; nullopt when the file is not a
// RIFF WAVE file with a format and a data chunk.
struct WavFile {
    int format = 0;  // 1: PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;  // filled for 16-bit data

    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
    double rms() const;  // of full scale
};

std::optional<WavFile> readWav(const std::string& path);
