// The baseline of the start-up, idle and memory figures: an empty Qt 6
// Widgets window, maximised as the exercise window is.
//   qt_empty_window --startup        first paint, then exit
//   qt_empty_window --startup-label  the same with one line of text in it:
//                                    the cost of Qt's font database, which
//                                    any window with text pays once
//   qt_empty_window --idle SECONDS   processor time and paints while shown
#include "ProbeReport.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool idle = argc == 3 && std::strcmp(argv[1], "--idle") == 0;
    const bool label = argc == 2 && std::strcmp(argv[1], "--startup-label") == 0;
    if (!idle && !label && !(argc == 2 && std::strcmp(argv[1], "--startup") == 0)) {
        std::fprintf(stderr, "usage: qt_empty_window --startup | --startup-label | --idle SECONDS\n");
        return 3;
    }
    bench::setUpPlatform();
    bench::PaintClock app(argc, argv);
    QWidget window;
    if (label) (new QLabel(QString::fromUtf16(u"Proszę wpisać brakujące litery."), &window))->move(100, 100);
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
