// WAV images made in memory, for tests that play or store sounds.
#pragma once

#include <cstdint>
#include <vector>

struct WavFormat {
    int channels = 1;
    int rate = 22050;
    int bitsPerSample = 16;
    int formatTag = 1;  // 1 integer PCM, 3 float
};

// A canonical 44-byte header ("RIFF", "fmt " of 16 bytes at 12, "data" at 36)
// followed by a quiet tone of `frames` sample frames.
std::vector<unsigned char> MakeWav(int frames, const WavFormat& format = {});
// Milliseconds of the default format.
std::vector<unsigned char> MakeWavMs(int milliseconds);

// Little-endian writes into an image, for tests that spoil one on purpose.
void PutLe16(std::vector<unsigned char>& image, std::size_t at, std::uint16_t value);
void PutLe32(std::vector<unsigned char>& image, std::size_t at, std::uint32_t value);
