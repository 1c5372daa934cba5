// The environment every test program sets up for itself, in a direct run as
// under ctest: the offscreen screen of the size asked for, sound on SDL's
// dummy driver, a private runtime folder.
#include "Forms.h"
#include "MMSystem.h"
#include "WavFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

TEST(TestEnvironment, ScreenIsOffscreenOfTheSizeAskedFor) {
    EXPECT_EQ(QGuiApplication::platformName(), u"offscreen");
    const char* asked = std::getenv("ZOL_TEST_SCREEN");
    std::string expected = asked && *asked ? asked : "1024x768";
    EXPECT_EQ(std::to_string(Screen->Width) + "x" + std::to_string(Screen->Height), expected);
}

TEST(TestEnvironment, RuntimeFolderIsPrivate) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(dir, nullptr);
    struct stat info {};
    ASSERT_EQ(stat(dir, &info), 0) << dir;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
}

TEST(TestEnvironment, SoundsPlayOnTheDummyDriver) {
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    std::vector<unsigned char> wav = MakeWavMs(200);
    CloseSoundDevice();  // the device opens anew, reading the driver's name
    ASSERT_NE(PlaySoundA(reinterpret_cast<const char*>(wav.data()), nullptr, SND_MEMORY | SND_ASYNC), 0);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    CloseSoundDevice();  // stops the sound before its image goes
}
