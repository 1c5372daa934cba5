// What a key repaints of the task panel: the cells it changed and no more,
// and what the screen shows after a run of keys, each repainting its own
// part, is what one whole repaint of the window draws.
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace {

// The regions a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class TaskRepaint : public WindowTest {
protected:
    void firstTask() {
        show();
        tick(3);
        ASSERT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
        settle();
    }
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static QRect placeOf(const TControl* control) {
        return QRect(control->Left, control->Top, control->Width, control->Height);
    }
    // The window as the screen shows it, and as one whole repaint draws it.
    QImage onScreen() const {
        QWidget* top = window->Widget()->window();
        return QGuiApplication::primaryScreen()
            ->grabWindow(top->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage wholeRepaint() const {
        return window->Widget()->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(TaskRepaint, ALetterRepaintsTheCellsOfTheCursorOnly) {
    firstTask();
    const CThisCwiczenie& e = task();
    const int from = e.activeLetter;
    PaintRecorder recorder(window->PCenter->Widget());
    type("c");
    settle();
    const int to = e.activeLetter;
    ASSERT_NE(from, to);
    const QRegion cells = QRegion(placeOf(window->outerFrame(0, from))) + placeOf(window->outerFrame(0, to));
    EXPECT_TRUE(recorder.painted.contains(placeOf(window->cellLabel(0, from))));
    EXPECT_TRUE(recorder.painted.contains(placeOf(window->outerFrame(0, to))));
    EXPECT_TRUE((recorder.painted - cells).isEmpty());
}

TEST_F(TaskRepaint, TheScreenShowsWhatAWholeRepaintDraws) {
    settings().RBAnaliza->Checked = true;
    firstTask();
    const auto check = [&](const char* step) {
        settle();
        EXPECT_TRUE(onScreen() == wholeRepaint()) << step;
    };
    check("the task put up");
    type("ciw");
    check("letters typed");
    arrow(VK_LEFT);
    arrow(VK_LEFT);
    check("the cursor moved back");
    press(VK_BACK);
    check("a letter deleted");
    type("iemma");
    press(VK_RETURN);
    tick();
    check("wrong cells marked");
    tickToAnswering();
    check("the correction");
    type(answer());
    check("the word corrected");
}

}  // namespace
