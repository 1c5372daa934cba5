// The control bar: the exercise window's layout, the button fonts, feedback
// captions, hiding marks, click wiring and button looks.
#include "ControlPanel.h"

#include "FileSystem.h"
#include "Forms.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>
#include <cmath>

namespace {

AnsiString realArchive() { return ProgramDirectory() + "/zol_KolvarieDremata.dat"; }

// A window with the bar along its bottom, as the exercise window sets it up.
class Bar : public ::testing::Test {
protected:
    Bar() : form(nullptr) {
        form.BorderStyle = bsNone;
        form.SetBounds(0, 0, 1024, 768);
        bar = new ControlPanel(nullptr, realArchive());
        bar->Parent = &form;
    }
    ~Bar() override { delete bar; }

    void layOut(int width, int height, bool clock, int blockPercent, bool speaker = false) {
        bar->SetBounds(0, 768 - height, width, height);
        bar->setLayout(10, speaker, clock, blockPercent, true, true);
    }

    TForm form;
    ControlPanel* bar;
};

struct Box {
    int left, top, width, height;
};
void expectBox(const TControl* c, Box b) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Left, b.left);
    EXPECT_EQ(c->Top, b.top);
    EXPECT_EQ(c->Width, b.width);
    EXPECT_EQ(c->Height, b.height);
}

TEST_F(Bar, TheWindowsLayoutPlacesButtonsByTheBarAndIconsByTheBlock) {
    struct {
        int width, height, blockPercent;
        bool clock, speaker;
        Box gotowe, tak, nie, clockBox, speakerBox;
    } cases[] = {
        // The worked example: block (615, 5, 999, 93), icon square 88.
        {1024, 96, 40, true, false, {439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}, {911, 5, 88, 88}, {}},
        // Without icons the buttons stand exactly where they did.
        {1024, 96, 30, false, false, {439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}, {}, {}},
        {800, 75, 40, true, false, {343, 4, 114, 67}, {465, 4, 100, 31}, {465, 40, 100, 31}, {712, 4, 68, 68}, {}},
        // A block percent below 10 counts as 10: block 922..1017, the square
        // from its width, 41.
        {1024, 96, 5, true, false, {439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}, {976, 5, 41, 41}, {}},
        // 400 * 0.06f is just below 24: the block's top is 23.
        {1024,
         400,
         40,
         true,
         false,
         {439, 25, 146, 361},
         {595, 25, 128, 168},
         {595, 218, 128, 168},
         {832, 23, 167, 167},
         {}},
        // Clock, then the speaker left of it, half a margin between.
        {1280,
         128,
         40,
         true,
         true,
         {549, 8, 182, 114},
         {743, 8, 160, 53},
         {743, 69, 160, 53},
         {1132, 7, 117, 117},
         {999, 7, 117, 117}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.blockPercent);
        layOut(c.width, c.height, c.clock, c.blockPercent, c.speaker);
        EXPECT_EQ(bar->blockPercent, std::max(c.blockPercent, 10));
        expectBox(bar->PGotowe, c.gotowe);
        expectBox(bar->PTak, c.tak);
        expectBox(bar->PNie, c.nie);
        if (c.clock) {
            expectBox(bar->clock, c.clockBox);
            EXPECT_EQ(bar->clock->Parent, bar);
        } else {
            EXPECT_EQ(bar->clock, nullptr);
        }
        if (c.speaker) {
            expectBox(bar->speaker, c.speakerBox);
            EXPECT_FALSE(bar->speaker->Picture->Graphic->Empty);  // the icon from the archive
        } else {
            EXPECT_EQ(bar->speaker, nullptr);
        }
        for (ControlButton* b : {bar->PTak, bar->PNie, bar->PGotowe}) {
            EXPECT_EQ(b->Parent, bar);
            EXPECT_EQ(b->Owner, bar);
            EXPECT_EQ(b->Color, clLime);
        }
        EXPECT_EQ(bar->PGotowe->Caption(), AnsiString("GOTOWE"));
        EXPECT_EQ(bar->PTak->Name(), AnsiString("PTak"));
        EXPECT_EQ(bar->PDobrze, nullptr);
    }
}

// The canvas fonts grow together from 1 point: they end one apart at most,
// each had room at one point less, and some caption with its full stop
// reached a limit (an eighth of the width, or the button height).
void expectFittedFonts(const std::vector<ControlButton*>& buttons, int maxWidth, int maxHeight) {
    int smallest = 1000, largest = 0;
    bool someReached = false;
    for (ControlButton* b : buttons) {
        SCOPED_TRACE(b->Caption().c_str());
        TFont* font = b->Canvas->Font;
        const int size = font->Size;
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
        EXPECT_EQ(b->Font->Size, 1);  // only the canvas font grows
        EXPECT_TRUE(font->Style().Contains(fsBold));
        const TSize at = b->Canvas->TextExtent(b->Caption() + ".");
        if (at.cx >= maxWidth || at.cy >= maxHeight) someReached = true;
        if (size > 1) {
            font->Size = size - 1;
            const TSize before = b->Canvas->TextExtent(b->Caption() + ".");
            EXPECT_TRUE(before.cx < maxWidth && before.cy < maxHeight) << "grew past a limit";
            font->Size = size;
        }
    }
    EXPECT_LE(largest - smallest, 1);
    EXPECT_TRUE(someReached);
}

TEST_F(Bar, ButtonFontsGrowInLockStepUntilACaptionReachesItsLimit) {
    for (bool clock : {true, false}) {
        SCOPED_TRACE(clock);
        layOut(1024, 96, clock, clock ? 40 : 30);
        expectFittedFonts({bar->PTak, bar->PNie, bar->PGotowe}, 128, 40);
        EXPECT_GT(bar->PGotowe->Canvas->Font->Size, 10);
    }
    // One button alone grows until its own caption reaches a limit.
    bar->fitButtonFonts(bar->PGotowe, nullptr, nullptr, nullptr, 60, 200);
    expectFittedFonts({bar->PGotowe}, 60, 200);
    // Limits of 1 or less leave every size at 1.
    bar->fitButtonFonts(bar->PTak, bar->PNie, nullptr, bar->PGotowe, 0, 40);
    for (ControlButton* b : {bar->PTak, bar->PNie, bar->PGotowe}) EXPECT_EQ(b->Canvas->Font->Size, 1);
    bar->fitButtonFonts(nullptr, nullptr, nullptr, nullptr, 100, 100);  // nothing to fit
}

TEST_F(Bar, FeedbackCaptionsShareTheSizeFittedOnTheLongestPlea) {
    layOut(1024, 96, true, 40);
    struct {
        int kind;
        const char* caption;
        TColor colour;
        bool visible;
    } kinds[] = {
        {0, "DOBRZE", clGreen, true},
        {1, "ŹLE", clRed, true},
        {2, "MINĄŁ CZAS", clBlack, true},
        {3, "PROSZĘ POPRAWIĆ", clBlack, true},
        {4, "PRAWIDŁOWE WYKONANIE", clBlack, true},
        {5, " ", clBlack, false},
        {7, "PROSZĘ POPRAWIĆ", clWindowText, true},  // an unknown kind keeps the fitted plea
    };
    const int children = bar->ControlCount;
    int size = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        bar->showFeedback(k.kind);
        ASSERT_NE(bar->feedback, nullptr);
        EXPECT_EQ(bar->ControlCount, children + 1);  // the previous caption was replaced
        for (int i = 0; i < bar->ControlCount; ++i) {
            if (bar->Controls[i] == bar->feedback) continue;
            EXPECT_FALSE(bar->Controls[i]->Visible);
        }
        const TLabel* f = bar->feedback;
        EXPECT_EQ(f->Caption(), AnsiString(k.caption));
        EXPECT_EQ(f->Visible, k.visible);
        EXPECT_EQ(f->Font->Color, k.colour);
        EXPECT_TRUE(f->Font->Style().Contains(fsBold));
        EXPECT_EQ(f->Font->Name(), AnsiString("Arial"));
        if (size == 0) size = f->Font->Size;
        EXPECT_EQ(f->Font->Size, size);
        EXPECT_EQ(f->Left, (1024 - f->Width) / 2);
        EXPECT_EQ(f->Top, (96 - f->Height) / 2);
    }
    // The size is one below the first at which the plea reaches 58 % of a side.
    TFont font;
    font.Assign(bar->feedback->Font);
    const int maxWidth = static_cast<int>(1024 - 7 * (0.06f * 1024.0)),
              maxHeight = static_cast<int>(96 - 7 * (0.06f * 96.0));
    const TSize fitted = TextExtentOf(font, "PROSZĘ POPRAWIĆ");
    EXPECT_TRUE(fitted.cx < maxWidth && fitted.cy < maxHeight);
    font.Size = size + 1;
    const TSize reached = TextExtentOf(font, "PROSZĘ POPRAWIĆ");
    EXPECT_FALSE(reached.cx < maxWidth && reached.cy < maxHeight);

    bar->removeFeedback();
    EXPECT_EQ(bar->feedback, nullptr);
    EXPECT_EQ(bar->ControlCount, children);
    bar->removeFeedback();  // none left: nothing happens
}

TEST_F(Bar, ATinyBarGetsOnePointCaptionsAndAStatusAreaOfNoHeight) {
    layOut(40, 6, true, 40);
    bar->showFeedback(0);
    EXPECT_EQ(bar->feedback->Font->Size, 1);
    ASSERT_NE(bar->PanelInfo, nullptr);
    EXPECT_EQ(bar->PanelInfo->Height, 0);
    EXPECT_GE(bar->LabelLevel->Width, 0);
}

TEST_F(Bar, MarkedControlsStayHiddenWhenTheBarRestoresItsControls) {
    layOut(1024, 96, true, 40);
    bar->hideClock();
    bar->setButtonVisible(false, "PTak");
    bar->showFeedback(0);
    bar->restoreControls(false);
    EXPECT_EQ(bar->feedback, nullptr);
    EXPECT_FALSE(bar->clock->Visible);
    EXPECT_FALSE(bar->PTak->Visible);
    EXPECT_EQ(bar->PTak->Tag, 1);
    for (TControl* c : std::initializer_list<TControl*>{bar->PNie, bar->PGotowe, bar->PanelInfo})
        EXPECT_TRUE(c->Visible);
    bar->setButtonVisible(true, "PTak");
    EXPECT_TRUE(bar->PTak->Visible);
    EXPECT_EQ(bar->PTak->Tag, 0);
    bar->setButtonVisible(false, "ptak");  // names compare exactly
    EXPECT_TRUE(bar->PTak->Visible);
    bar->showFeedback(2);
    bar->restoreControls(true);
    for (int i = 0; i < bar->ControlCount; ++i) {
        EXPECT_TRUE(bar->Controls[i]->Visible);
        EXPECT_EQ(bar->Controls[i]->Tag, 0);
    }
    bar->hideClock();
    bar->showClock();
    EXPECT_TRUE(bar->clock->Visible);
    EXPECT_EQ(bar->clock->Tag, 0);
}

TEST_F(Bar, ClickHandlersGoToTheElementOfTheirIndex) {
    layOut(1024, 96, true, 40, true);
    int clicked = -1;
    for (int index = -1; index <= 9; ++index) bar->setOnClick(index, [&clicked, index](TObject*) { clicked = index; });
    struct {
        TControl* element;
        int index;
    } elements[] = {{bar->speaker, 3}, {bar->PTak, 5}, {bar->PNie, 6}, {bar->PGotowe, 7}};
    for (const auto& e : elements) {
        SCOPED_TRACE(e.index);
        clicked = -1;
        e.element->Click();
        EXPECT_EQ(clicked, e.index);
    }
    // Through the window: the pressed button lights up, then turns white and clicks.
    form.Show();
    const QPoint at(bar->PGotowe->Left + 10, bar->Top + bar->PGotowe->Top + 10);
    clicked = -1;
    QTest::mousePress(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(bar->PGotowe->Color, clYellow);
    QTest::mouseRelease(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(bar->PGotowe->Color, clWhite);
    EXPECT_EQ(clicked, 7);
    // The highlight handlers leave anything but a bar button alone.
    const TColor clockColour = bar->clock->Color;
    bar->ButtonMouseDown(bar->clock, mbLeft, {}, 0, 0);
    EXPECT_EQ(bar->clock->Color, clockColour);
}

TEST_F(Bar, CaptionColoursFollowTheButtonsName) {
    layOut(1024, 96, false, 30);
    struct {
        const char* name;
        TColor colour;
    } names[] = {{"PDobrze", clGreen}, {"PZle", clRed},   {"PMinalCzas", clBlue},
                 {"PDalej", clBlue},   {"PNext", clBlue}, {"Other", 0x123456}};
    for (const auto& n : names) {
        auto* b = new ControlButton(bar);
        b->Parent = bar;
        b->Name = n.name;
    }
    bar->setButtonsFontColor(0x123456);
    bar->setButtonsColor(clWhite);
    bar->setButtonsFrameWidth(3);
    auto expectColour = [&](const char* name, TColor colour) {
        SCOPED_TRACE(name);
        bool found = false;
        for (int i = 0; i < bar->ControlCount; ++i) {
            auto* b = dynamic_cast<ControlButton*>(static_cast<TControl*>(bar->Controls[i]));
            if (!b || b->Name() != AnsiString(name)) continue;
            found = true;
            EXPECT_EQ(b->Font->Color, colour);
            EXPECT_EQ(b->Canvas->Font->Color, colour);
            EXPECT_EQ(b->Color, clWhite);
            EXPECT_EQ(b->frameWidth, 3);
        }
        EXPECT_TRUE(found);
    };
    expectColour("PTak", clGreen);
    expectColour("PNie", clRed);
    expectColour("PGotowe", clBlue);
    for (const auto& n : names) expectColour(n.name, n.colour);
    bar->setCursorAll(crHandPoint);
    EXPECT_EQ(bar->Cursor, crHandPoint);
    for (int i = 0; i < bar->ControlCount; ++i) EXPECT_EQ(bar->Controls[i]->Cursor, crHandPoint);
}

TEST_F(Bar, ANewLayoutReplacesEverythingAndAnUnknownOneLeavesTheBarEmpty) {
    layOut(1024, 96, true, 40, true);
    bar->showFeedback(1);
    layOut(1024, 96, false, 30);
    EXPECT_EQ(bar->clock, nullptr);
    EXPECT_EQ(bar->speaker, nullptr);
    EXPECT_EQ(bar->feedback, nullptr);
    // Three buttons and the status area, nothing left of the first layout.
    EXPECT_EQ(bar->ControlCount, 4);
    int clicked = 0;
    bar->setOnClick(3, [&](TObject*) { ++clicked; });  // no speaker any more
    bar->setClockFraction(0.5f);
    bar->hideClock();
    bar->setPanelInfoText(4, "3");
    EXPECT_EQ(bar->LabelLevel->Caption(), AnsiString("3"));

    bar->setLayout(15, true, true, 40, false, false);
    EXPECT_EQ(bar->ControlCount, 0);
    EXPECT_EQ(bar->PGotowe, nullptr);
    EXPECT_EQ(bar->PanelInfo, nullptr);
    bar->setPanelInfoText(4, "3");
    bar->applyPanelInfoMode(2);
    bar->setOnClick(7, [&](TObject*) { ++clicked; });
    bar->setButtonVisible(false, "PGotowe");
    bar->restoreControls(false);
    bar->showFeedback(0);  // a caption needs no layout
    EXPECT_NE(bar->feedback, nullptr);
    EXPECT_FALSE(bar->boldFeedback);
    EXPECT_EQ(clicked, 0);
}

TEST_F(Bar, TheBarsClockMovesWithTheFraction) {
    layOut(1024, 96, true, 40);
    EXPECT_EQ(bar->clock->getFrame(), 60);
    bar->setClockFraction(0.5f);
    EXPECT_EQ(bar->clock->getFrame(), 30);
    for (int t = 0; t < clockface::TileCount; ++t) EXPECT_FALSE(bar->clock->tile(t)->Picture->Graphic->Empty);
}

}  // namespace
