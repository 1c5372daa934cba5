// Test programs run with a Qt application on the offscreen platform, so that
// controls can be built and measured without a display. The offscreen screen
// is 1024 x 768 at 96 dpi unless ZOL_TEST_SCREEN=WIDTHxHEIGHT names another
// size (layouts are checked at several), window events are delivered at once,
// and windows have no frame, so that every measure and window size is the
// same on every machine.
//
// The environment is set here rather than by ctest, so that it holds in a
// direct run of a test program as well: sounds go to SDL's dummy driver,
// never to the machine's audio, and Qt gets a runtime folder of its own
// (mode 0700, as it requires), removed at the end with the screen's
// configuration inside it.
#include "Forms.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

ScreenSize screenSize() {
    ScreenSize size;
    const char* text = std::getenv("ZOL_TEST_SCREEN");
    if (!text || !*text) return size;
    char end = 0;
    if (std::sscanf(text, "%dx%d%c", &size.width, &size.height, &end) != 2 || size.width <= 0 || size.height <= 0) {
        std::fprintf(stderr, "ZOL_TEST_SCREEN=%s is no WIDTHxHEIGHT size.\n", text);
        std::exit(2);
    }
    return size;
}

std::string makeRuntimeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zol-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {  // mkdtemp makes it with mode 0700
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

std::string writeOffscreenConfig(const std::string& dir, ScreenSize size) {
    std::string path = dir + "/offscreen.json";
    std::ofstream(path) << R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false,
        "screens": [{"name": "test", "x": 0, "y": 0, "width": )"
                        << size.width << R"(, "height": )" << size.height << R"(,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    ScreenSize size = screenSize();
    std::string runtimeDir = makeRuntimeDir();
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Another platform (xcb, to watch a test) may be asked for by name.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                QByteArray("offscreen:configfile=") + writeOffscreenConfig(runtimeDir, size).c_str());
    int result;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    // As a library's unload may, once the application is gone.
    ShutdownFramework();
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
    return result;
}
