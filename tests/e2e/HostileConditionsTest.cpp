// What the module and the host do when their surroundings fail: a host
// callback that raises, settings texts no edit check has seen, a host
// without a display or without a sound device.
#include "DateTime.h"
#include "FileSystem.h"
#include "ModuleFixture.h"
#include "Results.h"
#include "SettingsDialog.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

int calls = 0;
bool raising = true;
void raisingCallback(TRN_RESULTS& r) {
    Results::onResults(r);
    ++calls;
    if (raising) throw std::runtime_error("host failure");
}

}  // namespace

// The host's callback raises: the module must contain it, finish the close
// (the patient is not left in a window that no key closes) and stay usable.
TEST(HostCallback, RaisingStaysInsideTheModule) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_MODULE);
    ASSERT_EQ(module.init(), 0);
    module.library.SetCallbackFunction(&raisingCallback);
    Results::resetCalls();
    calls = 0;
    raising = true;
    BoxWatcher boxes;
    // Esc Esc closes a training; should the window stay open after that, the
    // callback stops raising so that the test itself is not stuck.
    int rounds = 0;
    QTimer esc;
    QObject::connect(&esc, &QTimer::timeout, [&] {
        if (++rounds > 3) raising = false;
        escEsc();
    });
    esc.start(100);
    int result = -2;
    EXPECT_NO_THROW(result = module.library.ShowExerForm(3, 4));
    esc.stop();
    EXPECT_TRUE(raising) << "the window stayed open after its training had ended";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 1) << "each training hands its record over once";

    // The next training starts from a cleared record.
    raising = false;
    Results::resetCalls();
    calls = 0;
    whenShown(escEsc);
    EXPECT_EQ(module.library.ShowExerForm(5, 6), 0);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(Results::received.back().hostValue1, 5);
    EXPECT_EQ(Results::received.back().total, 0);
}

namespace {

// Esc Esc every 100 ms while it lives: it ends a training whatever boxes
// come and go before the window takes the keys.
class EscapeUntilClosed {
public:
    EscapeUntilClosed() {
        QObject::connect(&timer_, &QTimer::timeout, [] { escEsc(); });
        timer_.start(100);
    }

private:
    QTimer timer_;
};

}  // namespace

namespace {

// Today's module log (code page 1250) from byte `from` on. Other test
// programs may log into the same file meanwhile.
std::string todaysLogFrom(std::size_t from) {
    std::ifstream log((ProgramDirectory() + "/Log/zol_KolvarieDremata/" + DateToStr(Date()) + ".log").c_str(),
                      std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    return from < text.size() ? text.substr(from) : "";
}

}  // namespace

// A host's settings dialog closed with Enter, or settings it restores, run
// no edit check, so the training's intake meets any text. A number, however
// long, is taken at the nearer end of its edit's range; a text that is no
// number gives the intake's error box, and the training runs on the settings
// read before it. Either way one record reaches the host, and nothing
// overflows (the sanitizer build stops at any overflow).
using SettingsEdits = ShippedModule;

TEST_F(SettingsEdits, TextsThatPassedNoCheck) {
    std::string error;
    ASSERT_TRUE(applySetting(panel, "CkCzasReakcji", "1", error)) << error;
    const QString guarded = QString::fromUtf16(u"Błąd.\nzol_KolvarieDremata:CThisScenario:propertiesFromForm.");
    const struct {
        std::string text;
        int end;  // 0 no number, -1 the range's lower end, 1 its upper end
    } texts[] = {
        {"", 0},           {"-1", -1},
        {"0", -1},         {"-2147483648", -1},
        {"2147483648", 1}, {"9223372036854775808", 1},
        {"abc", 0},        {std::string(10000, '7'), 1},
        {"żółć", 0},
    };
    // The edits with their ranges on the bundled material (6 sentence and 6
    // pairs levels), and the entry of the intake's log line that shows the
    // number taken.
    const struct {
        const char* edit;
        int lo, hi;
        std::string (*logged)(int);  // null: not in the line
    } edits[] = {
        {"EPoziom", 1, 12, [](int n) { return "Właściwości: Poziom=" + std::to_string(n) + ";"; }},
        {"ECzasTreningu", 5, 60, [](int n) { return ";CzasTreningu=" + std::to_string(n) + ";"; }},
        {"ECzasReakcji", 1, 5, nullptr},
        {"ELiczbaPoprawek", 1, 3, nullptr},
        {"EPoziomNizszy", 0, 85, nullptr},
        {"EPoziomWyzszy", 15, 100, nullptr},
        {"EBrakujaceLitery", 10, 100, nullptr},
        // The pairs material, whose levels follow the 6 of the sentences.
        {"EPoziomMaterial", 1, 6,
         [](int n) { return ";PozMaterial=" + std::to_string(n) + ";PoziomAbs=" + std::to_string(6 + n) + ";"; }},
    };
    for (const auto& e : edits) {
        const bool material = std::string(e.edit) == "EPoziomMaterial";
        ASSERT_TRUE(applySetting(panel, "CkPoziomMaterial", material ? "1" : "0", error)) << error;
        ASSERT_TRUE(applySetting(panel, material ? "RBPary" : "RBZdania", "1", error)) << error;
        const std::string held = settingValue(panel, e.edit);
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(e.edit) + " = " + t.text.substr(0, 24));
            ASSERT_TRUE(applySetting(panel, e.edit, t.text, error)) << error;
            Results::resetCalls();
            const std::size_t logStart = todaysLogFrom(0).size();
            BoxWatcher boxes;
            EscapeUntilClosed escape;
            EXPECT_EQ(module.library.ShowExerForm(1, 2), 0);
            ASSERT_EQ(Results::calls, 1);
            EXPECT_EQ(Results::received.back().hostValue1, 1);
            if (t.end == 0) {
                ASSERT_EQ(boxes.seen.size(), 1u);
                EXPECT_EQ(boxes.seen[0].text, guarded);
            } else {
                EXPECT_TRUE(boxes.seen.empty());
                if (e.logged) {
                    const std::string log = todaysLogFrom(logStart);
                    EXPECT_NE(log.find(e.logged(t.end < 0 ? e.lo : e.hi)), std::string::npos) << log;
                }
            }
            ASSERT_TRUE(applySetting(panel, e.edit, held, error)) << error;
        }
    }
}

namespace {

struct HostRun {
    int exitCode = -1;
    bool crashed = false;
    QString errors;
};

// Runs the host program with the environment changed as given (an empty
// value removes the variable).
HostRun runHost(const QStringList& arguments, const std::vector<std::pair<QString, QString>>& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(QString::fromUtf8(ZOL_HOST), arguments);
    EXPECT_TRUE(host.waitForFinished(60000)) << "the host did not end";
    return {.exitCode = host.exitCode(),
            .crashed = host.exitStatus() == QProcess::CrashExit,
            .errors = QString::fromLocal8Bit(host.readAllStandardError())};
}

const QString Display = QString::fromUtf16(u"DISPLAY");
const QString Wayland = QString::fromUtf16(u"WAYLAND_DISPLAY");
const QString Platform = QString::fromUtf16(u"QT_QPA_PLATFORM");
const QString AudioDriver = QString::fromUtf16(u"SDL_AUDIODRIVER");

QStringList kitAutoplay() {
    return {QString::fromUtf16(u"--module"),    QString::fromUtf8(ZOL_TESTKIT),
            QString::fromUtf16(u"--autoplay"),  QString::fromUtf16(u"right"),
            QString::fromUtf16(u"--trainings"), QString::fromUtf16(u"2"),
            QString::fromUtf16(u"--tasks"),     QString::fromUtf16(u"2")};
}

}  // namespace

// Without a display the therapist's window cannot open: the host says so and
// ends with an error, not with Qt's abort; the automatic patient runs
// offscreen instead.
TEST(HostWithoutDisplay, SaysSoOrRunsOffscreen) {
    ZOL_NEEDS_ARCHIVE();
    const std::vector<std::pair<QString, QString>> noDisplay = {
        {Display, {}}, {Wayland, {}}, {Platform, {}}, {AudioDriver, QString::fromUtf16(u"dummy")}};
    const HostRun window = runHost({}, noDisplay);
    EXPECT_FALSE(window.crashed) << window.errors.toStdString();
    EXPECT_NE(window.exitCode, 0);
    EXPECT_TRUE(window.errors.contains(QString::fromUtf16(u"display"))) << window.errors.toStdString();

    const HostRun autoplay = runHost(kitAutoplay(), noDisplay);
    EXPECT_FALSE(autoplay.crashed) << autoplay.errors.toStdString();
    EXPECT_EQ(autoplay.exitCode, 0) << autoplay.errors.toStdString();
}

// Without a sound device every sound is silent; the trainings and their
// records are as with one.
TEST(HostWithoutSoundDevice, TrainsAndChecksEveryRecord) {
    ZOL_NEEDS_ARCHIVE();
    const HostRun run =
        runHost(kitAutoplay() << QString::fromUtf16(u"--set") << QString::fromUtf16(u"CkInformacjaSluchowa=1"),
                {{Platform, QString::fromUtf16(u"offscreen")}, {AudioDriver, QString::fromUtf16(u"none-such")}});
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}
