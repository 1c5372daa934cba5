#include "MMSystem.h"

#include <SDL.h>

#include <dlfcn.h>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

namespace {

// The PCM samples of a WAV image and how to read them.
struct WavImage {
    std::size_t imageSize = 0;  // RIFF header included
    const unsigned char* samples = nullptr;
    std::size_t sampleBytes = 0;  // whole frames only
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    int frameBytes = 0;
};

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// What is played; anything else is refused before it reaches the device.
// SDL's resampler works out its buffers from the rate, so an absurd rate
// (1 Hz, 1 GHz) would make it ask gigabytes or overflow its arithmetic.
constexpr int MinRate = 8000, MaxRate = 48000;
constexpr unsigned MaxChannels = 2;

std::optional<SDL_AudioFormat> sampleFormat(unsigned tag, unsigned bits) {
    constexpr unsigned Pcm = 1;
    if (tag == Pcm && bits == 8) return AUDIO_U8;
    if (tag == Pcm && bits == 16) return AUDIO_S16LSB;
    return std::nullopt;
}

// Reads a RIFF/WAVE image whose extent its own header gives, never past
// `available` bytes. Every chunk up to the samples, the data chunk included,
// must lie whole inside the image: a cut-short sound is not played.
std::optional<WavImage> parseWav(const unsigned char* image, std::size_t available) {
    if (available < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavImage wav;
    wav.imageSize = std::min<std::uint64_t>(8 + static_cast<std::uint64_t>(le32(image + 4)), available);
    const unsigned char* fmt = nullptr;
    std::size_t fmtSize = 0;
    std::size_t at = 12;
    while (at + 8 <= wav.imageSize && !wav.samples) {
        const unsigned char* chunk = image + at;
        const std::uint32_t size = le32(chunk + 4);
        if (size > wav.imageSize - at - 8) return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            fmt = chunk + 8;
            fmtSize = size;
        } else if (std::memcmp(chunk, "data", 4) == 0 && fmt) {
            wav.samples = chunk + 8;
            wav.sampleBytes = size;
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    if (!fmt || fmtSize < 16 || !wav.samples) return std::nullopt;

    unsigned tag = le16(fmt);
    constexpr unsigned Extensible = 0xFFFE;
    if (tag == Extensible) {
        if (fmtSize < 26) return std::nullopt;
        tag = le16(fmt + 24);  // the sub-format's leading number
    }
    const unsigned channels = le16(fmt + 2), blockAlign = le16(fmt + 12), bits = le16(fmt + 14);
    const std::uint32_t rate = le32(fmt + 4);
    std::optional<SDL_AudioFormat> format = sampleFormat(tag, bits);
    if (!format || channels < 1 || channels > MaxChannels || rate < MinRate || rate > MaxRate ||
        blockAlign != channels * bits / 8) {
        return std::nullopt;
    }
    wav.format = *format;
    wav.channels = static_cast<int>(channels);
    wav.rate = static_cast<int>(rate);
    wav.frameBytes = static_cast<int>(blockAlign);
    wav.sampleBytes -= wav.sampleBytes % blockAlign;
    return wav;
}

std::optional<std::vector<unsigned char>> readFile(const char* name) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return std::nullopt;
    std::vector<unsigned char> bytes;
    unsigned char block[65536];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes.insert(bytes.end(), block, block + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return std::nullopt;
    return bytes;
}

// The SDL calls the player makes, found by name once the library is loaded.
// Linked, SDL would be mapped, with the thirty libraries it needs (PulseAudio,
// ALSA, the codecs, Wayland...), into every host that loads the module, and
// cost it milliseconds before its first window shows; <SDL.h> gives the types
// and constants only.
#define ZOL_SDL_CALLS(X) \
    X(SetHint);          \
    X(GetError);         \
    X(InitSubSystem);    \
    X(QuitSubSystem);    \
    X(OpenAudioDevice);  \
    X(PauseAudioDevice); \
    X(CloseAudioDevice); \
    X(NewAudioStream);   \
    X(FreeAudioStream);  \
    X(AudioStreamPut);   \
    X(AudioStreamGet);   \
    X(AudioStreamFlush); \
    X(Quit);

struct SdlCalls {
#define ZOL_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr
    ZOL_SDL_CALLS(ZOL_SDL_POINTER)
#undef ZOL_SDL_POINTER
};

constexpr const char* SdlLibrary = "libSDL2-2.0.so.0";

// Loads `library` and finds every call in it. Null when it cannot, with the
// loader's account in `error`, which names the library or the missing call.
void* loadSdl(const char* library, SdlCalls& calls, std::string& error) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    bool found = handle != nullptr;
#define ZOL_SDL_FIND(name) \
    found = found && (calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(handle, "SDL_" #name)))
    ZOL_SDL_CALLS(ZOL_SDL_FIND)
#undef ZOL_SDL_FIND
    if (found) return handle;
    const char* why = dlerror();
    error = why ? why : library;
    if (handle) dlclose(handle);
    calls = {};
    return nullptr;
}

// ALSA reports a missing sound card with a dozen lines on stderr. It is loaded
// by SDL, so its error handler is reached through the already loaded library.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(quietAlsa);
    }
    dlclose(alsa);
}

// The one audio device and the one sound it plays. The audio thread reads the
// sound only under the lock, so whoever takes the lock to stop a sound knows
// that its bytes are no longer read.
//
// The device is opened by the first sound, on the caller's thread, and only
// then is SDL loaded: a program that plays no sound maps no sound library,
// opens no device and runs no audio thread. The audio thread SDL starts with
// the device reads the device's format only while it is open.
class SoundDevice {
public:
    // The module's unload or the process's end: SDL goes with the module.
    ~SoundDevice() {
        close();
        unloadLibrary();
    }

    // `owned` keeps a file's bytes alive while they play; memory images play
    // from the caller's buffer.
    bool play(const WavImage& wav, std::vector<unsigned char> owned, bool wait) {
        if (!open(SdlLibrary)) return false;
        SDL_AudioStream* stream = sdl_.NewAudioStream(wav.format, static_cast<Uint8>(wav.channels), wav.rate,
                                                      output_.format, output_.channels, output_.freq);
        if (!stream) return false;
        std::unique_lock lock(mutex_);
        endLocked();
        stream_ = stream;
        next_ = wav.samples;
        left_ = wav.sampleBytes;
        frameBytes_ = wav.frameBytes;
        const auto frames = static_cast<std::uint64_t>(wav.sampleBytes / static_cast<std::size_t>(wav.frameBytes));
        const auto due = (frames * static_cast<unsigned>(output_.freq) + static_cast<unsigned>(wav.rate) - 1) /
                         static_cast<unsigned>(wav.rate);
        outputLeft_ = due * static_cast<std::uint64_t>(outputFrameBytes());
        paddingLeft_ = wav.rate == output_.freq ? 0 : PaddingFrames * static_cast<std::size_t>(wav.frameBytes);
        padding_.fill(wav.format == AUDIO_U8 ? 0x80 : 0);
        flushed_ = false;
        delivered_ = {};
        owned_ = std::move(owned);
        if (wait) {
            std::uint64_t mine = serial_;
            // A stalled device must not hang the caller: give up a little
            // after the sound should have ended.
            auto seconds = static_cast<double>(wav.sampleBytes / wav.frameBytes) / wav.rate + 2.0;
            if (!ended_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return serial_ != mine; })) {
                endLocked();
            }
        }
        return true;
    }

    void stop() {
        std::lock_guard lock(mutex_);
        endLocked();
    }

    SoundDelivery delivered() {
        std::lock_guard lock(mutex_);
        return delivered_;
    }

    void close() {
        stop();
        if (device_) sdl_.CloseAudioDevice(device_);  // joins the audio thread
        if (audioInitialised_) sdl_.QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
        audioInitialised_ = failed_ = false;
    }

    // The library otherwise stays loaded from one opening to the next.
    bool openFrom(const char* library) {
        close();
        unloadLibrary();
        return open(library);
    }

private:
    void unloadLibrary() {
        // What SDL holds past the audio's end (its hints, the calling thread's
        // storage) is reached only from the library's own data: unloaded
        // without SDL_Quit, it would be lost, at every unload of the module.
        // A host's own SDL, which dlopen shares, is left as its host set it.
        if (library_ && !sharedLibrary_) sdl_.Quit();
        if (library_) dlclose(library_);
        library_ = nullptr;
        sdl_ = {};
    }

    bool open(const char* library) {
        if (device_) return true;
        if (failed_) return false;
        failed_ = true;
        if (!library_) {
            std::string error;
            void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
            sharedLibrary_ = loaded != nullptr;
            if (loaded) dlclose(loaded);
            library_ = loadSdl(library, sdl_, error);
            if (!library_) return reportMissing(error.c_str());
        }
        sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // signals belong to the host
        if (sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0) return reportMissing(sdl_.GetError());
        audioInitialised_ = true;
        silenceAlsa();
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SoundDevice::fillCallback;
        want.userdata = this;
        // No changes allowed: SDL adapts this format to the hardware itself.
        device_ = sdl_.OpenAudioDevice(nullptr, 0, &want, &output_, 0);
        if (!device_) return reportMissing(sdl_.GetError());
        failed_ = reported_ = false;
        sdl_.PauseAudioDevice(device_, 0);
        return true;
    }

    bool reportMissing(const char* why) {
        if (!reported_) std::fprintf(stderr, "No audio output (%s); sounds are not played.\n", why);
        reported_ = true;
        return false;
    }

    static void SDLCALL fillCallback(void* self, Uint8* out, int len) {
        static_cast<SoundDevice*>(self)->fill(out, len);
    }

    void fill(Uint8* out, int len) {
        std::memset(out, output_.silence, static_cast<std::size_t>(len));
        std::lock_guard lock(mutex_);
        int got = 0;
        while (stream_ && got < len) {
            int n = sdl_.AudioStreamGet(stream_, out + got,
                                        static_cast<int>(std::min<std::uint64_t>(len - got, outputLeft_)));
            if (n < 0) {
                endLocked();
                break;
            }
            count(out + got, n);
            got += n;
            outputLeft_ -= static_cast<std::uint64_t>(n);
            if (outputLeft_ == 0) {
                endLocked();  // played to the end
                break;
            }
            if (got == len) break;
            if (left_ > 0) {
                auto chunk = std::min<std::size_t>(left_, static_cast<std::size_t>(frameBytes_) * 4096);
                if (sdl_.AudioStreamPut(stream_, next_, static_cast<int>(chunk)) != 0) {
                    endLocked();
                    break;
                }
                next_ += chunk;
                left_ -= chunk;
            } else if (paddingLeft_ > 0) {
                if (sdl_.AudioStreamPut(stream_, padding_.data(), static_cast<int>(paddingLeft_)) != 0) {
                    endLocked();
                    break;
                }
                paddingLeft_ = 0;
            } else if (!flushed_) {
                sdl_.AudioStreamFlush(stream_);
                flushed_ = true;
            } else if (n == 0) {
                endLocked();  // nothing more to come
            }
        }
    }

    int outputFrameBytes() const { return output_.channels * SDL_AUDIO_BITSIZE(output_.format) / 8; }

    void count(const Uint8* samples, int bytes) {
        const int frameBytes = outputFrameBytes();
        if (delivered_.frames == 0 && bytes >= frameBytes) delivered_.firstFrames = std::chrono::steady_clock::now();
        for (int at = 0; at + frameBytes <= bytes; at += frameBytes) {
            ++delivered_.frames;
            for (int b = 0; b < frameBytes; ++b) {
                if (samples[at + b] != output_.silence) {
                    delivered_.throughLastAudible = delivered_.frames;
                    break;
                }
            }
        }
    }

    void endLocked() {
        if (!stream_) return;
        sdl_.FreeAudioStream(stream_);
        stream_ = nullptr;
        next_ = nullptr;
        left_ = 0;
        std::vector<unsigned char>().swap(owned_);  // a file's bytes are not kept once played
        ++serial_;
        ended_.notify_all();
    }

    void* library_ = nullptr;
    bool sharedLibrary_ = false;  // loaded by the program before the player
    SdlCalls sdl_;
    SDL_AudioDeviceID device_ = 0;
    bool audioInitialised_ = false;
    bool failed_ = false;    // opening failed: no retry until close()
    bool reported_ = false;  // a failure was told, and no device opened since
    SDL_AudioSpec output_{};

    std::mutex mutex_;
    std::condition_variable ended_;

    // The sound playing, or none when stream_ is null.
    SDL_AudioStream* stream_ = nullptr;
    const unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
    int frameBytes_ = 1;
    // SDL's resampler keeps up to 512 input frames (a little more when it
    // lowers the rate) as look-ahead, and its flush does not give them back,
    // so a resampled sound would lose its last stretch. Silence after the sound
    // pushes them out, and the sound ends after the frames due at the
    // device's rate, so none of the silence is played.
    static constexpr std::size_t PaddingFrames = 1024;
    std::array<Uint8, PaddingFrames * MaxChannels * 2> padding_{};
    std::size_t paddingLeft_ = 0;   // bytes
    std::uint64_t outputLeft_ = 0;  // bytes due to the device
    bool flushed_ = false;
    std::vector<unsigned char> owned_;
    std::uint64_t serial_ = 0;  // counts ended sounds, for SND_SYNC
    SoundDelivery delivered_;
};

SoundDevice device;

bool recording = false;
std::vector<SoundCall> recorded;

BOOL playImage(const unsigned char* image, std::size_t available, std::vector<unsigned char> owned, DWORD flags,
               SoundCall call) {
    std::optional<WavImage> wav = parseWav(image, available);
    if (recording) {
        if (wav && (flags & SND_MEMORY)) call.bytes.assign(image, image + wav->imageSize);
        recorded.push_back(std::move(call));
        return wav ? 1 : 0;
    }
    return wav && device.play(*wav, std::move(owned), !(flags & SND_ASYNC)) ? 1 : 0;
}

}  // namespace

BOOL PlaySoundA(const char* pszSound, void*, DWORD fdwSound) {
    if (!pszSound) {
        if (recording) recorded.push_back({SoundCall::Stop, fdwSound, {}, {}});
        device.stop();
        return 1;
    }
    if (fdwSound & SND_MEMORY) {
        auto image = reinterpret_cast<const unsigned char*>(pszSound);
        return playImage(image, std::numeric_limits<std::size_t>::max(), {}, fdwSound,
                         {SoundCall::Play, fdwSound, {}, {}});
    }
    SoundCall call{SoundCall::Play, fdwSound, {}, pszSound};
    std::optional<std::vector<unsigned char>> file = readFile(pszSound);
    if (!file) {
        if (recording) recorded.push_back(std::move(call));
        return 0;
    }
    const unsigned char* bytes = file->data();
    std::size_t size = file->size();
    return playImage(bytes, size, std::move(*file), fdwSound, std::move(call));
}

BOOL sndPlaySoundA(const char* pszSound, UINT fuSound) { return PlaySoundA(pszSound, nullptr, fuSound); }

void StartSoundRecording() {
    device.stop();
    recording = true;
}
void StopSoundRecording() { recording = false; }
const std::vector<SoundCall>& RecordedSounds() { return recorded; }
void ClearRecordedSounds() { recorded.clear(); }

SoundDelivery DeliveredSound() { return device.delivered(); }

void CloseSoundDevice() { device.close(); }

bool OpenSoundDeviceFrom(const char* library) { return device.openFrom(library); }
