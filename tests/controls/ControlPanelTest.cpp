// The control bar: its fifteen layouts, the button fonts, feedback captions,
// hiding marks, click wiring and button looks.
#include "ControlPanel.h"

#include "FileSystem.h"
#include "Forms.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The archive must stand beside the test program, since the path is built from the program's own
// directory. The checks that the speaker and the clock tiles have pictures depend on it.
AnsiString realArchive() { return ProgramDirectory() + "/zol_KolvarieDremata.dat"; }

// A window with the bar along its bottom, as the exercise window sets it up.
class Bar : public ::testing::Test {
protected:
    // The window has no owner because it is a member of the fixture and dies with it. It is fixed
    // at 1024 by 768, and the helpers below count the bar's top from that height.
    Bar() : form(nullptr) {
        // Without a border the window's own coordinates are those of its client area, so the mouse
        // tests can add up Left and Top values and use the sum as a point in the window.
        form.BorderStyle = bsNone;
        form.SetBounds(0, 0, 1024, 768);
        // No owner is given, so the fixture itself has to delete the bar. Parent only places it in
        // the window.
        bar = new ControlPanel(nullptr, realArchive());
        bar->Parent = &form;
    }
    // The destructor's body runs before the members are destroyed, so the bar goes while the
    // window that is its parent still exists. A test may put another bar in the pointer, and that
    // one is then deleted here.
    ~Bar() override { delete bar; }

    // The exercise window's layout.
    void layOut(int width, int height, bool clock, int blockPercent, bool speaker = false) {
        // Type 10 is the one tested through this shortcut. Note the order of the flags: here the
        // clock comes before the speaker, while layOutType takes the speaker first. Both are bool,
        // so a swap would compile silently.
        layOutType(10, width, height, blockPercent, speaker, clock);
    }
    void layOutType(int type, int width, int height, int blockPercent, bool speaker, bool clock) {
        // The bounds are set before setLayout, because the boxes are worked out from the bar's
        // size. A bar of height 96 gets top 768 - 96 = 672, which the mouse tests add to a
        // button's own top.
        bar->SetBounds(0, 768 - height, width, height);
        bar->setLayout(type, speaker, clock, blockPercent, true, true);
    }
    // The bar's buttons in the order they stand among its children, which
    // is the order they were made in.
    std::vector<ControlButton*> buttons() const {
        // The vector holds plain pointers to the bar's children. They are good only until the next
        // layout, which replaces the buttons.
        std::vector<ControlButton*> found;
        // The cast to TControl* takes the value out of the indexed property. The dynamic_cast then
        // drops the children that are no buttons, such as the clock, the speaker and the status
        // area.
        for (int i = 0; i < bar->ControlCount; ++i)
            if (auto* b = dynamic_cast<ControlButton*>(static_cast<TControl*>(bar->Controls[i]))) found.push_back(b);
        return found;
    }

    TForm form;
    // A plain pointer, so that a test can delete this bar and put one with another archive in its
    // place.
    ControlPanel* bar;
};

// A place in the coordinates of the control's parent, given as left, top, width and height. A
// block written as (615, 5, 999, 93) in the remarks gives its right and bottom edges instead, so
// the two notations must not be mixed.
struct Box {
    int left, top, width, height;
};
// ASSERT_NE can only be used in a function returning void, and it leaves this helper alone, not
// the calling test. The four edges are compared apart, so a failure shows which of them is off.
void expectBox(const TControl* c, Box b) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Left, b.left);
    EXPECT_EQ(c->Top, b.top);
    EXPECT_EQ(c->Width, b.width);
    EXPECT_EQ(c->Height, b.height);
}

// The three buttons follow from the bar's size alone: in the first two rows the percentage and the
// clock change but the button boxes do not. The icons hang on the right-hand block: 40 % of 1024
// is 409, so it starts at 1024 - 409 = 615, and the clock ends at its right edge, 911 + 88 = 999.
TEST_F(Bar, TheWindowsLayoutPlacesButtonsByTheBarAndIconsByTheBlock) {
    // The boxes stand in the order GOTOWE, TAK, NIE. An empty icon box is a filler and is not
    // compared, because the clock and speaker flags decide whether a box or a null pointer is
    // expected.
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
        // The panel stores the percentage it really used, so the row asking for 5 must read back
        // 10.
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
        // Each button is both a child of the bar and owned by it, and starts in lime. The tests of
        // the pressed look rely on that starting colour.
        for (ControlButton* b : {bar->PTak, bar->PNie, bar->PGotowe}) {
            EXPECT_EQ(b->Parent, bar);
            EXPECT_EQ(b->Owner, bar);
            EXPECT_EQ(b->Color, clLime);
        }
        EXPECT_EQ(bar->PGotowe->Caption(), AnsiString("GOTOWE"));
        EXPECT_EQ(bar->PTak->Name(), AnsiString("PTak"));
        // A slot that this layout does not fill has to be null.
        EXPECT_EQ(bar->PDobrze, nullptr);
    }
}

// The canvas fonts grow together from 1 point: they end one apart at most,
// each had room at one point less, and some caption with its full stop
// reached a limit (an eighth of the width, or the button height).
void expectFittedFonts(const std::vector<ControlButton*>& buttons, int maxWidth, int maxHeight) {
    // The start values lie outside the expected sizes, so the first button replaces both. An empty
    // list would fail at the end, since no caption could have reached a limit.
    int smallest = 1000, largest = 0;
    bool someReached = false;
    for (ControlButton* b : buttons) {
        SCOPED_TRACE(b->Caption().c_str());
        TFont* font = b->Canvas->Font;
        const int size = font->Size;
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
        // Each button has two fonts: its Font property stays at 1 point, while the fitted size is
        // in the font of its Canvas.
        EXPECT_EQ(b->Font->Size, 1);  // only the canvas font grows
        EXPECT_TRUE(font->Style().Contains(fsBold));
        // The full stop is part of the measured text, so a caption keeps some room to spare.
        // Measuring the bare caption here would give other sizes than the fitter's.
        const TSize at = b->Canvas->TextExtent(b->Caption() + ".");
        if (at.cx >= maxWidth || at.cy >= maxHeight) someReached = true;
        // Size 1 is the floor of the fit and may itself be past a tiny limit such as 3 by 3, so
        // there is no smaller size to test there.
        if (size > 1) {
            // The check works on the button's real canvas font and puts the size back afterwards.
            // Without that the next check of the same button would see a size one too small.
            font->Size = size - 1;
            const TSize before = b->Canvas->TextExtent(b->Caption() + ".");
            EXPECT_TRUE(before.cx < maxWidth && before.cy < maxHeight) << "grew past a limit";
            font->Size = size;
        }
    }
    // One point of difference is allowed, because growth can stop in the middle of a round, when
    // some captions have already had their step and the others have not.
    EXPECT_LE(largest - smallest, 1);
    // This guards against stopping too early. Sizes that merely fit would pass the checks above
    // even if all the captions were far too small.
    EXPECT_TRUE(someReached);
}

// Covers the fit made by setLayout and direct calls of fitButtonFonts with other limits. The
// direct calls reuse buttons that already have a fitted size, so the result must depend on the
// limits and not on the size a button had before.
TEST_F(Bar, ButtonFontsGrowInLockStepUntilACaptionReachesItsLimit) {
    for (bool clock : {true, false}) {
        SCOPED_TRACE(clock);
        layOut(1024, 96, clock, clock ? 40 : 30);
        // The limits are 1024 / 8 = 128 and 40, the height of TAK and NIE. GOTOWE is 86 high but
        // is fitted to the same 40, so that the three captions match.
        expectFittedFonts({bar->PTak, bar->PNie, bar->PGotowe}, 128, 40);
        EXPECT_GT(bar->PGotowe->Canvas->Font->Size, 10);
    }
    // One button alone grows until its own caption reaches a limit.
    bar->fitButtonFonts(bar->PGotowe, nullptr, nullptr, nullptr, 60, 200);
    expectFittedFonts({bar->PGotowe}, 60, 200);
    // Limits whose fitted size lies far above or below a first guess from
    // the height, or where only the width or only the height decides.
    const struct {
        int maxWidth, maxHeight;
    } limits[] = {{400, 20}, {2000, 20}, {60, 600}, {1500, 900}, {128, 41}, {3, 3}};
    for (const auto& l : limits) {
        SCOPED_TRACE(std::to_string(l.maxWidth) + "x" + std::to_string(l.maxHeight));
        bar->fitButtonFonts(bar->PTak, bar->PNie, bar->PGotowe, nullptr, l.maxWidth, l.maxHeight);
        expectFittedFonts({bar->PTak, bar->PNie, bar->PGotowe}, l.maxWidth, l.maxHeight);
    }
    // Limits of 1 or less leave every size at 1.
    bar->fitButtonFonts(bar->PTak, bar->PNie, nullptr, bar->PGotowe, 0, 40);
    for (ControlButton* b : {bar->PTak, bar->PNie, bar->PGotowe}) EXPECT_EQ(b->Canvas->Font->Size, 1);
    bar->fitButtonFonts(nullptr, nullptr, nullptr, nullptr, 100, 100);  // nothing to fit
}

// The kinds are shown one after another without a removal in between. This checks that each
// caption replaces the one before, that the other children are hidden, and that one font size
// serves all the texts, whatever their own length.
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
    // Counted before any caption exists: three buttons, the clock and the status area. The count
    // with a caption must stay one above this, however many kinds have been shown.
    const int children = bar->ControlCount;
    int size = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        bar->showFeedback(k.kind);
        ASSERT_NE(bar->feedback, nullptr);
        EXPECT_EQ(bar->ControlCount, children + 1);  // the previous caption was replaced
        for (int i = 0; i < bar->ControlCount; ++i) {
            // The caption is left out because its own visibility depends on the kind: kind 5 is a
            // single space and stays hidden, yet the object exists.
            if (bar->Controls[i] == bar->feedback) continue;
            EXPECT_FALSE(bar->Controls[i]->Visible);
        }
        const TLabel* f = bar->feedback;
        EXPECT_EQ(f->Caption(), AnsiString(k.caption));
        EXPECT_EQ(f->Visible, k.visible);
        EXPECT_EQ(f->Font->Color, k.colour);
        EXPECT_TRUE(f->Font->Style().Contains(fsBold));
        EXPECT_EQ(f->Font->Name(), AnsiString("Arial"));
        // Zero means no size recorded yet. The first kind sets the size and the later ones are
        // compared with it.
        if (size == 0) size = f->Font->Size;
        EXPECT_EQ(f->Font->Size, size);
        // The centring is whole-number division, so an odd remainder puts the spare pixel on the
        // right, or at the bottom for the line below.
        EXPECT_EQ(f->Left, (1024 - f->Width) / 2);
        EXPECT_EQ(f->Top, (96 - f->Height) / 2);
    }
    // The size is one below the first at which the plea reaches 58 % of a side.
    TFont font;
    // The label's font is copied, so that trying the next larger size does not change the caption
    // on the bar.
    font.Assign(bar->feedback->Font);
    // Seven margins of 6 % are taken off each side. For this bar that gives 1024 - 430.08 =
    // 593.92, cut to 593, and 96 - 40.32 = 55.68, cut to 55.
    const int maxWidth = static_cast<int>(1024 - 7 * (0.06f * 1024.0)),
              maxHeight = static_cast<int>(96 - 7 * (0.06f * 96.0));
    // The plea is measured without a full stop, unlike the button captions.
    const TSize fitted = TextExtentOf(font, "PROSZĘ POPRAWIĆ");
    EXPECT_TRUE(fitted.cx < maxWidth && fitted.cy < maxHeight);
    font.Size = size + 1;
    const TSize reached = TextExtentOf(font, "PROSZĘ POPRAWIĆ");
    // One side reaching its limit is enough to end the growth, so the test negates the whole
    // condition and does not ask for both sides.
    EXPECT_FALSE(reached.cx < maxWidth && reached.cy < maxHeight);

    bar->removeFeedback();
    EXPECT_EQ(bar->feedback, nullptr);
    EXPECT_EQ(bar->ControlCount, children);
    bar->removeFeedback();  // none left: nothing happens
}

TEST_F(Bar, AFeedbackCaptionTakesTheExtentOfItsTextInItsFittedFont) {
    // The caption sizes itself only once its font is fitted; a size taken
    // before, or none, would put it off centre and cut its text.
    const struct {
        int width, height, kind;
    } cases[] = {{1024, 96, 0}, {1024, 96, 4}, {1024, 96, 5}, {1920, 135, 3}, {40, 6, 1}};
    // The choice covers a text longer than the fitted plea (kind 4), the single space (kind 5), a
    // larger bar, and a bar so small that the font has next to no room.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " kind " << c.kind);
        layOut(c.width, c.height, true, 40);
        bar->showFeedback(c.kind);
        const TLabel* f = bar->feedback;
        EXPECT_TRUE(f->AutoSize);
        // The expected extent is measured from the caption's present font, so a width kept from an
        // earlier font size would show up as a difference.
        const TSize extent = TextExtentOf(*f->Font(), f->Caption());
        EXPECT_EQ(f->Width, extent.cx);
        EXPECT_EQ(f->Height, extent.cy);
    }
}

// With a bar of 40 by 6 the caption limits shrink to 23 by 3 pixels, so the font cannot leave 1
// point. The status area must come out with height 0 and its label with no negative width.
TEST_F(Bar, ATinyBarGetsOnePointCaptionsAndAStatusAreaOfNoHeight) {
    layOut(40, 6, true, 40);
    bar->showFeedback(ControlPanel::FeedbackRight);
    EXPECT_EQ(bar->feedback->Font->Size, 1);
    ASSERT_NE(bar->PanelInfo, nullptr);
    EXPECT_EQ(bar->PanelInfo->Height, 0);
    EXPECT_GE(bar->LabelLevel->Width, 0);
}

// Hiding a control on request also marks it, with 1 in Tag, so that the end of a feedback caption
// does not bring it back. restoreControls(false) respects the marks, and restoreControls(true)
// clears them and shows everything.
TEST_F(Bar, MarkedControlsStayHiddenWhenTheBarRestoresItsControls) {
    layOut(1024, 96, true, 40);
    bar->hideClock();
    bar->setButtonVisible(false, "PTak");
    // The caption hides the unmarked controls too, so afterwards only the marks can tell which of
    // them should stay hidden.
    bar->showFeedback(ControlPanel::FeedbackRight);
    bar->restoreControls(false);
    EXPECT_EQ(bar->feedback, nullptr);
    EXPECT_FALSE(bar->clock->Visible);
    EXPECT_FALSE(bar->PTak->Visible);
    EXPECT_EQ(bar->PTak->Tag, 1);
    for (TControl* c : std::initializer_list<TControl*>{bar->PNie, bar->PGotowe, bar->PanelInfo})
        EXPECT_TRUE(c->Visible);
    // Showing a button by name also takes its mark away. Otherwise the next restoreControls(false)
    // would leave it hidden.
    bar->setButtonVisible(true, "PTak");
    EXPECT_TRUE(bar->PTak->Visible);
    EXPECT_EQ(bar->PTak->Tag, 0);
    bar->setButtonVisible(false, "ptak");  // names compare exactly
    EXPECT_TRUE(bar->PTak->Visible);
    // The clock is still marked from the start of the test, so the full restore has a mark to
    // clear.
    bar->showFeedback(ControlPanel::FeedbackTimeOver);
    bar->restoreControls(true);
    for (int i = 0; i < bar->ControlCount; ++i) {
        EXPECT_TRUE(bar->Controls[i]->Visible);
        EXPECT_EQ(bar->Controls[i]->Tag, 0);
    }
    // showClock must undo both halves of hideClock, the visibility and the mark.
    bar->hideClock();
    bar->showClock();
    EXPECT_TRUE(bar->clock->Visible);
    EXPECT_EQ(bar->clock->Tag, 0);
}

TEST_F(Bar, ClickHandlersGoToTheElementOfTheirIndex) {
    layOut(1024, 96, true, 40, true);
    int clicked = -1;
    // The range runs past the indices in use at both ends, so an unknown index has to be ignored.
    // Each handler keeps its own copy of the index and writes it to the shared variable, which
    // shows which handler an element really got.
    for (int index = -1; index <= 9; ++index) bar->setOnClick(index, [&clicked, index](TObject*) { clicked = index; });
    struct {
        TControl* element;
        int index;
    } elements[] = {{bar->speaker, 3}, {bar->PTak, 5}, {bar->PNie, 6}, {bar->PGotowe, 7}};
    for (const auto& e : elements) {
        SCOPED_TRACE(e.index);
        // Set back before each click, so that an element without a handler cannot pass on the
        // value left by the one before.
        clicked = -1;
        e.element->Click();
        EXPECT_EQ(clicked, e.index);
    }
    // Through the window: the pressed button lights up, then turns white and clicks.
    form.Show();
    // The point is in window coordinates: the bar's left is 0, so only its top is added. Here that
    // is x = 439 + 10 = 449 and y = 672 + 6 + 10 = 688.
    const QPoint at(bar->PGotowe->Left + 10, bar->Top + bar->PGotowe->Top + 10);
    clicked = -1;
    QTest::mousePress(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(bar->PGotowe->Color, clYellow);
    QTest::mouseRelease(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
    // The button does not go back to lime. White is the colour it keeps after the release.
    EXPECT_EQ(bar->PGotowe->Color, clWhite);
    EXPECT_EQ(clicked, 7);
    // The highlight handlers leave anything but a bar button alone.
    const TColor clockColour = bar->clock->Color;
    // The handler is called directly with the clock as sender, so it has to check what kind of
    // control it was given before it sets a colour.
    bar->ButtonMouseDown(bar->clock, mbLeft, {}, 0, 0);
    EXPECT_EQ(bar->clock->Color, clockColour);
}

// The caption colour depends on the button's name: some names have a colour of their own, and a
// name without one takes the colour passed in. The arbitrary 0x123456 differs from the named
// colours, so a button that wrongly took it would be noticed.
TEST_F(Bar, CaptionColoursFollowTheButtonsName) {
    layOut(1024, 96, false, 30);
    struct {
        const char* name;
        TColor colour;
    } names[] = {{"PDobrze", clGreen}, {"PZle", clRed},   {"PMinalCzas", clBlue},
                 {"PDalej", clBlue},   {"PNext", clBlue}, {"Other", 0x123456}};
    for (const auto& n : names) {
        // These buttons are made by hand and stand in no field of the panel. Setting Parent puts
        // them among the bar's children, which is where the colour setters and the search below
        // find them.
        auto* b = new ControlButton(bar);
        b->Parent = bar;
        b->Name = n.name;
    }
    // The names must be set before this call, since the colour is chosen by name when it runs.
    bar->setButtonsFontColor(0x123456);
    bar->setButtonsColor(clWhite);
    bar->setButtonsFrameWidth(3);
    auto expectColour = [&](const char* name, TColor colour) {
        SCOPED_TRACE(name);
        // Without this flag a misspelt or missing name would skip every check and the test would
        // pass.
        bool found = false;
        for (int i = 0; i < bar->ControlCount; ++i) {
            auto* b = dynamic_cast<ControlButton*>(static_cast<TControl*>(bar->Controls[i]));
            if (!b || b->Name() != AnsiString(name)) continue;
            found = true;
            // Both fonts of a button must get the colour, the property and the canvas font.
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
    // The cursor is passed on to each child, as setting it on the bar alone would not prove the
    // same for the controls on it.
    for (int i = 0; i < bar->ControlCount; ++i) EXPECT_EQ(bar->Controls[i]->Cursor, crHandPoint);
}

// Changes from a full layout to a smaller one and then to an unknown type. After each change the
// fields of removed controls must be null, because the later calls test these pointers to see
// whether there is anything to work on.
TEST_F(Bar, ANewLayoutReplacesEverythingAndAnUnknownOneLeavesTheBarEmpty) {
    layOut(1024, 96, true, 40, true);
    bar->showFeedback(ControlPanel::FeedbackWrong);
    layOut(1024, 96, false, 30);
    EXPECT_EQ(bar->clock, nullptr);
    EXPECT_EQ(bar->speaker, nullptr);
    EXPECT_EQ(bar->feedback, nullptr);
    // Three buttons and the status area, nothing left of the first layout.
    EXPECT_EQ(bar->ControlCount, 4);
    int clicked = 0;
    // This call and the ones for the clock have nothing to act on, and must simply do nothing.
    bar->setOnClick(ControlPanel::ClickSpeaker, [&](TObject*) { ++clicked; });  // no speaker any more
    bar->setClockFraction(0.5f);
    bar->hideClock();
    bar->setPanelInfoText(ControlPanel::InfoLevel, "3");
    EXPECT_EQ(bar->LabelLevel->Caption(), AnsiString("3"));

    // Type 15 is one past the last known layout, 14. The old children are removed even so, and
    // nothing is put in their place, not even the status area. The last two flags are false here,
    // where the fixture passes true.
    bar->setLayout(15, true, true, 40, false, false);
    EXPECT_EQ(bar->ControlCount, 0);
    EXPECT_EQ(bar->PGotowe, nullptr);
    EXPECT_EQ(bar->PanelInfo, nullptr);
    // From here on the status area and the buttons are all null, so each of these calls has to
    // cope with an empty bar.
    bar->setPanelInfoText(ControlPanel::InfoLevel, "3");
    bar->applyPanelInfoMode(2);
    bar->setOnClick(ControlPanel::ClickGotowe, [&](TObject*) { ++clicked; });
    bar->setButtonVisible(false, "PGotowe");
    bar->restoreControls(false);
    bar->showFeedback(ControlPanel::FeedbackRight);  // a caption needs no layout
    EXPECT_NE(bar->feedback, nullptr);
    EXPECT_FALSE(bar->boldFeedback);
    // Setting a handler must not call it, and the elements it was meant for are gone.
    EXPECT_EQ(clicked, 0);
}

// A fresh clock stands at frame 60, the full time, and the frame follows the fraction left: 0.5 of
// 60 is 30.
TEST_F(Bar, TheBarsClockMovesWithTheFraction) {
    layOut(1024, 96, true, 40);
    EXPECT_EQ(bar->clock->getFrame(), 60);
    bar->setClockFraction(0.5f);
    EXPECT_EQ(bar->clock->getFrame(), 30);
    for (int t = 0; t < clockface::TileCount; ++t) EXPECT_FALSE(bar->clock->tile(t)->Picture->Graphic->Empty);
}

// ---- the other fourteen layouts --------------------------------------------

enum Slot { Tak, Nie, Gotowe, Dobrze, Zle, MinalCzas, Dalej, Next };

// The enum value is the index into this list of member pointers, so the list must keep the order
// of Slot. The same holds for the lists of captions and names below, and a new slot has to be
// added to all of them.
ControlButton* slotOf(const ControlPanel* bar, Slot slot) {
    ControlButton* const ControlPanel::*fields[] = {
        &ControlPanel::PTak, &ControlPanel::PNie,       &ControlPanel::PGotowe, &ControlPanel::PDobrze,
        &ControlPanel::PZle, &ControlPanel::PMinalCzas, &ControlPanel::PDalej,  &ControlPanel::PNext};
    return bar->*fields[slot];
}

AnsiString captionOf(Slot slot, int type) {
    const char* captions[] = {"TAK", "NIE", "GOTOWE", "DOBRZE", "ŹLE", "MINĄŁ CZAS", "DALEJ"};
    // Next has no entry in the list, so it must not be used as an index. Its caption depends on
    // the type: 8 and 9 use the longer wording, the other layouts with this button the short one.
    if (slot != Next) return captions[slot];
    return type == 8 || type == 9 ? "NASTĘPNE ZDANIE" : "NASTĘPNE";
}

AnsiString nameOf(Slot slot) {
    const char* names[] = {"PTak", "PNie", "PGotowe", "PDobrze", "PZle", "PMinalCzas", "PDalej", "PNext"};
    return names[slot];
}

// Types 2 and 10 to 14 have their main button in the middle of the bar, such as 439 + 146 / 2 =
// 512 on a width of 1024. They are also the ones whose buttons change colour while pressed.
bool isCentred(int type) { return type == 2 || type >= 10; }

// The icons are squares that share one top and one side, so only their left edges differ. A left
// of 0 stands for an icon the row does not have, and is not compared.
struct Icons {
    int top, side, clockLeft, speakerLeft;
};

// The bar sizes of the tables, with their block percentages.
enum BarSize { Common96, Common70, Wide, Odd };
struct BarDimensions {
    int width, height, blockPercent;
};
// Indexed by BarSize, so the order has to match that enum. The last entry has a width, height and
// percentage that do not divide evenly, which brings out differences in rounding.
constexpr BarDimensions BarSizes[] = {{1024, 96, 40}, {1024, 70, 40}, {1920, 135, 40}, {777, 53, 33}};
enum IconChoice { NoIcon, ClockOnly, SpeakerOnly, BothIcons };

struct LayoutRow {
    BarSize size;
    IconChoice iconChoice;
    bool speaker() const { return iconChoice == SpeakerOnly || iconChoice == BothIcons; }
    bool clock() const { return iconChoice == ClockOnly || iconChoice == BothIcons; }
    BarDimensions bar() const { return BarSizes[size]; }
    // These are not always the size of the first button. In type 2 the one button is 146 by 84,
    // yet its caption is fitted to 128 by 40, an eighth of the bar's width and the height of a
    // small button.
    struct {
        int width, height;
    } fit;  // the font fitter's limits
    Icons icons;
    // A row may hold fewer boxes than its type has slots. A slot without a box is expected to be
    // null, which is how the layouts without a speaker show that PNext is missing.
    std::vector<Box> buttons;  // in the order the layout makes them; PNext only with the speaker
};

// The PNext box a member of a family adds, with the speaker only, to the
// rows of the family's model.
struct NextBox {
    BarSize size;
    IconChoice iconChoice;
    Box box;
};

// The rows are taken by value, so the model's own table stays as it is and can serve several
// types. The box is added at the end, which fits because Next is the last slot in the lists of the
// types that use this.
std::vector<LayoutRow> plusNext(std::vector<LayoutRow> rows, const std::vector<NextBox>& next) {
    for (const NextBox& n : next)
        for (LayoutRow& r : rows)
            if (r.size == n.size && r.iconChoice == n.iconChoice) r.buttons.push_back(n.box);
    return rows;
}

// Each type at three common bar sizes and an odd one, without icons, with
// the clock, with the speaker and with both. The rows come from a separate
// model of the same arithmetic, which reproduces every figure worked by hand
// for the bars of 1024 by 96 and 1024 by 70.
const std::vector<LayoutRow> type0Rows = {
    {Common96, NoIcon, {180, 38}, {}, {{615, 5, 180, 38}, {819, 5, 180, 38}, {615, 55, 384, 38}}},
    {Common96, ClockOnly, {133, 38}, {5, 88, 911, 0}, {{615, 5, 133, 38}, {765, 5, 133, 38}, {615, 55, 283, 38}}},
    {Common96, SpeakerOnly, {133, 38}, {5, 88, 0, 911}, {{615, 5, 133, 38}, {765, 5, 133, 38}, {615, 55, 283, 38}}},
    {Common96, BothIcons, {85, 38}, {5, 88, 911, 810}, {{615, 5, 85, 38}, {712, 5, 85, 38}, {615, 55, 182, 38}}},
    {Common70, NoIcon, {180, 27}, {}, {{615, 4, 180, 27}, {819, 4, 180, 27}, {615, 40, 384, 27}}},
    {Common70, ClockOnly, {144, 27}, {4, 63, 936, 0}, {{615, 4, 144, 27}, {779, 4, 144, 27}, {615, 40, 308, 27}}},
    {Common70, SpeakerOnly, {144, 27}, {4, 63, 0, 936}, {{615, 4, 144, 27}, {779, 4, 144, 27}, {615, 40, 308, 27}}},
    {Common70, BothIcons, {109, 27}, {4, 63, 936, 860}, {{615, 4, 109, 27}, {738, 4, 109, 27}, {615, 40, 232, 27}}},
    {Wide, NoIcon, {338, 52}, {}, {{1152, 8, 338, 52}, {1535, 8, 338, 52}, {1152, 78, 721, 52}}},
    {Wide, ClockOnly, {270, 52}, {8, 122, 1751, 0}, {{1152, 8, 270, 52}, {1457, 8, 270, 52}, {1152, 78, 575, 52}}},
    {Wide, SpeakerOnly, {270, 52}, {8, 122, 0, 1751}, {{1152, 8, 270, 52}, {1457, 8, 270, 52}, {1152, 78, 575, 52}}},
    {Wide, BothIcons, {201, 52}, {8, 122, 1751, 1605}, {{1152, 8, 201, 52}, {1380, 8, 201, 52}, {1152, 78, 429, 52}}},
    {Odd, NoIcon, {112, 20}, {}, {{521, 3, 112, 20}, {649, 3, 112, 20}, {521, 31, 240, 20}}},
    {Odd, ClockOnly, {86, 20}, {3, 48, 713, 0}, {{521, 3, 86, 20}, {619, 3, 86, 20}, {521, 31, 184, 20}}},
    {Odd, SpeakerOnly, {86, 20}, {3, 48, 0, 713}, {{521, 3, 86, 20}, {619, 3, 86, 20}, {521, 31, 184, 20}}},
    {Odd, BothIcons, {60, 20}, {3, 48, 713, 657}, {{521, 3, 60, 20}, {589, 3, 60, 20}, {521, 31, 128, 20}}},
};
// Buttons stand as in type 0, but the block ends 3 pixels higher on the 96-pixel bar, at 54 + 36 =
// 90 where type 0 has 93. The two icons are a whole margin apart instead of half of one: the
// speaker ends at 804 + 85 = 889 and the clock starts at 914.
const std::vector<LayoutRow> type5Rows = {
    {Common96, NoIcon, {180, 36}, {}, {{615, 5, 180, 36}, {819, 5, 180, 36}, {615, 54, 384, 36}}},
    {Common96, ClockOnly, {128, 36}, {5, 85, 914, 0}, {{615, 5, 128, 36}, {761, 5, 128, 36}, {615, 54, 274, 36}}},
    {Common96, SpeakerOnly, {128, 36}, {5, 85, 0, 914}, {{615, 5, 128, 36}, {761, 5, 128, 36}, {615, 54, 274, 36}}},
    {Common96, BothIcons, {77, 36}, {5, 85, 914, 804}, {{615, 5, 77, 36}, {702, 5, 77, 36}, {615, 54, 164, 36}}},
    {Common70, NoIcon, {180, 25}, {}, {{615, 4, 180, 25}, {819, 4, 180, 25}, {615, 40, 384, 25}}},
    {Common70, ClockOnly, {140, 25}, {4, 61, 938, 0}, {{615, 4, 140, 25}, {773, 4, 140, 25}, {615, 40, 298, 25}}},
    {Common70, SpeakerOnly, {140, 25}, {4, 61, 0, 938}, {{615, 4, 140, 25}, {773, 4, 140, 25}, {615, 40, 298, 25}}},
    {Common70, BothIcons, {99, 25}, {4, 61, 938, 852}, {{615, 4, 99, 25}, {728, 4, 99, 25}, {615, 40, 212, 25}}},
    {Wide, NoIcon, {338, 50}, {}, {{1152, 8, 338, 50}, {1535, 8, 338, 50}, {1152, 76, 721, 50}}},
    {Wide, ClockOnly, {261, 50}, {8, 118, 1755, 0}, {{1152, 8, 261, 50}, {1447, 8, 261, 50}, {1152, 76, 556, 50}}},
    {Wide, SpeakerOnly, {261, 50}, {8, 118, 0, 1755}, {{1152, 8, 261, 50}, {1447, 8, 261, 50}, {1152, 76, 556, 50}}},
    {Wide, BothIcons, {183, 50}, {8, 118, 1755, 1590}, {{1152, 8, 183, 50}, {1360, 8, 183, 50}, {1152, 76, 391, 50}}},
    {Odd, NoIcon, {112, 19}, {}, {{521, 3, 112, 19}, {649, 3, 112, 19}, {521, 30, 240, 19}}},
    {Odd, ClockOnly, {83, 19}, {3, 46, 715, 0}, {{521, 3, 83, 19}, {616, 3, 83, 19}, {521, 30, 178, 19}}},
    {Odd, SpeakerOnly, {83, 19}, {3, 46, 0, 715}, {{521, 3, 83, 19}, {616, 3, 83, 19}, {521, 30, 178, 19}}},
    {Odd, BothIcons, {54, 19}, {3, 46, 715, 653}, {{521, 3, 54, 19}, {583, 3, 54, 19}, {521, 30, 116, 19}}},
};
// The icons get a row of their own above the buttons, so they cost height and not width: TAK stays
// 180 wide but shrinks from 35 to 17 high. Each icon is centred over one upper button, the speaker
// over the left and the clock over the right, and keeps that place when the other is missing.
const std::vector<LayoutRow> type1Rows = {
    {Common96, NoIcon, {180, 35}, {}, {{615, 9, 180, 35}, {819, 9, 180, 35}, {615, 55, 384, 35}}},
    {Common96, ClockOnly, {180, 17}, {5, 39, 890, 0}, {{615, 49, 180, 17}, {819, 49, 180, 17}, {615, 73, 384, 17}}},
    {Common96, SpeakerOnly, {180, 17}, {5, 39, 0, 686}, {{615, 49, 180, 17}, {819, 49, 180, 17}, {615, 73, 384, 17}}},
    {Common96, BothIcons, {180, 17}, {5, 39, 890, 686}, {{615, 49, 180, 17}, {819, 49, 180, 17}, {615, 73, 384, 17}}},
    {Common70, NoIcon, {180, 25}, {}, {{615, 7, 180, 25}, {819, 7, 180, 25}, {615, 40, 384, 25}}},
    {Common70, ClockOnly, {180, 12}, {4, 28, 895, 0}, {{615, 36, 180, 12}, {819, 36, 180, 12}, {615, 53, 384, 12}}},
    {Common70, SpeakerOnly, {180, 12}, {4, 28, 0, 691}, {{615, 36, 180, 12}, {819, 36, 180, 12}, {615, 53, 384, 12}}},
    {Common70, BothIcons, {180, 12}, {4, 28, 895, 691}, {{615, 36, 180, 12}, {819, 36, 180, 12}, {615, 53, 384, 12}}},
    {Wide, NoIcon, {338, 48}, {}, {{1152, 15, 338, 48}, {1535, 15, 338, 48}, {1152, 78, 721, 48}}},
    {Wide, ClockOnly, {338, 24}, {8, 54, 1677, 0}, {{1152, 70, 338, 24}, {1535, 70, 338, 24}, {1152, 102, 721, 24}}},
    {Wide, SpeakerOnly, {338, 24}, {8, 54, 0, 1294}, {{1152, 70, 338, 24}, {1535, 70, 338, 24}, {1152, 102, 721, 24}}},
    {Wide, BothIcons, {338, 24}, {8, 54, 1677, 1294}, {{1152, 70, 338, 24}, {1535, 70, 338, 24}, {1152, 102, 721, 24}}},
    {Odd, NoIcon, {112, 19}, {}, {{521, 5, 112, 19}, {649, 5, 112, 19}, {521, 30, 240, 19}}},
    {Odd, ClockOnly, {112, 9}, {3, 21, 695, 0}, {{521, 27, 112, 9}, {649, 27, 112, 9}, {521, 40, 240, 9}}},
    {Odd, SpeakerOnly, {112, 9}, {3, 21, 0, 567}, {{521, 27, 112, 9}, {649, 27, 112, 9}, {521, 40, 240, 9}}},
    {Odd, BothIcons, {112, 9}, {3, 21, 695, 567}, {{521, 27, 112, 9}, {649, 27, 112, 9}, {521, 40, 240, 9}}},
};
// One button over the block's whole width, with the icons in a row above it. A second icon moves
// neither the button nor the clock: the button keeps 64 to 90 on the 96-pixel bar, and the speaker
// goes left of the clock, at 870 instead of 947.
const std::vector<LayoutRow> type3Rows = {
    {Common96, NoIcon, {384, 76}, {}, {{615, 14, 384, 76}}},
    {Common96, ClockOnly, {384, 26}, {5, 52, 947, 0}, {{615, 64, 384, 26}}},
    {Common96, SpeakerOnly, {384, 26}, {5, 52, 0, 947}, {{615, 64, 384, 26}}},
    {Common96, BothIcons, {384, 26}, {5, 52, 947, 870}, {{615, 64, 384, 26}}},
    {Common70, NoIcon, {384, 54}, {}, {{615, 11, 384, 54}}},
    {Common70, ClockOnly, {384, 18}, {4, 37, 962, 0}, {{615, 47, 384, 18}}},
    {Common70, SpeakerOnly, {384, 18}, {4, 37, 0, 962}, {{615, 47, 384, 18}}},
    {Common70, BothIcons, {384, 18}, {4, 37, 962, 900}, {{615, 47, 384, 18}}},
    {Wide, NoIcon, {721, 104}, {}, {{1152, 22, 721, 104}}},
    {Wide, ClockOnly, {721, 34}, {8, 73, 1800, 0}, {{1152, 92, 721, 34}}},
    {Wide, SpeakerOnly, {721, 34}, {8, 73, 0, 1800}, {{1152, 92, 721, 34}}},
    {Wide, BothIcons, {721, 34}, {8, 73, 1800, 1680}, {{1152, 92, 721, 34}}},
    {Odd, NoIcon, {240, 41}, {}, {{521, 8, 240, 41}}},
    {Odd, ClockOnly, {240, 14}, {3, 28, 733, 0}, {{521, 35, 240, 14}}},
    {Odd, SpeakerOnly, {240, 14}, {3, 28, 0, 733}, {{521, 35, 240, 14}}},
    {Odd, BothIcons, {240, 14}, {3, 28, 733, 689}, {{521, 35, 240, 14}}},
};
// Three equal buttons in one row. The first box is not the leftmost: DOBRZE is made first but
// stands in the middle, and MINĄŁ CZAS, made last, starts at the block's left edge. The icons
// reach further right than in type 0, to 926 + 85 = 1011.
const std::vector<LayoutRow> type7Rows = {
    {Common96, NoIcon, {111, 62}, {}, {{749, 28, 111, 62}, {883, 28, 111, 62}, {615, 28, 111, 62}}},
    {Common96, ClockOnly, {84, 62}, {5, 85, 926, 0}, {{716, 28, 84, 62}, {817, 28, 84, 62}, {615, 28, 84, 62}}},
    {Common96, SpeakerOnly, {84, 62}, {5, 85, 0, 926}, {{716, 28, 84, 62}, {817, 28, 84, 62}, {615, 28, 84, 62}}},
    {Common96, BothIcons, {56, 62}, {5, 85, 926, 828}, {{682, 28, 56, 62}, {749, 28, 56, 62}, {615, 28, 56, 62}}},
    {Common70, NoIcon, {111, 44}, {}, {{749, 21, 111, 44}, {883, 21, 111, 44}, {615, 21, 111, 44}}},
    {Common70, ClockOnly, {90, 44}, {4, 61, 950, 0}, {{724, 21, 90, 44}, {833, 21, 90, 44}, {615, 21, 90, 44}}},
    {Common70, SpeakerOnly, {90, 44}, {4, 61, 0, 950}, {{724, 21, 90, 44}, {833, 21, 90, 44}, {615, 21, 90, 44}}},
    {Common70, BothIcons, {69, 44}, {4, 61, 950, 876}, {{698, 21, 69, 44}, {781, 21, 69, 44}, {615, 21, 69, 44}}},
    {Wide, NoIcon, {209, 86}, {}, {{1405, 40, 209, 86}, {1658, 40, 209, 86}, {1152, 40, 209, 86}}},
    {Wide, ClockOnly, {169, 86}, {8, 118, 1778, 0}, {{1357, 40, 169, 86}, {1562, 40, 169, 86}, {1152, 40, 169, 86}}},
    {Wide, SpeakerOnly, {169, 86}, {8, 118, 0, 1778}, {{1357, 40, 169, 86}, {1562, 40, 169, 86}, {1152, 40, 169, 86}}},
    {Wide, BothIcons, {129, 86}, {8, 118, 1778, 1636}, {{1308, 40, 129, 86}, {1464, 40, 129, 86}, {1152, 40, 129, 86}}},
    {Odd, NoIcon, {69, 33}, {}, {{604, 16, 69, 33}, {687, 16, 69, 33}, {521, 16, 69, 33}}},
    {Odd, ClockOnly, {54, 33}, {3, 46, 723, 0}, {{586, 16, 54, 33}, {651, 16, 54, 33}, {521, 16, 54, 33}}},
    {Odd, SpeakerOnly, {54, 33}, {3, 46, 0, 723}, {{586, 16, 54, 33}, {651, 16, 54, 33}, {521, 16, 54, 33}}},
    {Odd, BothIcons, {39, 33}, {3, 46, 723, 669}, {{568, 16, 39, 33}, {615, 16, 39, 33}, {521, 16, 39, 33}}},
};
// The icons stand as in type 7, and two buttons share the row. DALEJ is made first and stands on
// the right, at 809, while MINĄŁ CZAS is at the block's left edge, 615.
const std::vector<LayoutRow> type4Rows = {
    {Common96, NoIcon, {171, 62}, {}, {{809, 28, 171, 62}, {615, 28, 171, 62}}},
    {Common96, ClockOnly, {128, 62}, {5, 85, 926, 0}, {{760, 28, 128, 62}, {615, 28, 128, 62}}},
    {Common96, SpeakerOnly, {128, 62}, {5, 85, 0, 926}, {{760, 28, 128, 62}, {615, 28, 128, 62}}},
    {Common96, BothIcons, {86, 62}, {5, 85, 926, 828}, {{712, 28, 86, 62}, {615, 28, 86, 62}}},
    {Common70, NoIcon, {171, 44}, {}, {{809, 21, 171, 44}, {615, 21, 171, 44}}},
    {Common70, ClockOnly, {139, 44}, {4, 61, 950, 0}, {{773, 21, 139, 44}, {615, 21, 139, 44}}},
    {Common70, SpeakerOnly, {139, 44}, {4, 61, 0, 950}, {{773, 21, 139, 44}, {615, 21, 139, 44}}},
    {Common70, BothIcons, {107, 44}, {4, 61, 950, 876}, {{736, 21, 107, 44}, {615, 21, 107, 44}}},
    {Wide, NoIcon, {321, 86}, {}, {{1517, 40, 321, 86}, {1152, 40, 321, 86}}},
    {Wide, ClockOnly, {260, 86}, {8, 118, 1778, 0}, {{1448, 40, 260, 86}, {1152, 40, 260, 86}}},
    {Wide, SpeakerOnly, {260, 86}, {8, 118, 0, 1778}, {{1448, 40, 260, 86}, {1152, 40, 260, 86}}},
    {Wide, BothIcons, {198, 86}, {8, 118, 1778, 1636}, {{1377, 40, 198, 86}, {1152, 40, 198, 86}}},
    {Odd, NoIcon, {107, 33}, {}, {{642, 16, 107, 33}, {521, 16, 107, 33}}},
    {Odd, ClockOnly, {83, 33}, {3, 46, 723, 0}, {{615, 16, 83, 33}, {521, 16, 83, 33}}},
    {Odd, SpeakerOnly, {83, 33}, {3, 46, 0, 723}, {{615, 16, 83, 33}, {521, 16, 83, 33}}},
    {Odd, BothIcons, {60, 33}, {3, 46, 723, 669}, {{589, 16, 60, 33}, {521, 16, 60, 33}}},
};
// The second button comes with the speaker only and stands left of the block, as wide as the
// first, with a gap of about 6 % of that width. For 286 the sum is 615 - 286 - 17.16 = 311.84, cut
// to 311.
const std::vector<LayoutRow> type9Rows = {
    {Common96, NoIcon, {396, 53}, {}, {{615, 37, 396, 53}}},
    {Common96, ClockOnly, {286, 53}, {5, 85, 926, 0}, {{615, 37, 286, 53}}},
    {Common96, SpeakerOnly, {286, 53}, {5, 85, 0, 926}, {{615, 37, 286, 53}, {311, 37, 286, 53}}},
    {Common96, BothIcons, {176, 53}, {5, 85, 926, 816}, {{615, 37, 176, 53}, {428, 37, 176, 53}}},
    {Common70, NoIcon, {396, 38}, {}, {{615, 27, 396, 38}}},
    {Common70, ClockOnly, {310, 38}, {4, 61, 950, 0}, {{615, 27, 310, 38}}},
    {Common70, SpeakerOnly, {310, 38}, {4, 61, 0, 950}, {{615, 27, 310, 38}, {286, 27, 310, 38}}},
    {Common70, BothIcons, {224, 38}, {4, 61, 950, 864}, {{615, 27, 224, 38}, {377, 27, 224, 38}}},
    {Wide, NoIcon, {744, 74}, {}, {{1152, 52, 744, 74}}},
    {Wide, ClockOnly, {579, 74}, {8, 118, 1778, 0}, {{1152, 52, 579, 74}}},
    {Wide, SpeakerOnly, {579, 74}, {8, 118, 0, 1778}, {{1152, 52, 579, 74}, {538, 52, 579, 74}}},
    {Wide, BothIcons, {414, 74}, {8, 118, 1778, 1613}, {{1152, 52, 414, 74}, {713, 52, 414, 74}}},
    {Odd, NoIcon, {248, 29}, {}, {{521, 20, 248, 29}}},
    {Odd, ClockOnly, {186, 29}, {3, 46, 723, 0}, {{521, 20, 186, 29}}},
    {Odd, SpeakerOnly, {186, 29}, {3, 46, 0, 723}, {{521, 20, 186, 29}, {323, 20, 186, 29}}},
    {Odd, BothIcons, {124, 29}, {3, 46, 723, 661}, {{521, 20, 124, 29}, {389, 20, 124, 29}}},
};
// The buttons have the places of type 10 and ignore the icons, so the boxes repeat in the four
// rows of each bar size. Only the icon figures change, and they are those of type 7.
const std::vector<LayoutRow> type11Rows = {
    {Common96, NoIcon, {128, 40}, {}, {{439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}}},
    {Common96, ClockOnly, {128, 40}, {5, 85, 926, 0}, {{439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}}},
    {Common96, SpeakerOnly, {128, 40}, {5, 85, 0, 926}, {{439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}}},
    {Common96, BothIcons, {128, 40}, {5, 85, 926, 828}, {{439, 6, 146, 86}, {595, 6, 128, 40}, {595, 52, 128, 40}}},
    {Common70, NoIcon, {128, 29}, {}, {{439, 4, 146, 62}, {595, 4, 128, 29}, {595, 37, 128, 29}}},
    {Common70, ClockOnly, {128, 29}, {4, 61, 950, 0}, {{439, 4, 146, 62}, {595, 4, 128, 29}, {595, 37, 128, 29}}},
    {Common70, SpeakerOnly, {128, 29}, {4, 61, 0, 950}, {{439, 4, 146, 62}, {595, 4, 128, 29}, {595, 37, 128, 29}}},
    {Common70, BothIcons, {128, 29}, {4, 61, 950, 876}, {{439, 4, 146, 62}, {595, 4, 128, 29}, {595, 37, 128, 29}}},
    {Wide, NoIcon, {240, 56}, {}, {{823, 8, 274, 120}, {1116, 8, 240, 56}, {1116, 72, 240, 56}}},
    {Wide, ClockOnly, {240, 56}, {8, 118, 1778, 0}, {{823, 8, 274, 120}, {1116, 8, 240, 56}, {1116, 72, 240, 56}}},
    {Wide, SpeakerOnly, {240, 56}, {8, 118, 0, 1778}, {{823, 8, 274, 120}, {1116, 8, 240, 56}, {1116, 72, 240, 56}}},
    {Wide, BothIcons, {240, 56}, {8, 118, 1778, 1636}, {{823, 8, 274, 120}, {1116, 8, 240, 56}, {1116, 72, 240, 56}}},
    {Odd, NoIcon, {97, 22}, {}, {{333, 3, 111, 47}, {451, 3, 97, 22}, {451, 28, 97, 22}}},
    {Odd, ClockOnly, {97, 22}, {3, 46, 723, 0}, {{333, 3, 111, 47}, {451, 3, 97, 22}, {451, 28, 97, 22}}},
    {Odd, SpeakerOnly, {97, 22}, {3, 46, 0, 723}, {{333, 3, 111, 47}, {451, 3, 97, 22}, {451, 28, 97, 22}}},
    {Odd, BothIcons, {97, 22}, {3, 46, 723, 669}, {{333, 3, 111, 47}, {451, 3, 97, 22}, {451, 28, 97, 22}}},
};
// A single centred button, 2 pixels lower in height than the main button of type 11 on the
// 96-pixel bar, 84 against 86. With both icons the speaker leaves a whole margin before the clock,
// 816 + 85 = 901 against 926, where type 11 leaves half.
const std::vector<LayoutRow> type2Rows = {
    {Common96, NoIcon, {128, 40}, {}, {{439, 6, 146, 84}}},
    {Common96, ClockOnly, {128, 40}, {5, 85, 926, 0}, {{439, 6, 146, 84}}},
    {Common96, SpeakerOnly, {128, 40}, {5, 85, 0, 926}, {{439, 6, 146, 84}}},
    {Common96, BothIcons, {128, 40}, {5, 85, 926, 816}, {{439, 6, 146, 84}}},
    {Common70, NoIcon, {128, 29}, {}, {{439, 4, 146, 62}}},
    {Common70, ClockOnly, {128, 29}, {4, 61, 950, 0}, {{439, 4, 146, 62}}},
    {Common70, SpeakerOnly, {128, 29}, {4, 61, 0, 950}, {{439, 4, 146, 62}}},
    {Common70, BothIcons, {128, 29}, {4, 61, 950, 864}, {{439, 4, 146, 62}}},
    {Wide, NoIcon, {240, 56}, {}, {{823, 8, 274, 119}}},
    {Wide, ClockOnly, {240, 56}, {8, 118, 1778, 0}, {{823, 8, 274, 119}}},
    {Wide, SpeakerOnly, {240, 56}, {8, 118, 0, 1778}, {{823, 8, 274, 119}}},
    {Wide, BothIcons, {240, 56}, {8, 118, 1778, 1613}, {{823, 8, 274, 119}}},
    {Odd, NoIcon, {97, 22}, {}, {{333, 3, 111, 47}}},
    {Odd, ClockOnly, {97, 22}, {3, 46, 723, 0}, {{333, 3, 111, 47}}},
    {Odd, SpeakerOnly, {97, 22}, {3, 46, 0, 723}, {{333, 3, 111, 47}}},
    {Odd, BothIcons, {97, 22}, {3, 46, 723, 661}, {{333, 3, 111, 47}}},
};
// DALEJ has the box it has in type 2, and MINĄŁ CZAS stands left of it at the same size: 282 + 146
// = 428, with 11 pixels up to 439. The speaker beside the clock is at 828, as in type 11, and not
// at 816 as in type 2.
const std::vector<LayoutRow> type14Rows = {
    {Common96, NoIcon, {128, 40}, {}, {{439, 6, 146, 84}, {282, 6, 146, 84}}},
    {Common96, ClockOnly, {128, 40}, {5, 85, 926, 0}, {{439, 6, 146, 84}, {282, 6, 146, 84}}},
    {Common96, SpeakerOnly, {128, 40}, {5, 85, 0, 926}, {{439, 6, 146, 84}, {282, 6, 146, 84}}},
    {Common96, BothIcons, {128, 40}, {5, 85, 926, 828}, {{439, 6, 146, 84}, {282, 6, 146, 84}}},
    {Common70, NoIcon, {128, 29}, {}, {{439, 4, 146, 62}, {282, 4, 146, 62}}},
    {Common70, ClockOnly, {128, 29}, {4, 61, 950, 0}, {{439, 4, 146, 62}, {282, 4, 146, 62}}},
    {Common70, SpeakerOnly, {128, 29}, {4, 61, 0, 950}, {{439, 4, 146, 62}, {282, 4, 146, 62}}},
    {Common70, BothIcons, {128, 29}, {4, 61, 950, 876}, {{439, 4, 146, 62}, {282, 4, 146, 62}}},
    {Wide, NoIcon, {240, 56}, {}, {{823, 8, 274, 119}, {529, 8, 274, 119}}},
    {Wide, ClockOnly, {240, 56}, {8, 118, 1778, 0}, {{823, 8, 274, 119}, {529, 8, 274, 119}}},
    {Wide, SpeakerOnly, {240, 56}, {8, 118, 0, 1778}, {{823, 8, 274, 119}, {529, 8, 274, 119}}},
    {Wide, BothIcons, {240, 56}, {8, 118, 1778, 1636}, {{823, 8, 274, 119}, {529, 8, 274, 119}}},
    {Odd, NoIcon, {97, 22}, {}, {{333, 3, 111, 47}, {214, 3, 111, 47}}},
    {Odd, ClockOnly, {97, 22}, {3, 46, 723, 0}, {{333, 3, 111, 47}, {214, 3, 111, 47}}},
    {Odd, SpeakerOnly, {97, 22}, {3, 46, 0, 723}, {{333, 3, 111, 47}, {214, 3, 111, 47}}},
    {Odd, BothIcons, {97, 22}, {3, 46, 723, 669}, {{333, 3, 111, 47}, {214, 3, 111, 47}}},
};
// NASTĘPNE ZDANIE continues the row one step to the left of the block. On the first bar the
// buttons of type 7 are 101 apart and this one is 615 - 513 = 102 away, the extra pixel coming
// from rounding.
const std::vector<NextBox> type8Next = {
    {Common96, SpeakerOnly, {513, 28, 84, 62}}, {Common96, BothIcons, {547, 28, 56, 62}},
    {Common70, SpeakerOnly, {505, 21, 90, 44}}, {Common70, BothIcons, {531, 21, 69, 44}},
    {Wide, SpeakerOnly, {946, 40, 169, 86}},    {Wide, BothIcons, {995, 40, 129, 86}},
    {Odd, SpeakerOnly, {455, 16, 54, 33}},      {Odd, BothIcons, {473, 16, 39, 33}},
};
// The added button is as high as the main button of type 11, 86 on the 96-pixel bar, which is the
// difference from the table for type 12 below.
const std::vector<NextBox> type13Next = {
    {Common96, SpeakerOnly, {282, 6, 146, 86}}, {Common96, BothIcons, {282, 6, 146, 86}},
    {Common70, SpeakerOnly, {282, 4, 146, 62}}, {Common70, BothIcons, {282, 4, 146, 62}},
    {Wide, SpeakerOnly, {529, 8, 274, 120}},    {Wide, BothIcons, {529, 8, 274, 120}},
    {Odd, SpeakerOnly, {214, 3, 111, 47}},      {Odd, BothIcons, {214, 3, 111, 47}},
};
// The same boxes that type 14 gives to MINĄŁ CZAS, but with another button in them, and present
// only together with the speaker.
const std::vector<NextBox> type12Next = {
    {Common96, SpeakerOnly, {282, 6, 146, 84}}, {Common96, BothIcons, {282, 6, 146, 84}},
    {Common70, SpeakerOnly, {282, 4, 146, 62}}, {Common70, BothIcons, {282, 4, 146, 62}},
    {Wide, SpeakerOnly, {529, 8, 274, 119}},    {Wide, BothIcons, {529, 8, 274, 119}},
    {Odd, SpeakerOnly, {214, 3, 111, 47}},      {Odd, BothIcons, {214, 3, 111, 47}},
};

// Each box in a row belongs to the slot at the same position in this list of slots, so the two
// orders have to be changed together.
struct LayoutTable {
    int type;
    std::vector<Slot> made;  // in the order the layout makes them
    std::vector<LayoutRow> rows;
};

// Type 10 is left out, as the tests above cover it. The tables are copied while the program
// starts, in the order of their definition, so this list must stay below the row tables it uses.
const std::vector<LayoutTable> layoutTables = {
    {0, {Tak, Nie, Gotowe}, type0Rows},
    {5, {Dobrze, Zle, MinalCzas}, type5Rows},
    {1, {Tak, Nie, Gotowe}, type1Rows},
    {6, {Dobrze, Zle, MinalCzas}, type1Rows},  // type 1 with other captions
    {3, {Dalej}, type3Rows},
    {7, {Dobrze, Zle, MinalCzas}, type7Rows},
    {8, {Dobrze, Zle, MinalCzas, Next}, plusNext(type7Rows, type8Next)},
    {4, {Dalej, MinalCzas}, type4Rows},
    {9, {Dalej, Next}, type9Rows},
    {11, {MinalCzas, Dobrze, Zle}, type11Rows},
    {13, {MinalCzas, Dobrze, Zle, Next}, plusNext(type11Rows, type13Next)},
    {2, {Dalej}, type2Rows},
    {14, {Dalej, MinalCzas}, type14Rows},
    {12, {Dalej, Next}, plusNext(type2Rows, type12Next)},
};

// The reference points into the constant list and stays valid for the whole run. An unknown type
// throws, so a wrong parameter ends the test with an error and does not let it pass with no rows.
const LayoutTable& tableOf(int type) {
    for (const LayoutTable& t : layoutTables)
        if (t.type == type) return t;
    throw std::logic_error("no table for the type");
}

std::string rowName(const LayoutRow& r) {
    std::ostringstream name;
    const BarDimensions d = r.bar();
    name << d.width << "x" << d.height << " " << d.blockPercent << "%" << (r.speaker() ? " speaker" : "")
         << (r.clock() ? " clock" : "");
    return name.str();
}

// Runs the same checks once for each type in the tables, on the fixture's bar. Its layOut hides
// the one of the base class, so a call here must pass a type and a row.
class BarLayout : public Bar, public ::testing::WithParamInterface<int> {
protected:
    void layOut(int type, const LayoutRow& r) {
        const BarDimensions d = r.bar();
        layOutType(type, d.width, d.height, d.blockPercent, r.speaker(), r.clock());
    }
};

// Lays out the same bar again for each row, without clearing it in between, so leftovers of the
// row before would show in the null checks and in the final count.
TEST_P(BarLayout, PutsEveryElementWhereTheBlockArithmeticSays) {
    const LayoutTable& table = tableOf(GetParam());
    for (const LayoutRow& r : table.rows) {
        SCOPED_TRACE(rowName(r));
        layOut(table.type, r);
        int icons = 0;
        if (r.clock()) {
            expectBox(bar->clock, {r.icons.clockLeft, r.icons.top, r.icons.side, r.icons.side});
            EXPECT_EQ(bar->clock->Parent, bar);
            ++icons;
        } else {
            EXPECT_EQ(bar->clock, nullptr);
        }
        if (r.speaker()) {
            expectBox(bar->speaker, {r.icons.speakerLeft, r.icons.top, r.icons.side, r.icons.side});
            EXPECT_TRUE(bar->speaker->Stretch);
            EXPECT_FALSE(bar->speaker->Picture->Graphic->Empty);
            ++icons;
        } else {
            EXPECT_EQ(bar->speaker, nullptr);
        }
        // Exactly the type's buttons, made in its order; every other slot
        // stays empty.
        std::vector<ControlButton*> expected;
        for (std::size_t i = 0; i < table.made.size(); ++i) {
            const Slot slot = table.made[i];
            SCOPED_TRACE(nameOf(slot).c_str());
            ControlButton* b = slotOf(bar, slot);
            // The row has no box for this slot, so the button must not have been made. This is the
            // case of PNext when there is no speaker.
            if (i >= r.buttons.size()) {
                EXPECT_EQ(b, nullptr);
                continue;
            }
            expectBox(b, r.buttons[i]);
            expected.push_back(b);
            EXPECT_EQ(b->Name(), nameOf(slot));
            EXPECT_EQ(b->Caption(), captionOf(slot, table.type));
            EXPECT_EQ(b->Owner, bar);
            EXPECT_EQ(b->Color, clLime);
            EXPECT_EQ(b->Font->Name(), AnsiString("Arial"));
            EXPECT_EQ(b->Canvas->Font->Name(), AnsiString("Arial"));
        }
        // Compares the pointers in order, which checks both that no further button exists and that
        // they were made in the order listed.
        EXPECT_EQ(buttons(), expected);
        // Walks over the whole enum from Tak to Next, so it depends on these being its first and
        // last values.
        for (int slot = Tak; slot <= Next; ++slot) {
            if (std::find(table.made.begin(), table.made.end(), slot) != table.made.end()) continue;
            EXPECT_EQ(slotOf(bar, static_cast<Slot>(slot)), nullptr) << nameOf(static_cast<Slot>(slot)).c_str();
        }
        // The buttons, the icons and the status area are all the bar holds.
        ASSERT_NE(bar->PanelInfo, nullptr);
        EXPECT_NE(bar->LabelLevelNumber, nullptr);
        // The 1 is the status area, whose labels are not children of the bar itself. Type 0 with
        // both icons gives 3 + 2 + 1 = 6.
        EXPECT_EQ(bar->ControlCount, static_cast<int>(expected.size()) + icons + 1);
    }
}

// The limits are given per row, as the icons take width from the buttons in several layouts. In
// type 0 they come from the upper buttons, 180 wide without icons, and not from GOTOWE with its
// 384.
TEST_P(BarLayout, FitsTheCaptionsToTheNarrowestFittedButton) {
    const LayoutTable& table = tableOf(GetParam());
    for (const LayoutRow& r : table.rows) {
        SCOPED_TRACE(rowName(r));
        layOut(table.type, r);
        if (table.type == 4) {
            // DALEJ takes the size fitted on MINĄŁ CZAS, the longer caption.
            expectFittedFonts({bar->PMinalCzas}, r.fit.width, r.fit.height);
            EXPECT_EQ(bar->PDalej->Canvas->Font->Size, bar->PMinalCzas->Canvas->Font->Size);
            EXPECT_EQ(bar->PDalej->Font->Size, 1);
        } else {
            expectFittedFonts(buttons(), r.fit.width, r.fit.height);
        }
    }
}

// Taking the types from the tables means that a table added there is tested without another
// change.
std::vector<int> otherTypes() {
    std::vector<int> types;
    for (const LayoutTable& t : layoutTables) types.push_back(t.type);
    return types;
}

// The name function turns the parameter into Type0, Type5 and so on. The names must be unique and
// free of spaces and punctuation, so two tables for one type would clash.
INSTANTIATE_TEST_SUITE_P(EveryType, BarLayout, ::testing::ValuesIn(otherTypes()),
                         [](const ::testing::TestParamInfo<int>& type) { return "Type" + std::to_string(type.param); });

// Includes type 10, which the tables leave out. Both the handlers and the effect of a real click
// are checked, so a handler set on the wrong layouts would be noticed twice.
TEST_F(Bar, OnlyTheCentredLayoutsLightUpTheirButtonsWhilePressed) {
    form.Show();
    // Taken once, after the window is shown. The layouts replace what is on the bar and not the
    // window, so the handle serves all the types.
    QWindow* window = form.Widget()->windowHandle();
    for (int type = 0; type <= 14; ++type) {
        SCOPED_TRACE(type);
        layOutType(type, 1024, 96, 40, true, true);
        for (ControlButton* b : buttons()) {
            SCOPED_TRACE(b->Name().c_str());
            EXPECT_EQ(static_cast<bool>(b->OnMouseDown), isCentred(type));
            EXPECT_EQ(static_cast<bool>(b->OnMouseUp), isCentred(type));
            // The middle of the button in window coordinates. For DALEJ of type 2 this is 439 + 73
            // = 512 across and 672 + 6 + 42 = 720 down.
            const QPoint at(b->Left + b->Width / 2, bar->Top + b->Top + b->Height / 2);
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            EXPECT_EQ(b->Color, isCentred(type) ? clYellow : clLime);
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            EXPECT_EQ(b->Color, isCentred(type) ? clWhite : clLime);
        }
    }
}

// Percentages outside 10 to 100 are brought to the nearer end. At 100 the block runs from 0 to
// 962, and two buttons with a gap of 6 % between them are 962 * 0.94 / 2 = 452 wide. At 10 it runs
// from 922 to 1017, which gives 95 * 0.94 / 2 = 44.
TEST_F(Bar, ABlockPercentIsTakenWithinTenToAHundred) {
    struct {
        int asked, taken;
        Box tak;
    } cases[] = {
        {150, 100, {0, 5, 452, 38}},  // the block would otherwise start left of the bar
        {100, 100, {0, 5, 452, 38}},
        {5, 10, {922, 5, 44, 38}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        layOutType(0, 1024, 96, c.asked, false, false);
        EXPECT_EQ(bar->blockPercent, c.taken);
        expectBox(bar->PTak, c.tak);
    }
}

// The pairs lie on both sides of the point where the button leaves the bar. The clock takes width
// from the buttons, so that point comes at a higher percentage with it: 81 instead of 79 for type
// 8, and 63 instead of 56 for type 9. A negative left is the expected result and is not raised to
// 0.
TEST_F(Bar, TheNextButtonOfTheRowLayoutsMayRunPastTheBarsLeftEdge) {
    // It stands left of the block, over the status area; a wide block
    // pushes it out of the bar, and it is kept there.
    struct {
        int type, blockPercent;
        bool clock;
        int left;
    } cases[] = {
        {8, 78, false, 0}, {8, 79, false, -13}, {8, 80, true, 9}, {8, 81, true, -4},
        {9, 55, false, 8}, {9, 56, false, -10}, {9, 62, true, 2}, {9, 63, true, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.blockPercent << (c.clock ? " clock" : ""));
        layOutType(c.type, 1024, 96, c.blockPercent, true, c.clock);
        ASSERT_NE(bar->PNext, nullptr);
        EXPECT_EQ(bar->PNext->Left, c.left);
    }
}

TEST_F(Bar, ASpeakerWithoutItsBitmapKeepsItsPlaceAndAStatuslessBarHasNoArea) {
    // The fixture's bar goes first, and the new one takes its place in the same pointer, so the
    // fixture's destructor still deletes exactly one bar.
    delete bar;
    bar = new ControlPanel(nullptr, ProgramDirectory() + "/no such archive.dat");
    bar->Parent = &form;
    // Set before the layout, which is what makes the status area or leaves it out.
    bar->setPanelInfoMode(0);
    layOutType(3, 1024, 96, 40, true, false);
    // The same box as with a picture: the speaker's place comes from the block and not from the
    // size of its bitmap.
    expectBox(bar->speaker, {947, 5, 52, 52});
    // Either form of having no picture will do, no graphic at all or an empty one.
    EXPECT_TRUE(!bar->speaker->Picture->Graphic || bar->speaker->Picture->Graphic->Empty);
    expectBox(bar->PDalej, {615, 64, 384, 26});
    EXPECT_EQ(bar->PanelInfo, nullptr);
    // Only the speaker and DALEJ are left, without the status area that the other counts include.
    EXPECT_EQ(bar->ControlCount, 2);
}

}  // namespace
