// Sound playback in place of the system's multimedia calls: WAV images played
// from memory or from a file, one sound at a time.
//
// A new sound stops the one playing; nothing is mixed or queued. Stopping is
// synchronous: once PlaySoundA(nullptr, ...) or the next sound's call has
// returned, the old image is never read again, so its buffer may be reused or
// freed. A sound played from memory is read from the caller's buffer while it
// plays, so that buffer must stay valid until the sound ends or is stopped.
//
// The audio device is opened by the first sound, on the caller's thread, and
// kept open until CloseSoundDevice. The sound library (SDL) is loaded only
// then, never with the program: until a sound plays, the player maps no
// library, opens no device and starts no thread. Without a device (no
// sound library, no sound card, a driver that does not exist) every sound
// call returns 0 at once and one line says so on stderr, naming what is
// missing, once until a device opens again.
//
// Tests record the calls instead of playing them (StartSoundRecording).
#pragma once

#include "AnsiString.h"

#include <chrono>
#include <cstdint>
#include <vector>

using BOOL = int;
using DWORD = std::uint32_t;
using UINT = unsigned int;

constexpr DWORD SND_SYNC = 0x0000;       // return when the sound has played
constexpr DWORD SND_ASYNC = 0x0001;      // return at once
constexpr DWORD SND_NODEFAULT = 0x0002;  // no fallback sound on failure (there is never one here)
constexpr DWORD SND_MEMORY = 0x0004;     // the sound argument points to a whole WAV image
constexpr DWORD SND_FILENAME = 0x00020000;

// pszSound null stops the sound playing. With SND_MEMORY it points to a WAV
// image (its extent is read from the image's RIFF header); otherwise it names
// a WAV file, which is read whole before the call returns. Non-zero when the
// sound started (with SND_SYNC: played); 0 for a missing or malformed sound
// or when there is no audio device. A call that fails leaves the sound
// playing untouched. hmod is ignored.
//
// Played: RIFF/WAVE images of integer PCM (WAVE_FORMAT_PCM, or EXTENSIBLE
// with the PCM sub-format), 8-bit unsigned or 16-bit signed, 1 or 2
// channels, 8,000 to 48,000 samples per second, whose chunks up to and
// including "data" lie whole inside the image (a partial last frame is
// dropped). Everything else is malformed and not played: other rates, more
// channels, 24 and 32-bit and float samples, compressed formats, a data chunk
// that claims more than the image holds.
BOOL PlaySoundA(const char* pszSound, void* hmod, DWORD fdwSound);
// The same with a file name, or with SND_MEMORY a memory image.
BOOL sndPlaySoundA(const char* pszSound, UINT fuSound);

// Test backend. While recording, every call is recorded and nothing plays;
// a call returns what it would return with a working device (1 for a stop
// or a well-formed sound, 0 for a missing or malformed one).
struct SoundCall {
    enum Kind { Play, Stop } kind;
    DWORD flags;
    std::vector<unsigned char> bytes;  // the WAV image, copied at call time (SND_MEMORY and well-formed)
    AnsiString fileName;               // the file named (without SND_MEMORY)
};
void StartSoundRecording();  // also stops a sound playing
void StopSoundRecording();
const std::vector<SoundCall>& RecordedSounds();
void ClearRecordedSounds();

// Test probe of the real device: what the audio thread has taken of the last
// sound started, in frames at the device's rate (44,100 per second): all of
// them, and those up to the last one that is not silence; and when it took
// the first of them (the clock's epoch until it has).
struct SoundDelivery {
    std::uint64_t frames = 0;
    std::uint64_t throughLastAudible = 0;
    std::chrono::steady_clock::time_point firstFrames{};
};
SoundDelivery DeliveredSound();

// Stops the sound and closes the audio device, which joins its thread; the
// next sound opens it again (reading SDL_AUDIODRIVER anew). ShutdownFramework
// runs it, and so does the module's unload, so that no audio thread outlives
// the code it calls.
void CloseSoundDevice();

// Test probe of a missing sound library: closes the device, lets the sound
// library go and opens the device from the library named instead (a name as
// dlopen takes it). False, with the one line on stderr, when it cannot; the
// sounds after it fail as without a device, until CloseSoundDevice.
bool OpenSoundDeviceFrom(const char* library);
