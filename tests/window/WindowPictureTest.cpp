// What the patient sees, rendered under the offscreen platform for a look.
#include "WindowFixture.h"

#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace {

// Pictures go to $ZOL_SHOT_DIR, else to the working folder.
QString shotPath(const char* name) {
    const char* dir = std::getenv("ZOL_SHOT_DIR");
    return QString::fromUtf8(dir ? dir : ".") + "/" + QString::fromUtf8(name);
}

}  // namespace

// The pictures are for the eye: a test fails on a wrong width or a failed save, not on what is
// drawn.
class WindowPictureTest : public WindowTest {
protected:
    // <name>_<width>x<height>.png
    void shoot(const char* name) {
        const QPixmap shot = window->Widget()->grab();
        // grab() counts device pixels, so this equality assumes a pixel ratio of 1.
        EXPECT_EQ(shot.width(), window->Width);
        const std::string file =
            std::string(name) + "_" + std::to_string(window->Width()) + "x" + std::to_string(window->Height()) + ".png";
        // Saving creates no folder, so a ZOL_SHOT_DIR that does not exist fails here.
        EXPECT_TRUE(shot.save(shotPath(file.c_str())));
    }
};

TEST_F(WindowPictureTest, SentenceTask) {
    show();
    // Three ticks for the instruction and one into the task, which is then ready for letters.
    tick(4);
    type("ciem");
    shoot("window_sentence");
}

TEST_F(WindowPictureTest, PairsTask) {
    // Level 4 is the first level of the pairs material.
    settings().EPoziom->Text = "4";
    show();
    tick(4);
    type("Fra");
    shoot("window_pairs");
}

TEST_F(WindowPictureTest, WrongAnswerMarkedByDetection) {
    show();
    tick(3);
    answerAfter(1, "ciemma");
    // One tick after Enter brings the mark up.
    tick();
    shoot("window_wrong_detection");
}

TEST_F(WindowPictureTest, WrongAnswerMarkedByAnalysis) {
    settings().RBAnaliza->Checked = true;
    show();
    tick(3);
    answerAfter(1, "ciemma");
    tick();
    shoot("window_wrong_analysis");
}

TEST_F(WindowPictureTest, TimeOverRunDown) {
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    // 3 for the instruction, 60 for the limit of one minute and 1 that ends the task.
    tick(64);
    // 20 steps of 0.02 leave the clock at 0.6.
    for (int i = 0; i < 20; ++i) window->TimerOpoznienie->Tick();
    tick();
    shoot("window_time_over");
}

TEST_F(WindowPictureTest, PauseSummary) {
    show();
    tick(5);
    press(VK_PAUSE);
    tick(2);
    shoot("window_pause");
}

TEST_F(WindowPictureTest, VowelKeyboard) {
    settings().CkBrakujaceSamogloski->Checked = true;
    show();
    tick(4);
    shoot("window_vowels");
}

TEST_F(WindowPictureTest, ScrambledLettersKeyboard) {
    settings().CkRozsypankaLiterowa->Checked = true;
    show();
    tick(4);
    type("ci");
    shoot("window_scrambled");
}
