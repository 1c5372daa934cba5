// The stand-in host: the therapist's window by default; with --autoplay an
// automatic patient that runs whole trainings and checks their results,
// offscreen when there is no display. The overview of the host's parts is in
// ModuleLibrary.h; its Polish texts are made by qtext (HostText.h).
//
// main reads the options (all of its texts Polish, also --help and the
// errors), loads and initialises the module, then runs one of two modes and
// at the end finalises and unloads the module. SIGTERM, SIGHUP and SIGINT
// end either mode as the menu's "Zakończ" does (QuitSignals.h), with exit
// code 5.
#include "HostText.h"
#include "LogViewer.h"
#include "ModuleLibrary.h"
#include "Patient.h"
#include "QtConversion.h"
#include "QuitSignals.h"
#include "Results.h"
#include "SettingsDialog.h"
#include "TherapistWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum ExitCode { Ok = 0, Mismatch = 1, LoadFailed = 2, Usage = 3, NoDisplay = 4, Signalled = 5 };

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
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::string(argv[i]) == option) return true;
    return false;
}

bool positive(const QString& text, int& out) {
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out > 0;
}

// What the command line asks for.
struct Options {
    std::string modulePath;
    bool autoplay = false;
    PatientOptions play;
    // --set NAME=VALUE, the values in the module's code page.
    std::vector<std::pair<std::string, std::string>> settings;
};

struct OptionTable {
    QCommandLineOption help{{qtext(u"h"), qtext(u"help")}, qtext(u"Pokazuje tę pomoc.")};
    QCommandLineOption version{{qtext(u"v"), qtext(u"version")}, qtext(u"Pokazuje wersję programu.")};
    QCommandLineOption module{qtext(u"module"), qtext(u"Ścieżka biblioteki modułu."), qtext(u"ŚCIEŻKA")};
    QCommandLineOption autoplay{qtext(u"autoplay"), qtext(u"Automatyczny pacjent: right, wrong, random:P albo idle."),
                                qtext(u"TRYB")};
    QCommandLineOption trainings{qtext(u"trainings"), qtext(u"Liczba treningów (1)."), qtext(u"N"), qtext(u"1")};
    QCommandLineOption tasks{qtext(u"tasks"), qtext(u"Zadania w treningu (5)."), qtext(u"N"), qtext(u"5")};
    QCommandLineOption seed{qtext(u"seed"), qtext(u"Ziarno wyborów pacjenta (1)."), qtext(u"S"), qtext(u"1")};
    QCommandLineOption set{qtext(u"set"), qtext(u"Ustawienie modułu, np. CkCzasReakcji=1."), qtext(u"NAZWA=WARTOŚĆ")};
    QCommandLineOption stats{qtext(u"stats"), qtext(u"Po każdym treningu: widżety, pliki, sterta, RSS.")};
    QCommandLineOption screenshot{qtext(u"screenshot"), qtext(u"Zapisuje obraz okna pierwszego zadania (PNG)."),
                                  qtext(u"PLIK")};

    QList<QCommandLineOption> all() const {
        return {help, version, module, autoplay, trainings, tasks, seed, set, stats, screenshot};
    }
};

// Qt's own help and errors are English; the host writes its own.
QString helpText(const OptionTable& table) {
    QString text = qtext(
        u"Użycie: host [opcje]\n"
        u"Zastępczy program gospodarza: ładuje moduł ćwiczeń zol_KolvarieDremata, pokazuje jego "
        u"ustawienia, uruchamia treningi i zbiera ich wyniki.\n\nOpcje:\n");
    QStringList names;
    for (const QCommandLineOption& option : table.all()) {
        QStringList forms;
        for (const QString& name : option.names()) forms << (name.size() == 1 ? qtext(u"-") : qtext(u"--")) + name;
        QString form = forms.join(qtext(u", "));
        if (!option.valueName().isEmpty()) form += qtext(u" <") + option.valueName() + u'>';
        names << form;
    }
    qsizetype width = 0;
    for (const QString& name : names) width = std::max(width, name.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        text += qtext(u"  ") + names[i].leftJustified(width + 2) + table.all()[i].description() + u'\n';
    text += qtext(
        u"\nKody wyjścia: 0 dobrze (pacjent: każdy wynik zgodny), 1 wynik niezgodny z zagranym, 2 moduł "
        u"nie załadował się lub nie zainicjował, 3 błędne opcje, 4 brak ekranu dla okna terapeuty, 5 "
        u"zakończenie sygnałem SIGTERM, SIGHUP lub SIGINT (trening zamknięty, wyniki odebrane).\n");
    return text;
}

void sayUsage(const QString& text) { std::cerr << "host: " << text.toStdString() << std::endl; }

// The options, or the exit code when the host ends here (after --help or
// --version, or on a wrong option).
std::optional<int> readOptions(const QStringList& arguments, Options& out) {
    OptionTable table;
    QCommandLineParser parser;
    parser.addOptions(table.all());
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        sayUsage(unknown.isEmpty() ? qtext(u"opcji brakuje wartości (host --help pokazuje opcje)")
                                   : qtext(u"nieznana opcja: ") + unknown.join(qtext(u", ")) +
                                         qtext(u" (host --help pokazuje opcje)"));
        return Usage;
    }
    if (parser.isSet(table.help)) {
        std::cout << helpText(table).toStdString();
        return Ok;
    }
    if (parser.isSet(table.version)) {
        std::cout << "host, wersja 1.0\n";
        return Ok;
    }
    out.modulePath =
        parser.isSet(table.module) ? parser.value(table.module).toStdString() : ModuleLibrary::defaultPath();
    out.autoplay = parser.isSet(table.autoplay);
    if (!out.autoplay) return std::nullopt;

    PatientOptions& play = out.play;
    if (!play.setMode(parser.value(table.autoplay).toStdString()) ||
        !positive(parser.value(table.trainings), play.trainings)) {
        sayUsage(qtext(u"--autoplay przyjmuje right, wrong, random:P (0..1) albo idle; --trainings liczbę > 0"));
        return Usage;
    }
    if (!positive(parser.value(table.tasks), play.tasks)) {
        sayUsage(qtext(u"--tasks przyjmuje liczbę > 0"));
        return Usage;
    }
    bool ok = false;
    play.seed = parser.value(table.seed).toUInt(&ok);
    if (!ok) {
        sayUsage(qtext(u"--seed przyjmuje liczbę"));
        return Usage;
    }
    play.stats = parser.isSet(table.stats);
    play.screenshot = parser.value(table.screenshot).toStdString();
    for (const QString& item : parser.values(table.set)) {
        qsizetype eq = item.indexOf(u'=');
        if (eq <= 0) {
            sayUsage(qtext(u"--set przyjmuje NAZWA=WARTOŚĆ"));
            return Usage;
        }
        // The command line comes in the locale's encoding (Qt has decoded
        // it); the module reads code page 1250.
        AnsiString value = FromQString(item.mid(eq + 1));
        out.settings.emplace_back(item.left(eq).toStdString(), std::string(value.c_str(), value.Length()));
    }
    return std::nullopt;
}

// With no display an automatic training still runs, on Qt's offscreen
// platform, so that a machine without a screen can show the module work.
// The therapist's window needs a screen, and Qt's own answer to a missing
// one is an abort with a core dump. False when the host cannot run.
bool choosePlatform(int argc, char** argv) {
    if (hasDisplay() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    if (!wantsAutoplay(argc, argv) && !asksForText(argc, argv)) {
        std::cerr << "host: no display (DISPLAY and WAYLAND_DISPLAY are unset); use --autoplay, or set "
                     "QT_QPA_PLATFORM=offscreen\n";
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

int runWindow(ModuleLibrary& library, SettingsDialog& settings, int init) {
    TherapistWindow window(library, settings, init);
    QuitSignals quitSignals([&window](int) { window.closeAll(); });
    window.show();
    QApplication::exec();
    return quitSignals.received() ? Signalled : Ok;
}

int runPatient(ModuleLibrary& library, SettingsDialog& settings, int init, Options& options) {
    std::string error;
    if (!applyPatientSettings(settings.panel(), error)) {
        std::cerr << "host: " << error << std::endl;
        return LoadFailed;
    }
    for (const auto& [name, value] : options.settings)
        if (!applySetting(settings.panel(), name, value, error)) {
            // The value quoted in the error is in the module's code page.
            std::cerr << "host: " << ToQString(AnsiString(std::string_view(error))).toStdString() << std::endl;
            return Usage;
        }
    if (init != 0) {
        std::cerr << "host: InitializeScriptForms returned " << init << std::endl;
        return LoadFailed;
    }
    std::cout << "module " << options.modulePath << ", log " << LogViewer::todaysFile().toStdString() << std::endl;
    Patient patient(library, options.play, std::cout);
    QuitSignals quitSignals([&patient](int) { patient.stop(); });
    int failed = patient.run();
    if (failed) return Mismatch;
    return quitSignals.received() ? Signalled : Ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (!choosePlatform(argc, argv)) return NoDisplay;
    QApplication app(argc, argv);
    QApplication::setApplicationName(qtext(u"host"));
    QApplication::setApplicationDisplayName(qtext(u"Kolvarie - Dremata"));
    Options options;
    if (std::optional<int> end = readOptions(QApplication::arguments(), options)) return *end;

    ModuleLibrary library;
    std::string error;
    if (!library.open(options.modulePath, error)) {
        std::cerr << "host: " << error << std::endl;
        if (!options.autoplay) QMessageBox::critical(nullptr, qtext(u"Błąd"), QString::fromStdString(error));
        return LoadFailed;
    }
    int init = library.InitializeScriptForms(Forms::Application, Forms::Screen);
    library.SetCallbackFunction(&Results::onResults);
    auto settings = new SettingsDialog(library.GetPanelAddress());
    int result = options.autoplay ? runPatient(library, *settings, init, options) : runWindow(library, *settings, init);
    // The module frees its panel, wherever it is shown, before the host's
    // dialog goes.
    library.FinalizeScriptForms();
    settings->Free();
    library.close();
    return result;
}
