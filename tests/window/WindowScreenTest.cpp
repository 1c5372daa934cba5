// The window's geometry follows the screen it is maximised on; these tests
// also run on 1280 x 1024 and 1920 x 1080 screens (tests/CMakeLists.txt).
#include "WindowFixture.h"

#include <algorithm>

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
