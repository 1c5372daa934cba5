/*
 * Builds a WAV image in memory: a header at fixed offsets, then a sine tone in the sample format
 * asked for. The Put functions overwrite bytes and never grow the vector, so MakeWav gives the
 * image its full size first.
 */
#include "WavFixture.h"

#include <cmath>
#include <cstring>

void PutLe16(std::vector<unsigned char>& image, std::size_t at, std::uint16_t value) {
    image[at] = static_cast<unsigned char>(value);
    image[at + 1] = static_cast<unsigned char>(value >> 8);
}

void PutLe32(std::vector<unsigned char>& image, std::size_t at, std::uint32_t value) {
    PutLe16(image, at, static_cast<std::uint16_t>(value));
    PutLe16(image, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::vector<unsigned char> MakeWav(int frames, const WavFormat& format) {
    const int sampleBytes = format.bitsPerSample / 8;
    const int blockAlign = format.channels * sampleBytes;
    const auto dataBytes = static_cast<std::uint32_t>(frames * blockAlign);
    std::vector<unsigned char> image(44 + dataBytes);
    std::memcpy(&image[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    PutLe32(image, 4, 36 + dataBytes);
    std::memcpy(&image[8], "WAVEfmt ", 8);
    PutLe32(image, 16, 16);
    PutLe16(image, 20, static_cast<std::uint16_t>(format.formatTag));
    PutLe16(image, 22, static_cast<std::uint16_t>(format.channels));
    PutLe32(image, 24, static_cast<std::uint32_t>(format.rate));
    PutLe32(image, 28, static_cast<std::uint32_t>(format.rate * blockAlign));
    PutLe16(image, 32, static_cast<std::uint16_t>(blockAlign));
    PutLe16(image, 34, static_cast<std::uint16_t>(format.bitsPerSample));
    std::memcpy(&image[36], "data", 4);
    PutLe32(image, 40, dataBytes);

    unsigned char* out = &image[44];
    for (int i = 0; i < frames * format.channels; ++i) {
        // The phase moves on per sample, not per frame, so stereo channels are one step apart.
        double v = 0.2 * std::sin(i * 0.05);
        // Float samples need bitsPerSample 32, as four bytes are copied.
        if (format.formatTag == 3) {
            float f = static_cast<float>(v);
            std::memcpy(out, &f, 4);
        } else if (sampleBytes == 1) {
            *out = static_cast<unsigned char>(128 + v * 127);
        } else {
            // Four-byte samples carry the 16-bit value in their upper half; the peak 6553 * 65536
            // still fits in 32 bits.
            auto s = static_cast<std::int32_t>(v * 32767) * (sampleBytes == 4 ? 65536 : 1);
            for (int b = 0; b < sampleBytes; ++b) out[b] = static_cast<unsigned char>(s >> 8 * b);
        }
        out += sampleBytes;
    }
    return image;
}

// 100 ms gives 2205 frames, and fractions are dropped: 1 ms gives 22. The int product holds up to
// 97,391 ms.
std::vector<unsigned char> MakeWavMs(int milliseconds) { return MakeWav(22050 * milliseconds / 1000); }
