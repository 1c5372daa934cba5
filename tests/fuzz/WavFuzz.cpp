// The WAV player over an arbitrary archive entry, as the module plays its
// sounds: looked up and played from memory by the archive reader. Sounds
// play to SDL's file output, written to /dev/null at about twenty times real
// time, and each call waits for its sound to end, so that every sound the
// player accepts is parsed, resampled and played through within its input.
#include "FuzzTarget.h"

#include "MMSystem.h"
#include "RESDATFILE.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool output = [] {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms per buffer of 1024 frames
        return true;
    }();
    (void)output;

    const std::string path =
        fuzz::writeArchive("sounds.dat", {{"sound.wav", {reinterpret_cast<const char*>(data), size}}});
    {
        RESDATFILE reader(path.c_str());
        FUZZ_CHECK(reader.error == 0);
        reader.playSound("sound.wav", SND_SYNC, false);
    }
    return 0;
}
