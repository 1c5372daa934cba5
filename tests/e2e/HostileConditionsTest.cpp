// What the module and the host do when their surroundings fail: a host
// callback that raises, settings texts no edit check has seen, a host
// without a display or without a sound device.
#include "ModuleFixture.h"
#include "Results.h"
#include "SettingsDialog.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <stdexcept>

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

using SettingsEdits = ShippedModule;

// A host's settings dialog closed with Enter runs no edit check, so the
// training's intake meets any text. An edit read inside the intake's guard
// gives its error box and the training runs on the settings read before it;
// the material level raises out of the training's start, which shows the
// conversion's message and hands over an empty training. Either way one
// record reaches the host.
TEST_F(SettingsEdits, TextsThatPassedNoCheck) {
    std::string error;
    ASSERT_TRUE(applySetting(panel, "CkCzasReakcji", "1", error)) << error;
    const QString guarded = QString::fromUtf16(u"Błąd.\nzol_KolvarieDremata:CThisScenario:propertiesFromForm.");
    const std::string texts[] = {"abc", "12345678901234567890", std::string(10000, '7')};
    for (const char* edit : {"ECzasTreningu", "ECzasReakcji", "ELiczbaPoprawek", "EPoziom", "EPoziomNizszy",
                             "EPoziomWyzszy", "EBrakujaceLitery", "EPoziomMaterial"}) {
        const bool raises = std::string(edit) == "EPoziomMaterial";
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(edit) + " = " + text.substr(0, 24));
            const std::string held = settingValue(panel, edit);
            ASSERT_TRUE(applySetting(panel, edit, text, error)) << error;
            Results::resetCalls();
            BoxWatcher boxes;
            EscapeUntilClosed escape;
            EXPECT_EQ(module.library.ShowExerForm(1, 2), raises ? -1 : 0);
            ASSERT_EQ(Results::calls, 1);
            EXPECT_EQ(Results::received.back().hostValue1, 1);
            ASSERT_EQ(boxes.seen.size(), 1u);
            // The conversion's message quotes the text (a long one is cut
            // short in the box).
            if (raises)
                EXPECT_TRUE(boxes.seen[0].text.startsWith(QString::fromStdString("'" + text.substr(0, 3))));
            else
                EXPECT_EQ(boxes.seen[0].text, guarded);
            ASSERT_TRUE(applySetting(panel, edit, held, error)) << error;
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
