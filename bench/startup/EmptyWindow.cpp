// The baseline of the start-up, idle and memory figures: an empty Qt 6
// Widgets window, maximised as the exercise window is.
//   qt_empty_window --startup      first paint, then exit
//   qt_empty_window --idle SECONDS processor time and paints while shown
#include "ProbeReport.h"

#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool idle = argc == 3 && std::strcmp(argv[1], "--idle") == 0;
    if (!idle && !(argc == 2 && std::strcmp(argv[1], "--startup") == 0)) {
        std::fprintf(stderr, "usage: qt_empty_window --startup | --idle SECONDS\n");
        return 3;
    }
    bench::setUpPlatform();
    bench::PaintClock app(argc, argv);
    QWidget window;
    probe::IdleMeter meter(idle ? std::atof(argv[2]) : 0);
    app.onFirstPass = [&] {
        if (!idle) {
            probe::printFirstPaint();
            QCoreApplication::quit();
            return;
        }
        meter.start([] { QCoreApplication::quit(); });
    };
    window.showMaximized();
    return QApplication::exec();
}
