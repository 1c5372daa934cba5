/*
 * Plays sounds through RESDATFILE while a recorder keeps the calls, and checks their order, flags
 * and bytes. An archive sound is a Stop followed by a Play from memory, and a plain file is a Play
 * by name alone. The reader owns the bytes being played, so its end has to stop the sound as well.
 */
#include "ArchiveWriter.h"
#include "MMSystem.h"
#include "RESDATFILE.h"
#include "TempDir.h"
#include "WavFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

std::string text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartSoundRecording();
        // Ten bytes short of what its header claims, so the entry is whole in the archive but the
        // sound in it is not.
        std::vector<unsigned char> cut = longer;
        cut.resize(cut.size() - 10);  // its header claims ten bytes more
        ArchiveWriter()
            .add("_ping_dobrze.wav", text(good))
            .add("Proszę poprawić.wav", text(longer))
            .add("ucięty.wav", text(cut))
            .add("pusty.wav", "")
            .add("nagłówek.wav", "RIFF")
            .write(dir.file("a.dat"));
        reader = std::make_unique<RESDATFILE>(dir.file("a.dat").c_str());
        // Drops whatever was recorded during set-up, so each test counts from zero.
        ClearRecordedSounds();
    }
    void TearDown() override {
        // The reader goes first, so that a Stop sent by its destructor still reaches the recorder.
        reader.reset();
        StopSoundRecording();
    }

    // The two lengths differ, so the recorded bytes tell which sound was played.
    const std::vector<unsigned char> good = MakeWavMs(20);
    const std::vector<unsigned char> longer = MakeWavMs(50);
    TempDir dir;
    std::unique_ptr<RESDATFILE> reader;
};

// Two sounds give four calls: Stop, Play, Stop, Play. The Stop comes before each Play, the first
// one included, and SND_MEMORY is added to the caller's flags.
TEST_F(SoundTest, AnArchiveSoundStopsThePlayingOneAndPlaysFromMemory) {
    EXPECT_NE(reader->playSound("_ping_dobrze.wav", SND_ASYNC, false), 0);
    EXPECT_NE(reader->playSound("PROSZĘ POPRAWIĆ.WAV", SND_ASYNC, false), 0);
    const auto& calls = RecordedSounds();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, SoundCall::Stop);
    EXPECT_EQ(calls[1].kind, SoundCall::Play);
    EXPECT_EQ(calls[1].flags, SND_ASYNC | SND_MEMORY);
    EXPECT_EQ(calls[1].bytes, good);
    EXPECT_EQ(calls[2].kind, SoundCall::Stop);
    EXPECT_EQ(calls[3].bytes, longer);
}

// The name is looked up before anything is stopped, so a missing one returns -1 without a single
// call.
TEST_F(SoundTest, AMissingNameLeavesTheSoundPlaying) {
    reader->playSound("_ping_dobrze.wav", SND_ASYNC, false);
    ClearRecordedSounds();
    EXPECT_EQ(reader->playSound("_ping_zle.wav", SND_ASYNC, false), -1);
    EXPECT_TRUE(RecordedSounds().empty());
}

// These names are found, so the playing sound is stopped, but the bytes fail the check and no Play
// follows. The result is 0, unlike the -1 for a missing name.
TEST_F(SoundTest, EntriesThatHoldNoWholeImageAreNotPlayed) {
    for (const char* name : {"ucięty.wav", "pusty.wav", "nagłówek.wav"}) {
        SCOPED_TRACE(name);
        ClearRecordedSounds();
        EXPECT_EQ(reader->playSound(name, SND_ASYNC, false), 0);
        ASSERT_EQ(RecordedSounds().size(), 1u);
        EXPECT_EQ(RecordedSounds()[0].kind, SoundCall::Stop);
    }
}

TEST_F(SoundTest, APlainFileIsPlayedByName) {
    const std::string path = dir.file("plik.wav");
    std::ofstream(path, std::ios::binary) << text(good);
    // The flags go through unchanged, with no SND_MEMORY and no Stop first.
    EXPECT_NE(reader->playSound(path.c_str(), SND_ASYNC, true), 0);
    ASSERT_EQ(RecordedSounds().size(), 1u);
    EXPECT_EQ(RecordedSounds()[0].kind, SoundCall::Play);
    EXPECT_EQ(RecordedSounds()[0].fileName, path.c_str());
    EXPECT_EQ(RecordedSounds()[0].flags, SND_ASYNC);
    EXPECT_EQ(reader->playSound(dir.file("brak.wav").c_str(), SND_ASYNC, true), -1);
}

TEST_F(SoundTest, TheReadersEndStopsItsSound) {
    reader->playSound("_ping_dobrze.wav", SND_ASYNC, false);
    ClearRecordedSounds();
    reader.reset();
    ASSERT_EQ(RecordedSounds().size(), 1u);
    EXPECT_EQ(RecordedSounds()[0].kind, SoundCall::Stop);

    // A reader that has played nothing ends silently, so it cannot cut off a sound started by
    // another reader.
    ClearRecordedSounds();
    { RESDATFILE other(dir.file("a.dat").c_str()); }
    EXPECT_TRUE(RecordedSounds().empty());
}

TEST_F(SoundTest, AFailedReaderPlaysNothing) {
    RESDATFILE failed(dir.file("brak.dat").c_str());
    EXPECT_EQ(failed.playSound("_ping_dobrze.wav", SND_ASYNC, false), -1);
    EXPECT_TRUE(RecordedSounds().empty());
}

}  // namespace
