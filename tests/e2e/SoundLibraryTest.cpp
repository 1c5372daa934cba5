// The sound library is loaded when the module first needs sound, not with the
// module: SDL and the thirty libraries it needs stay out of a host's way to
// its first window, and go with the module's unload.
#include "ModuleFixture.h"
#include "SettingsDialog.h"

#include <QEventLoop>
#include <QTimer>

namespace {

const std::string Sdl = "libSDL2-2.0.so";

// The host's event loop waits once, as it does when its window is up.
void letTheHostWait() {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
}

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
            EXPECT_FALSE(mapped(Sdl)) << "loaded during the initialisation";
            // The device opens in the background once the host waits;
            // finalising waits for the opening.
            letTheHostWait();
            module.library.FinalizeScriptForms();
            EXPECT_TRUE(mapped(Sdl)) << "after the device's preparation";
        }
        EXPECT_FALSE(mapped(Sdl)) << "after the unload";
    }
}

// Finalised and unloaded at once, while the device may still be opening, or
// after a training whose instruction was played as it showed: the module
// ends cleanly either way, and takes SDL with it.
TEST(SoundLibrary, UnloadWithThePreparationUnderWayOrDone) {
    ZOL_NEEDS_ARCHIVE();
    for (bool train : {false, true, false}) {
        SCOPED_TRACE(train);
        Module module(ZOL_MODULE);
        ASSERT_EQ(module.init(), 0);
        letTheHostWait();
        if (train) {
            std::string error;
            ASSERT_TRUE(applySetting(module.library.GetPanelAddress(), "CkInformacjaSluchowa", "1", error)) << error;
            whenShown(escEsc);
            EXPECT_EQ(module.library.ShowExerForm(0, 0), 0);
            EXPECT_TRUE(mapped(Sdl)) << "after the instruction's sound";
        }
    }
    EXPECT_FALSE(mapped(Sdl));
}
