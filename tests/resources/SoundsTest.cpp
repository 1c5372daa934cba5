/*
 * Holds the module's sounds in the packed archive to one fixed WAV layout, a 44-byte header
 * followed by nothing but samples, and to a longest playing time for each. The fields are read at
 * fixed offsets, so an additional chunk before the data fails the test.
 */
#include "RealArchive.h"
#include "TextCoding.h"

#include <gtest/gtest.h>

namespace {

// Four bytes as text. The caller must make sure that at + 4 lies within the data, as the check for
// 44 bytes does below.
std::string tag(const Bytes& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

}  // namespace

TEST(Sounds, ArePlain16BitMonoPcmAt22050HzAndEndBeforeTheNextSound) {
    // The longest each may last: the time before the window plays the next one.
    const struct {
        const char* name;
        double longest;
    } sounds[] = {
        {"Proszę wpisać brakujące litery.wav", 2.5},
        {"_ping_dobrze.wav", 1.0},
        {"_ping_zle.wav", 1.0},
        {"proszę poprawić.wav", 1.8},
        {"prawidłowe wykonanie.wav", 1.8},
        {"minął czas.wav", 1.8},
    };
    for (const auto& s : sounds) {
        SCOPED_TRACE(cp1250ToUtf8(s.name));
        const auto wav = RealArchive::get().entry(s.name);
        ASSERT_TRUE(wav.has_value());
        ASSERT_GE(wav->size(), 44u);
        EXPECT_EQ(tag(*wav, 0), "RIFF");
        EXPECT_EQ(littleEndian(*wav, 4, 4), wav->size() - 8);
        EXPECT_EQ(tag(*wav, 8), "WAVE");
        EXPECT_EQ(tag(*wav, 12), "fmt ");
        EXPECT_EQ(littleEndian(*wav, 16, 4), 16u);
        EXPECT_EQ(littleEndian(*wav, 20, 2), 1u);  // PCM
        EXPECT_EQ(littleEndian(*wav, 22, 2), 1u);  // mono
        EXPECT_EQ(littleEndian(*wav, 24, 4), 22050u);
        // Bytes per second: 22050 samples of 2 bytes.
        EXPECT_EQ(littleEndian(*wav, 28, 4), 44100u);
        EXPECT_EQ(littleEndian(*wav, 32, 2), 2u);
        EXPECT_EQ(littleEndian(*wav, 34, 2), 16u);
        EXPECT_EQ(tag(*wav, 36), "data");
        const std::uint32_t data = littleEndian(*wav, 40, 4);
        EXPECT_EQ(data, wav->size() - 44);
        // A limit of 2.5 seconds thus allows 110250 bytes of samples.
        const double seconds = data / 44100.0;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LE(seconds, s.longest);
    }
}
