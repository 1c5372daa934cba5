#include "MMSystem.h"
#include "WavFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* image(const std::vector<unsigned char>& wav) { return reinterpret_cast<const char*>(wav.data()); }

std::string writeTempFile(const char* name, const std::vector<unsigned char>& bytes) {
    std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(f);
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// A WAV image in pages of its own, so that a test can forbid every read of
// it: a read after that ends the test program with a fault.
class GuardedImage {
public:
    explicit GuardedImage(const std::vector<unsigned char>& wav)
        : size_((wav.size() + getpagesize() - 1) / getpagesize() * getpagesize()),
          pages_(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
        std::memcpy(pages_, wav.data(), wav.size());
    }
    ~GuardedImage() { munmap(pages_, size_); }
    const char* sound() const { return static_cast<const char*>(pages_); }
    void forbidReads() { ASSERT_EQ(mprotect(pages_, size_, PROT_NONE), 0); }

private:
    std::size_t size_;
    void* pages_;
};

// A WAV image with one thing spoilt, and one that stays well-formed.
struct ImageCase {
    const char* name;
    std::vector<unsigned char> wav;
    bool wellFormed;
};

std::vector<ImageCase> imageCases() {
    auto spoilt = [](auto change) {
        std::vector<unsigned char> wav = MakeWav(100);
        change(wav);
        return wav;
    };
    auto withChunkBeforeData = [] {
        // An odd-sized "LIST" chunk, padded to an even size, before "data".
        std::vector<unsigned char> wav = MakeWav(100);
        std::vector<unsigned char> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
        wav.insert(wav.begin() + 36, list.begin(), list.end());
        PutLe32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
        return wav;
    };
    return {
        {"16-bit mono", MakeWav(100), true},
        {"8-bit stereo", MakeWav(100, {2, 11025, 8, 1}), true},
        {"8,000 Hz", MakeWav(100, {1, 8000, 16, 1}), true},
        {"48,000 Hz", MakeWav(100, {2, 48000, 16, 1}), true},
        {"no samples", MakeWav(0), true},
        {"chunk before data", withChunkBeforeData(), true},
        {"odd byte after the last frame", spoilt([](auto& w) {
             w.push_back(0);
             PutLe32(w, 40, 201);
             PutLe32(w, 4, static_cast<std::uint32_t>(w.size() - 8));
         }),
         true},
        {"extensible PCM", spoilt([](auto& w) {
             PutLe16(w, 20, 0xFFFE);
             PutLe32(w, 16, 40);
             w.insert(w.begin() + 36, 24, 0);
             PutLe16(w, 36, 22);     // extra size
             PutLe16(w, 36 + 8, 1);  // sub-format PCM
             PutLe32(w, 4, static_cast<std::uint32_t>(w.size() - 8));
         }),
         true},

        {"not RIFF", spoilt([](auto& w) { w[0] = 'X'; }), false},
        {"not WAVE", spoilt([](auto& w) { w[11] = 'X'; }), false},
        {"no fmt chunk", spoilt([](auto& w) { w[12] = 'X'; }), false},
        {"no data chunk", spoilt([](auto& w) { w[36] = 'X'; }), false},
        {"RIFF size ends before data", spoilt([](auto& w) { PutLe32(w, 4, 30); }), false},
        {"data longer than the image", spoilt([](auto& w) { PutLe32(w, 40, 100000); }), false},
        {"chunk before data longer than the image", spoilt([](auto& w) { PutLe32(w, 16, 100000); }), false},
        {"fmt chunk too short", spoilt([](auto& w) { PutLe32(w, 16, 14); }), false},
        {"compressed", spoilt([](auto& w) { PutLe16(w, 20, 2); }), false},
        {"32-bit float", MakeWav(100, {2, 48000, 32, 3}), false},
        {"32-bit integer", MakeWav(100, {1, 44100, 32, 1}), false},
        {"24-bit", spoilt([](auto& w) {
             PutLe16(w, 34, 24);
             PutLe16(w, 32, 3);
         }),
         false},
        {"no channels", spoilt([](auto& w) { PutLe16(w, 22, 0); }), false},
        {"three channels", MakeWav(100, {3, 22050, 16, 1}), false},
        // SDL's resampler sizes its buffers by the rate: at 1 Hz a short
        // sound grows to gigabytes, at 1 GHz its arithmetic overflows.
        {"1 Hz", MakeWav(100, {1, 1, 16, 1}), false},
        {"7,999 Hz", MakeWav(100, {1, 7999, 16, 1}), false},
        {"48,001 Hz", MakeWav(100, {1, 48001, 16, 1}), false},
        {"1 GHz", MakeWav(100, {1, 1000000000, 16, 1}), false},
        {"sample rate 0", spoilt([](auto& w) { PutLe32(w, 24, 0); }), false},
        {"block size not matching", spoilt([](auto& w) { PutLe16(w, 32, 4); }), false},
    };
}

class SoundRecording : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRecordedSounds();
        StartSoundRecording();
    }
    void TearDown() override {
        StopSoundRecording();
        ClearRecordedSounds();
    }
};

TEST_F(SoundRecording, RecordsWhatWasAskedInOrder) {
    std::vector<unsigned char> wav = MakeWav(50);
    std::string file = writeTempFile("recorded.wav", wav);
    std::vector<unsigned char> played = wav;

    EXPECT_EQ(PlaySoundA(nullptr, nullptr, 0), 1);
    EXPECT_EQ(PlaySoundA(image(played), nullptr, SND_ASYNC | SND_MEMORY), 1);
    std::fill(played.begin(), played.end(), 0);  // the caller reuses its buffer
    EXPECT_EQ(sndPlaySoundA(file.c_str(), SND_ASYNC), 1);
    EXPECT_EQ(sndPlaySoundA((file + ".missing").c_str(), SND_ASYNC | SND_NODEFAULT), 0);
    EXPECT_EQ(PlaySoundA(file.c_str(), nullptr, SND_FILENAME), 1);  // SND_SYNC: no waiting while recording
    std::filesystem::remove(file);

    const std::vector<SoundCall>& calls = RecordedSounds();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, SoundCall::Stop);
    EXPECT_EQ(calls[1].kind, SoundCall::Play);
    EXPECT_EQ(calls[1].flags, SND_ASYNC | SND_MEMORY);
    EXPECT_EQ(calls[1].bytes, wav);  // copied at the call, whole image
    EXPECT_TRUE(calls[1].fileName.IsEmpty());
    EXPECT_EQ(calls[2].fileName, AnsiString(file.c_str()));
    EXPECT_TRUE(calls[2].bytes.empty());
    EXPECT_EQ(calls[2].flags, SND_ASYNC);
    EXPECT_EQ(calls[3].fileName, AnsiString((file + ".missing").c_str()));
    EXPECT_EQ(calls[4].flags, SND_FILENAME);

    ClearRecordedSounds();
    StopSoundRecording();
    EXPECT_TRUE(RecordedSounds().empty());
}

TEST_F(SoundRecording, ReturnsWhetherTheImageIsWellFormed) {
    for (const ImageCase& c : imageCases()) {
        SCOPED_TRACE(c.name);
        ClearRecordedSounds();
        EXPECT_EQ(PlaySoundA(image(c.wav), nullptr, SND_ASYNC | SND_MEMORY), c.wellFormed ? 1 : 0);
        ASSERT_EQ(RecordedSounds().size(), 1u);
        // The image's extent comes from its header.
        if (c.wellFormed) {
            EXPECT_EQ(RecordedSounds()[0].bytes, c.wav);
        }
    }
}

// The real device, on SDL's dummy driver: it consumes samples in real time
// without a sound card.
class SoundDevicePlayback : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        CloseSoundDevice();
    }
    void TearDown() override {
        PlaySoundA(nullptr, nullptr, 0);
        CloseSoundDevice();
    }
    // Keeps the audio thread busy for a few buffers: any read of an image
    // whose reads are forbidden faults meanwhile.
    static void playShortSoundToTheEnd() {
        std::vector<unsigned char> next = MakeWavMs(60);
        EXPECT_EQ(PlaySoundA(image(next), nullptr, SND_SYNC | SND_MEMORY), 1);
    }
};

// An asynchronous call returns while its sound still plays, also the first,
// which opens the device: the device has not yet taken the whole image.
TEST_F(SoundDevicePlayback, AsyncCallsReturnWhileTheSoundPlays) {
    constexpr std::uint64_t Frames = 44100 * 2;
    std::vector<unsigned char> wav = MakeWavMs(2000);
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(PlaySoundA(image(wav), nullptr, SND_ASYNC | SND_MEMORY), 1);
        EXPECT_LT(DeliveredSound().frames, Frames);
    }
}

TEST_F(SoundDevicePlayback, ImagesPlayOrAreRejected) {
    const std::vector<ImageCase> cases = imageCases();
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaySoundA(image(c.wav), nullptr, SND_ASYNC | SND_MEMORY), c.wellFormed ? 1 : 0);
    }
    // The last well-formed image may still be playing from its case: the
    // player reads a memory image until it is stopped.
    EXPECT_EQ(PlaySoundA(nullptr, nullptr, 0), 1);
}

TEST_F(SoundDevicePlayback, SyncCallReturnsWhenThePlayingIsDone) {
    GuardedImage played(MakeWavMs(300));
    EXPECT_EQ(PlaySoundA(played.sound(), nullptr, SND_SYNC | SND_MEMORY), 1);
    // The device has taken every frame of it by the time the call returns.
    EXPECT_GE(DeliveredSound().frames, 44100u * 3 / 10);
    played.forbidReads();
    playShortSoundToTheEnd();
}

TEST_F(SoundDevicePlayback, EverySoundPlaysToItsLastSampleAtAnyRate) {
    // A steady level from the first sample to the last: resampled, it stays
    // audible to the end, so a lost stretch shows as frames missing.
    constexpr int DeviceRate = 44100;
    for (int rate : {8000, 11025, 16000, 22050, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const int frames = rate * 3 / 10;
        std::vector<unsigned char> wav = MakeWav(frames, {1, rate, 16, 1});
        for (std::size_t at = 44; at < wav.size(); at += 2) PutLe16(wav, at, 8000);
        ASSERT_EQ(PlaySoundA(image(wav), nullptr, SND_SYNC | SND_MEMORY), 1);
        const SoundDelivery delivered = DeliveredSound();
        const auto exact = static_cast<std::uint64_t>(frames) * DeviceRate / rate;
        std::printf("%5d Hz: %d frames, %llu delivered at 44,100 Hz (exact %llu), audible through %llu\n", rate, frames,
                    static_cast<unsigned long long>(delivered.frames), static_cast<unsigned long long>(exact),
                    static_cast<unsigned long long>(delivered.throughLastAudible));
        // A resampler may smear the last frame by a few; none is invented
        // beyond its delay.
        EXPECT_GE(delivered.throughLastAudible + 2, exact);
        EXPECT_LE(delivered.frames, exact + 64);
    }
}

TEST_F(SoundDevicePlayback, StoppedImageIsNeverReadAgain) {
    GuardedImage playing(MakeWavMs(3000));
    ASSERT_EQ(PlaySoundA(playing.sound(), nullptr, SND_ASYNC | SND_MEMORY), 1);
    ASSERT_EQ(PlaySoundA(nullptr, nullptr, 0), 1);
    playing.forbidReads();
    playShortSoundToTheEnd();
}

TEST_F(SoundDevicePlayback, NewSoundStopsTheOnePlaying) {
    GuardedImage first(MakeWavMs(3000));
    ASSERT_EQ(PlaySoundA(first.sound(), nullptr, SND_ASYNC | SND_MEMORY), 1);
    auto start = Clock::now();
    playShortSoundToTheEnd();
    EXPECT_LT(msSince(start), 2000.0);  // not queued behind the first
    first.forbidReads();
    playShortSoundToTheEnd();  // the first is neither mixed in nor resumed
}

TEST_F(SoundDevicePlayback, FileIsReadWholeBeforeTheCallReturns) {
    std::string file = writeTempFile("played.wav", MakeWavMs(1000));
    EXPECT_EQ(sndPlaySoundA(file.c_str(), SND_ASYNC), 1);
    std::filesystem::remove(file);  // plays on from its own copy
    EXPECT_EQ(sndPlaySoundA(file.c_str(), SND_ASYNC), 0);
}

// A steady level from the first sample to the last, at the device's rate:
// every frame of it is delivered, and audible.
std::vector<unsigned char> steadyWav(int frames) {
    std::vector<unsigned char> wav = MakeWav(frames, {1, 44100, 16, 1});
    for (std::size_t at = 44; at < wav.size(); at += 2) PutLe16(wav, at, 8000);
    return wav;
}

void expectPlayedWhole(int frames) {
    ASSERT_EQ(PlaySoundA(image(steadyWav(frames)), nullptr, SND_SYNC | SND_MEMORY), 1);
    const SoundDelivery delivered = DeliveredSound();
    EXPECT_EQ(delivered.frames, static_cast<std::uint64_t>(frames));
    EXPECT_EQ(delivered.throughLastAudible, static_cast<std::uint64_t>(frames));
}

int threadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// Nothing but a sound that plays opens the device, on the caller's thread,
// and none of the sound's start is lost to the opening; closed, the device
// leaves no thread behind.
TEST_F(SoundDevicePlayback, TheFirstSoundOpensTheDevice) {
    const int threads = threadCount();
    ClearRecordedSounds();
    StartSoundRecording();
    EXPECT_EQ(PlaySoundA(image(MakeWavMs(50)), nullptr, SND_SYNC | SND_MEMORY), 1);
    StopSoundRecording();
    ClearRecordedSounds();
    std::vector<unsigned char> malformed = MakeWavMs(50);
    std::memcpy(malformed.data() + 8, "AVI ", 4);
    EXPECT_EQ(PlaySoundA(image(malformed), nullptr, SND_ASYNC | SND_MEMORY), 0);
    EXPECT_EQ(sndPlaySoundA("/no/such/sound.wav", SND_ASYNC), 0);
    EXPECT_EQ(PlaySoundA(nullptr, nullptr, 0), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened by a call that plays nothing";
    EXPECT_EQ(threadCount(), threads);

    expectPlayedWhole(4410);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    expectPlayedWhole(8820);
    CloseSoundDevice();
    EXPECT_EQ(threadCount(), threads);
}

// Without the sound library, or with one that lacks a call the player makes,
// sounds fail as without a device: one line names what is missing, and
// nothing plays until the device is closed and opened anew.
TEST(SoundDeviceMissing, LibraryOrCallMissing) {
    struct Case {
        const char* library;
        const char* named;  // in the line on stderr
    } cases[] = {
        {"libzol-no-such-sound.so.0", "libzol-no-such-sound.so.0: cannot open shared object file"},
        {"libc.so.6", "undefined symbol: SDL_"},
    };
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<unsigned char> wav = MakeWavMs(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        CloseSoundDevice();
        ASSERT_EQ(PlaySoundA(image(wav), nullptr, SND_SYNC | SND_MEMORY), 1);  // a device, so the failure is told
        ::testing::internal::CaptureStderr();
        const bool opened = OpenSoundDeviceFrom(c.library);
        const BOOL async = PlaySoundA(image(wav), nullptr, SND_ASYNC | SND_MEMORY);
        const BOOL sync = PlaySoundA(image(wav), nullptr, SND_SYNC | SND_MEMORY);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened);
        EXPECT_EQ(async, 0);
        EXPECT_EQ(sync, 0);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind("No audio output (", 0), 0u) << said;
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
        EXPECT_NE(said.find("); sounds are not played.\n"), std::string::npos) << said;
    }
    CloseSoundDevice();
    EXPECT_EQ(PlaySoundA(image(wav), nullptr, SND_SYNC | SND_MEMORY), 1) << "SDL comes back after a close";
    CloseSoundDevice();
}

// This program links SDL itself, as a host may: the player shares it and,
// letting it go, must not quit what the program set up there.
TEST(SoundDeviceLibrary, AProgramsOwnSdlIsLeftAsItWas) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    EXPECT_TRUE(OpenSoundDeviceFrom("libSDL2-2.0.so.0"));
    EXPECT_TRUE(OpenSoundDeviceFrom("libSDL2-2.0.so.0"));  // lets the first go
    CloseSoundDevice();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVENTS), static_cast<Uint32>(SDL_INIT_EVENTS));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SoundDeviceMissing, CallsFailFastAndQuietly) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CloseSoundDevice();
    std::vector<unsigned char> wav = MakeWavMs(500);
    ::testing::internal::CaptureStderr();
    auto start = Clock::now();
    BOOL first = PlaySoundA(image(wav), nullptr, SND_ASYNC | SND_MEMORY);
    BOOL again = sndPlaySoundA(image(wav), SND_ASYNC | SND_MEMORY);
    BOOL sync = PlaySoundA(image(wav), nullptr, SND_SYNC | SND_MEMORY);
    BOOL stop = PlaySoundA(nullptr, nullptr, 0);
    double took = msSince(start);
    std::string said = ::testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CloseSoundDevice();

    EXPECT_EQ(first, 0);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(sync, 0);
    EXPECT_EQ(stop, 1);  // nothing plays, which is what was asked
    EXPECT_LT(took, 200.0);
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
