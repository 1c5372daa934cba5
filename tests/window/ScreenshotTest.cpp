// What the patient sees, rendered to PNG files for a person to look at:
// tasks of both materials, the on-screen keyboard, the marks of a wrong
// answer, the time-over wait and the pause summary. Each picture is named
// after the screen size the test program runs on.
#include "WindowFixture.h"

#include "BmpEncoder.h"
#include "ClockFace.h"
#include "ClockFaceTable.h"
#include "InfoPanel.h"
#include "TKbdPanel.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <set>
#include <utility>
#include <vector>

namespace {

using State = TKolvarieDremataMainForm::TaskState;

class Screenshot : public WindowTest {
protected:
    // The clock's bitmaps as the archive of the module holds them, so that
    // the bar shows its clock; drawn once for all tests, as drawing them
    // takes a second.
    void addEntries(ArchiveWriter& archive) override {
        static const std::vector<std::pair<std::string, std::string>> tiles = [] {
            std::vector<std::pair<std::string, std::string>> made;
            std::set<std::string> names;
            for (int frame = 0; frame < clockface::FrameCount; ++frame) {
                QImage face;
                for (int tile = 0; tile < clockface::TileCount; ++tile) {
                    const std::string entry = clockface::tileEntryName(tile, frame);
                    if (!names.insert(entry).second) continue;
                    if (face.isNull()) face = renderClockFace(frame);
                    const Bytes bitmap = encodeBmp24(clockTile(face, tile));
                    made.emplace_back(entry, std::string(bitmap.begin(), bitmap.end()));
                }
            }
            return made;
        }();
        for (const auto& [name, bytes] : tiles) archive.add(name, bytes);
    }
    // The window as it stands, to <build>/screenshots/<name>-<W>x<H>.png.
    void shoot(const char* name) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        ASSERT_EQ(window->Width, screen.width());
        ASSERT_EQ(window->Height, screen.height());
        QDir().mkpath(ZOL_SCREENSHOT_DIR);
        const QString file = QStringLiteral(ZOL_SCREENSHOT_DIR "/%1-%2x%3.png")
                                 .arg(QString::fromLatin1(name))
                                 .arg(screen.width())
                                 .arg(screen.height());
        EXPECT_TRUE(window->Widget()->grab().save(file)) << file.toStdString();
    }
    // Shows the window and puts the first task up.
    void firstTask() {
        show();
        tick(3);
        ASSERT_EQ(state(), State::tsAnswering);
    }
    void wrongAnswer() {
        firstTask();
        type("ciemma");
        press(VK_RETURN);
        tick();
    }
};

TEST_F(Screenshot, SentenceTask) {
    firstTask();
    type("cie");
    shoot("sentence");
}

TEST_F(Screenshot, PairsTask) {
    settings().EPoziom->Text = "4";
    firstTask();
    ASSERT_EQ(answer(), "Francja");
    type("fr");
    shoot("pairs");
}

TEST_F(Screenshot, OnScreenKeyboardWithVowels) {
    settings().CkBrakujaceSamogloski->Checked = true;
    firstTask();
    ASSERT_NE(window->kbdPanel, nullptr);
    press(VK_UP);
    shoot("vowels");
}

TEST_F(Screenshot, OnScreenKeyboardWithScrambledLetters) {
    settings().CkRozsypankaLiterowa->Checked = true;
    firstTask();
    type("ci");
    shoot("scrambled");
}

TEST_F(Screenshot, WrongAnswerByDetection) {
    wrongAnswer();
    ASSERT_EQ(state(), State::tsWrongDetection);
    shoot("wrong-detection");
}

TEST_F(Screenshot, WrongAnswerByAnalysis) {
    settings().RBAnaliza->Checked = true;
    wrongAnswer();
    ASSERT_EQ(state(), State::tsWrongAnalysis);
    shoot("wrong-analysis");
}

TEST_F(Screenshot, TimeOverRunDown) {
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    firstTask();
    type("ciem");
    tick(30);
    shoot("reaction-clock");
    tickUntilLeft(State::tsAnswering);
    ASSERT_EQ(state(), State::tsTimeOver);
    for (int i = 0; i < 25; ++i) window->TimerOpoznienie->Tick();
    shoot("time-over-start");
    tick();
    shoot("time-over");
}

TEST_F(Screenshot, PauseSummary) {
    firstTask();
    tick(2);
    press(VK_PAUSE);
    ASSERT_EQ(state(), State::tsPaused);
    ASSERT_TRUE(window->infoPanel->Visible);
    shoot("pause");
}

}  // namespace
