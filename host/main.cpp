// The stand-in host: the therapist's window by default; with --autoplay an
// automatic patient that runs whole trainings and checks their results,
// offscreen when there is no display.
#include "LogViewer.h"
#include "ModuleLibrary.h"
#include "Patient.h"
#include "Results.h"
#include "SettingsDialog.h"
#include "TherapistWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>

namespace {

enum ExitCode { Ok = 0, Mismatch = 1, LoadFailed = 2, Usage = 3, NoDisplay = 4 };

bool hasDisplay() { return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"); }

bool wantsAutoplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--autoplay", 0) == 0) return true;
    return false;
}

// --help and --version print and end before any window opens: they need
// no display.
bool asksForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::string(argv[i]) == option) return true;
    return false;
}

bool positive(const QString& text, int& out) {
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // With no display an automatic training still runs, on Qt's offscreen
        // platform, so that a machine without a screen can show the module
        // work. The therapist's window needs a screen, and Qt's own answer to
        // a missing one is an abort with a core dump.
        if (!wantsAutoplay(argc, argv) && !asksForText(argc, argv)) {
            std::cerr << "host: no display (DISPLAY and WAYLAND_DISPLAY are unset); use --autoplay, or set "
                         "QT_QPA_PLATFORM=offscreen\n";
            return NoDisplay;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(u"host"));
    QApplication::setApplicationDisplayName(QString::fromUtf16(u"Kolvarie - Dremata"));
    QApplication::setApplicationVersion(QString::fromUtf16(u"1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromUtf16(u"Zastępczy program gospodarza: ładuje moduł ćwiczeń zol_KolvarieDremata, pokazuje jego "
                           u"ustawienia, uruchamia treningi i zbiera ich wyniki."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption module(QString::fromUtf16(u"module"), QString::fromUtf16(u"Ścieżka biblioteki modułu."),
                              QString::fromUtf16(u"PATH"));
    QCommandLineOption autoplay(QString::fromUtf16(u"autoplay"),
                                QString::fromUtf16(u"Automatyczny pacjent: right, wrong, random:P albo idle."),
                                QString::fromUtf16(u"MODE"));
    QCommandLineOption trainings(QString::fromUtf16(u"trainings"), QString::fromUtf16(u"Liczba treningów (1)."),
                                 QString::fromUtf16(u"N"), QString::fromUtf16(u"1"));
    QCommandLineOption tasks(QString::fromUtf16(u"tasks"), QString::fromUtf16(u"Zadania w treningu (5)."),
                             QString::fromUtf16(u"N"), QString::fromUtf16(u"5"));
    QCommandLineOption seed(QString::fromUtf16(u"seed"), QString::fromUtf16(u"Ziarno wyborów pacjenta (1)."),
                            QString::fromUtf16(u"S"), QString::fromUtf16(u"1"));
    QCommandLineOption set(QString::fromUtf16(u"set"), QString::fromUtf16(u"Ustawienie modułu, np. CkCzasReakcji=1."),
                           QString::fromUtf16(u"NAME=VALUE"));
    QCommandLineOption stats(QString::fromUtf16(u"stats"),
                             QString::fromUtf16(u"Po każdym treningu: widżety, pliki, sterta, RSS."));
    QCommandLineOption screenshot(QString::fromUtf16(u"screenshot"),
                                  QString::fromUtf16(u"Zapisuje obraz okna pierwszego zadania (PNG)."),
                                  QString::fromUtf16(u"FILE"));
    parser.addOptions({module, autoplay, trainings, tasks, seed, set, stats, screenshot});
    parser.process(app);

    PatientOptions play;
    bool autoplayOn = parser.isSet(autoplay);
    int count = 0;
    if (autoplayOn) {
        if (!play.setMode(parser.value(autoplay).toStdString()) || !positive(parser.value(trainings), count)) {
            std::cerr << "host: --autoplay takes right, wrong, random:P (0..1) or idle; --trainings a number > 0\n";
            return Usage;
        }
        play.trainings = count;
        if (!positive(parser.value(tasks), play.tasks)) {
            std::cerr << "host: --tasks takes a number > 0\n";
            return Usage;
        }
        bool ok = false;
        play.seed = parser.value(seed).toUInt(&ok);
        if (!ok) {
            std::cerr << "host: --seed takes a number\n";
            return Usage;
        }
        play.stats = parser.isSet(stats);
        play.screenshot = parser.value(screenshot).toStdString();
    }

    ModuleLibrary library;
    std::string error;
    std::string path = parser.isSet(module) ? parser.value(module).toStdString() : ModuleLibrary::defaultPath();
    if (!library.open(path, error)) {
        std::cerr << "host: " << error << std::endl;
        if (!autoplayOn) QMessageBox::critical(nullptr, QString::fromUtf16(u"Błąd"), QString::fromStdString(error));
        return LoadFailed;
    }
    int init = library.InitializeScriptForms(Forms::Application, Forms::Screen);
    library.SetCallbackFunction(&Results::onResults);
    auto settings = new SettingsDialog(library.GetPanelAddress());

    int result = Ok;
    if (autoplayOn) {
        if (!applyPatientSettings(settings->panel(), error)) {
            std::cerr << "host: " << error << std::endl;
            result = LoadFailed;
        }
        std::vector<std::pair<std::string, std::string>> values;
        for (const QString& item : parser.values(set)) {
            qsizetype eq = item.indexOf(u'=');
            if (eq <= 0) {
                std::cerr << "host: --set takes NAME=VALUE\n";
                result = Usage;
                break;
            }
            values.emplace_back(item.left(eq).toStdString(), item.mid(eq + 1).toStdString());
        }
        for (const auto& [name, value] : values)
            if (result == Ok && !applySetting(settings->panel(), name, value, error)) {
                std::cerr << "host: " << error << std::endl;
                result = Usage;
            }
        if (result == Ok && init != 0) {
            std::cerr << "host: InitializeScriptForms returned " << init << std::endl;
            result = LoadFailed;
        }
        if (result == Ok) {
            std::string allowed = settingValue(settings->panel(), "CkLiczbaPoprawek") == "1"
                                      ? settingValue(settings->panel(), "ELiczbaPoprawek")
                                      : std::string("0");
            play.allowedCorrections = std::atoi(allowed.c_str());
            std::cout << "module " << path << ", log " << LogViewer::todaysFile().toStdString() << std::endl;
            Patient patient(library, play, std::cout);
            result = patient.run() == 0 ? Ok : Mismatch;
        }
    } else {
        TherapistWindow window(library, *settings, init);
        window.show();
        app.exec();
    }
    // The module frees its panel, wherever it is shown, before the host's
    // dialog goes.
    library.FinalizeScriptForms();
    settings->Free();
    library.close();
    return result;
}
