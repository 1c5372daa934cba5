// The host program as a therapist and a script meet it: its window's results
// view, its command line, and its end by a signal, with the training's record
// and the module's closing log lines.
#include "ArchiveWriter.h"
#include "KitTraining.h"
#include "QuitSignals.h"
#include "TherapistWindow.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

std::vector<TaskScript> oneRightTask() { return {TaskScript{.attempts = {Attempt{.right = true, .think = 1}}}}; }

// The module's log lines that begin with `start`.
int linesStarting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

// Runs the event loop until `done` or about five seconds have passed.
template <class Done>
void waitFor(Done done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// The therapist's window on the kit module; its settings dialog holds no
// panel, as the window only needs it for its settings button.
class TherapistWindowTest : public KitTrainingTest {
protected:
    void SetUp() override {
        KitTrainingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Results::received.clear();
        settings = new SettingsDialog(nullptr);
        window = std::make_unique<TherapistWindow>(module.library, *settings, 0);
    }
    void TearDown() override {
        window.reset();
        if (settings) settings->Free();
        KitTrainingTest::TearDown();
    }
    SettingsDialog* settings = nullptr;
    std::unique_ptr<TherapistWindow> window;
};

}  // namespace

// The settings box shows the settings of the selected row, the newest one,
// also when a new row arrives with the selection on row 0 already.
TEST_F(TherapistWindowTest, ShowsTheSettingsOfTheNewestResult) {
    auto props = window->findChild<QPlainTextEdit*>();
    ASSERT_NE(props, nullptr);
    for (const char* minutes : {"30", "31", "32"}) {
        SCOPED_TRACE(minutes);
        set("ECzasTreningu", minutes);
        KitTraining training(*kit, panel, 2);
        ASSERT_EQ(training.run(module.library, oneRightTask(), 1, 1), 0);
        window->showResults();
        EXPECT_TRUE(props->toPlainText().contains(
            QString::fromStdString(std::string("KolvarieDremataECzasTreningu=") + minutes + "\n")))
            << props->toPlainText().toStdString();
    }
}

// How the training ended (ShowExerForm's value) and the record's score have
// names of their own, and every column takes the width of its content.
TEST_F(TherapistWindowTest, NamesHowTheTrainingEndedApartFromTheScore) {
    whenShown(escEsc);
    window->startTraining();
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf16(u"Ostatni trening: zakończony zwykle, wyniki odebrane")))
        << texts.join(u'|').toStdString();
    auto table = window->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(8)->text(), QString::fromUtf16(u"Wynik poziomu"));
    EXPECT_FALSE(table->horizontalHeader()->stretchLastSection());
}

// SIGTERM during a training: the training window closes by its own close
// rules (the record handed over once, the two closing log lines), then the
// therapist's window.
TEST_F(TherapistWindowTest, ASignalClosesTheTrainingThenTheWindow) {
    QApplication::setQuitOnLastWindowClosed(false);
    QuitSignals quit([this](int) { window->closeAll(); });
    window->show();
    whenShown([] { std::raise(SIGTERM); });
    window->startTraining();
    waitFor([this] { return !window->isVisible(); });
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(quit.received(), SIGTERM);
    EXPECT_EQ(Results::calls, 1);
    EXPECT_FALSE(window->isVisible());
    const std::vector<std::string> lines = logMessages();
    EXPECT_EQ(linesStarting(lines, "Zamknięcie: "), 1);
    EXPECT_EQ(linesStarting(lines, "Ustawienia: "), 1);
}

namespace {

struct HostOutput {
    int exitCode = -1;
    bool crashed = false;
    QString out;
};

HostOutput finish(QProcess& host) {
    EXPECT_TRUE(host.waitForFinished(60000)) << "the host did not end";
    return {.exitCode = host.exitCode(),
            .crashed = host.exitStatus() == QProcess::CrashExit,
            .out = QString::fromLocal8Bit(host.readAllStandardOutput() + host.readAllStandardError())};
}

HostOutput runHost(const QStringList& arguments) {
    QProcess host;
    host.start(QString::fromUtf8(ZOL_HOST), arguments);
    return finish(host);
}

QStringList kitPatient(const char* trainings, const char* tasks, const char* mode = "random:0.5") {
    return {QString::fromUtf16(u"--module"),    QString::fromUtf8(ZOL_TESTKIT),
            QString::fromUtf16(u"--autoplay"),  QString::fromUtf8(mode),
            QString::fromUtf16(u"--trainings"), QString::fromUtf8(trainings),
            QString::fromUtf16(u"--tasks"),     QString::fromUtf8(tasks)};
}

}  // namespace

// The command line speaks Polish: help, version and the errors.
TEST(HostCommandLine, SpeaksPolish) {
    const HostOutput help = runHost({QString::fromUtf16(u"--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char16_t* english : {u"Usage:", u"Options:", u"Displays", u"commandline"})
        EXPECT_FALSE(help.out.contains(QString::fromUtf16(english))) << help.out.toStdString();
    for (const char16_t* polish : {u"Użycie: host [opcje]", u"Opcje:", u"Pokazuje tę pomoc.", u"--autoplay <TRYB>",
                                   u"5 zakończenie sygnałem SIGTERM, SIGHUP lub SIGINT"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf16(polish))) << help.out.toStdString();

    const HostOutput version = runHost({QString::fromUtf16(u"--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QString::fromUtf16(u"host, wersja 1.0\n"));

    const HostOutput unknown = runHost({QString::fromUtf16(u"--bogus")});
    EXPECT_EQ(unknown.exitCode, 3);
    EXPECT_EQ(unknown.out, QString::fromUtf16(u"host: nieznana opcja: bogus (host --help pokazuje opcje)\n"));
    const HostOutput missing = runHost({QString::fromUtf16(u"--module")});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.out.contains(QString::fromUtf16(u"opcji brakuje wartości"))) << missing.out.toStdString();
}

// Whatever box the module shows, the patient's run ends with its records
// checked; --set values reach the module in its code page.
TEST(HostPatient, EndsWithTheRecordCheckedWhateverTheSettings) {
    ZOL_NEEDS_ARCHIVE();
    struct Case {
        const char16_t* set;
        const char16_t* inProps;  // what the record's settings snapshot shows, if anything
    };
    const Case cases[] = {
        // The intake's error box at the start of the training (the level
        // reached is written back into the edit).
        {u"EPoziom=abc", nullptr},
        // Polish letters, which the command line gives in UTF-8.
        {u"EBrakujaceLitery=żółć", u"KolvarieDremataEBrakujaceLitery=żółć"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.set).toStdString());
        const HostOutput run =
            runHost(kitPatient("1", "2") << QString::fromUtf16(u"--set") << QString::fromUtf16(c.set));
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf16(u"autoplay: 1 trainings, 0 mismatches")))
            << run.out.toStdString();
        if (c.inProps) {
            EXPECT_TRUE(run.out.contains(QString::fromUtf16(c.inProps))) << run.out.toStdString();
        }
    }
}

// The patient expects the corrections the module takes, training by
// training: a number clamped into its range, and after a text that is no
// number in the corrections or an edit converted before them, the
// corrections of the training before (the level reached is written back
// into its edit, so the second training reads the corrections given).
TEST(HostPatient, ExpectsTheCorrectionsTheModuleTakes) {
    ZOL_NEEDS_ARCHIVE();
    const std::vector<std::vector<const char*>> cases = {
        {"ELiczbaPoprawek=-1"},  {"ELiczbaPoprawek=2147483648"},       {"ELiczbaPoprawek= 3"},
        {"ELiczbaPoprawek=abc"}, {"EPoziom=abc", "ELiczbaPoprawek=3"},
    };
    for (const auto& sets : cases) {
        QStringList arguments = kitPatient("2", "2", "wrong");
        for (const char* set : sets) arguments << QString::fromUtf16(u"--set") << QString::fromUtf8(set);
        SCOPED_TRACE(arguments.join(QChar(' ')).toStdString());
        const HostOutput run = runHost(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf16(u"autoplay: 2 trainings, 0 mismatches")))
            << run.out.toStdString();
    }
}

// SIGTERM while the patient plays: the training under way is broken off as
// the patient ends one, its record checked, the module's closing lines are
// written for every training played, and the host exits with code 5.
TEST(HostPatient, ASignalEndsTheTrainingWithItsRecord) {
    ZOL_NEEDS_ARCHIVE();
    // A program directory of the test's own, so that the log is its alone.
    TempDir dir;
    const std::string bin = std::filesystem::path(ZOL_HOST).parent_path().string();
    for (const char* file : {"host", "zol_KolvarieDremata.dat"})
        std::filesystem::copy_file(bin + "/" + file, dir.file(file));
    QProcess host;
    host.start(QString::fromStdString(dir.file("host")), kitPatient("1000", "5"));
    QByteArray out;
    while (!out.contains("training 2/") && host.waitForReadyRead(30000)) out += host.readAllStandardOutput();
    ASSERT_TRUE(out.contains("training 2/")) << out.toStdString();
    host.terminate();  // SIGTERM
    HostOutput run = finish(host);
    run.out.prepend(QString::fromLocal8Bit(out));
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 5) << run.out.toStdString();
    int played = 0;
    for (const QString& line : run.out.split(u'\n'))
        if (line.startsWith(QString::fromUtf16(u"training "))) {
            ++played;
            EXPECT_TRUE(line.endsWith(QString::fromUtf16(u" ok"))) << line.toStdString();
        }
    EXPECT_LT(played, 1000);
    EXPECT_TRUE(run.out.contains(QString::fromUtf16(u"autoplay: stopped after training %1\n").arg(played)))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf16(u"autoplay: %1 trainings, 0 mismatches").arg(played)));

    std::ifstream log(dir.file("Log/zol_KolvarieDremata/" +
                               QDate::currentDate().toString(QString::fromUtf16(u"yyyy-MM-dd")).toStdString() +
                               ".log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        std::size_t at = line.find(" > ");
        if (at != std::string::npos) lines.push_back(line.substr(at + 3));
    }
    EXPECT_EQ(linesStarting(lines, "Zamknięcie: "), played);
    EXPECT_EQ(linesStarting(lines, "Ustawienia: "), played);
}

// An answer with a sign no key types: the patient types what it can,
// submits it as a wrong answer and says so; the record matches and the
// training ends as usual.
TEST(HostPatient, SaysWhenAnAnswerCannotBeTyped) {
    TempDir dir;
    std::filesystem::copy_file(ZOL_HOST, dir.file("host"));
    ArchiveWriter()
        .add("zol_KolvarieDremata_zdania.txt",
             "POZIOM 1\nDzień jest jasny, / a noc jest c1emna.\n"
             "POZIOM 2\nLato jest ciepłe, / a zima jest zimna.\n"
             "POZIOM 3\nOgień jest gorący, / a lód jest zimny.\n")
        .add("zol_KolvarieDremata_poziomy.txt", "POZIOM 1\nkrowa - muczy / owca - beczy\n")
        .write(dir.file("zol_KolvarieDremata.dat"));
    QProcess host;
    host.start(QString::fromStdString(dir.file("host")),
               {QString::fromUtf16(u"--module"), QString::fromUtf8(ZOL_TESTKIT), QString::fromUtf16(u"--autoplay"),
                QString::fromUtf16(u"right"), QString::fromUtf16(u"--tasks"), QString::fromUtf16(u"1")});
    const HostOutput run = finish(host);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf16(u"cannot be typed, submitted as a wrong one")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QString::fromUtf16(u" right\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf16(u"autoplay: 1 trainings, 0 mismatches"))) << run.out.toStdString();
}
