// Test programs run with a Qt application on the offscreen platform, so that
// controls can be built and measured without a display. The offscreen screen
// is fixed at 1024 x 768 and 96 dpi, window events are delivered at once, and
// windows have no frame, so that every measure and window size is the same on
// every machine.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string writeOffscreenConfig() {
    auto path = std::filesystem::temp_directory_path() / ("zol-offscreen-" + std::to_string(getpid()) + ".json");
    std::ofstream(path) << R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false,
        "screens": [{"name": "test", "x": 0, "y": 0, "width": 1024, "height": 768,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return path.string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string config;
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        config = writeOffscreenConfig();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
    }
    int result;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (!config.empty()) std::remove(config.c_str());
    return result;
}
