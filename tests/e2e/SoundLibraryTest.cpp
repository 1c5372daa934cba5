// The sound library is loaded when the module first needs sound, not with the
// module: SDL and the thirty libraries it needs stay out of a host's way to
// its first window, and go with the module's unload.
#include "ModuleFixture.h"
#include "SettingsDialog.h"

namespace {

const std::string Sdl = "libSDL2-2.0.so";

}  // namespace

TEST(SoundLibrary, LoadedForTheDeviceAndGoneWithTheModule) {
    ZOL_NEEDS_ARCHIVE();
    for (const char* path : {ZOL_MODULE, ZOL_TESTKIT}) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(mapped(Sdl)) << "before the module";
        {
            Module module(path);
            EXPECT_FALSE(mapped(Sdl)) << "the module alone";
            ASSERT_EQ(module.init(), 0);
            std::string error;
            ASSERT_TRUE(applySetting(module.library.GetPanelAddress(), "CkInformacjaSluchowa", "1", error)) << error;
            whenShown(escEsc);
            EXPECT_EQ(module.library.ShowExerForm(0, 0), 0);
            EXPECT_TRUE(mapped(Sdl)) << "after the instruction's sound";
        }
        EXPECT_FALSE(mapped(Sdl)) << "after the unload";
    }
}
