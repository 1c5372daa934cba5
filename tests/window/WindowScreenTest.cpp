// The window's geometry follows the screen it is maximised on; these tests
// also run on 1280 x 1024 and 1920 x 1080 screens (tests/CMakeLists.txt).
#include "WindowFixture.h"

#include "QtConversion.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <string>

using TS = TKolvarieDremataMainForm;
using ScreenLayout = WindowTest;

TEST_F(ScreenLayout, FollowsTheScreenSize) {
    show();
    const int W = Screen->Width, H = Screen->Height;
    SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
    EXPECT_EQ(window->Width, W);
    EXPECT_EQ(window->Height, H);
    EXPECT_EQ(window->PCenter->Width, W);
    EXPECT_EQ(window->PCenter->Height, H);
    EXPECT_EQ(window->infoLabel()->Font->Size, std::min(H / 24, W / 32));
    EXPECT_EQ(window->infoLabel()->Top, H / 3);
    ControlPanel* bar = window->controlBar;
    EXPECT_EQ(bar->Width, W);
    EXPECT_EQ(bar->Height, H / 8);
    EXPECT_EQ(bar->Top, H - H / 8);
    EXPECT_EQ(window->Font->Size, window->taskButton(TS::ReadyButton)->label->Font->Size + 16);
    for (int i = TS::ReadyButton; i <= TS::NoButton; ++i) {
        const TGotowe* button = window->taskButton(i);
        EXPECT_EQ(button->Top + button->Height + 8, bar->Top) << i;
    }

    tick(3);
    const CDisplayPositions& d = *window->displayPositions;
    EXPECT_EQ(window->outerFrame(0, 0)->Left, d.position(CDisplayPositions::Cells0));
    EXPECT_EQ(window->outerFrame(0, 0)->Top, 25 * H / 50 - H / 100);
    EXPECT_EQ(window->leftText(0)->Top, 15 * H / 50);
    const TShape* last = window->outerFrame(0, window->letterCount(0) - 1);
    EXPECT_LT(last->Left + last->Width, W);
    EXPECT_LT(window->rightText(1)->Left + window->rightText(1)->Width, W);

    type("x");
    press(VK_RETURN);
    tick();
    const TLabel* verdict = window->LDobrzeZle;
    ASSERT_TRUE(verdict->Visible);
    EXPECT_EQ(verdict->Top + verdict->Height, bar->Top - H / 100);
    EXPECT_EQ(verdict->Left, (W - verdict->Width) / 2);
}

// A sentence of the material long enough that its letters shrink with their
// cells, as the longer sentences do.
class CursorFrame : public WindowTest {
protected:
    const char* sentenceMaterial() const override {
        return "POZIOM 1\nOptymista widzi szklankę do połowy pełną, / a pesymista pustą.\n"
               "POZIOM 2\nLato jest ciepłe, / a zima jest zimna.\n";
    }
};

// The cursor frame reaches over the cells beside it; the letters there stay
// whole under it: their inked pixels are the same with the cursor on the
// cell to the left, to the right, and away from it. On the 1024 x 768
// screen "W" reaches under the frame with whole pixels ("m" and "w" with
// their edges); larger screens leave the letters room.
TEST_F(CursorFrame, LeavesTheLettersBesideItWhole) {
    show();
    tick(3);
    ASSERT_GE(window->letterCount(0), 5);
    const int pen = window->displayPositions->penWidth;
    TLabel* cell = window->cellLabel(0, 2);
    QWidget* panel = window->PCenter->Widget();
    const QRect place(cell->Left, cell->Top, cell->Width, cell->Height);
    const auto cellImage = [&](int cursorAt) {
        window->moveCursorTo(0, cursorAt);
        return panel->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Pixels the letter covers whole (its edges blend with what lies below).
    const QRgb ink = ToQColor(cell->Font->Color).rgb();
    const auto isInk = [ink](QRgb pixel) { return pixel == ink; };
    int reachingUnder = 0;
    for (const char* letter : {"m", "w", "ł", "W"}) {
        SCOPED_TRACE(letter);
        cell->Caption = letter;
        const QImage alone = cellImage(4);
        bool underFrame = false;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                underFrame = underFrame || (isInk(alone.pixel(x, y)) && (x < pen || x >= alone.width() - pen));
        reachingUnder += underFrame;
        for (int cursorAt : {1, 3}) {
            const QImage beside = cellImage(cursorAt);
            int hidden = 0;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x)
                    if (isInk(alone.pixel(x, y)) && beside.pixel(x, y) != alone.pixel(x, y)) ++hidden;
            EXPECT_EQ(hidden, 0) << "cursor on cell " << cursorAt;
        }
    }
    if (Screen->Width == 1024) {
        EXPECT_GT(reachingUnder, 0);
    }
}
