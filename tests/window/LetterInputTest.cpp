// Letters into the cells by keys, mouse and the on-screen keyboard: what
// each input writes, where the cursor goes, and what is ignored.
#include "WindowFixture.h"

using TS = TKolvarieDremataMainForm;

namespace {

const TShiftState none;
const TShiftState alt = TShiftState() << ssAlt;
const TShiftState shift = TShiftState() << ssShift;
const TShiftState altShift = TShiftState() << ssAlt << ssShift;

}  // namespace

class LetterInputTest : public WindowTest {
protected:
    // The first task ("ciemna") is up and waits for letters.
    void startTask() {
        show();
        tick(3);
        ASSERT_EQ(state(), TS::tsAnswering);
    }
    int cursor() { return task().activeLetter; }
    bool cursorShown(int cell) { return window->outerFrame(0, cell)->Visible; }
};

TEST_F(LetterInputTest, KeysGiveLatinAndPolishLettersInBothCases) {
    startTask();
    const struct {
        WORD key;
        TShiftState shift;
        const char* letter;
    } cases[] = {
        {'K', none, "k"}, {'K', shift, "K"}, {'S', alt, "ś"},      {'S', altShift, "Ś"},
        {'A', alt, "ą"},  {'C', alt, "ć"},   {'E', alt, "ę"},      {'O', alt, "ó"},
        {'N', alt, "ń"},  {'Z', alt, "ż"},   {'X', alt, "ź"},      {'L', altShift, "Ł"},
        {'Q', alt, ""},   {'1', none, ""},   {VK_SPACE, none, ""}, {VK_F1, none, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        SCOPED_TRACE(c.key);
        press(c.key, c.shift);
        EXPECT_EQ(std::string(window->cellLabel(0, 0)->Caption().c_str()), c.letter);
        EXPECT_EQ(cursor(), *c.letter ? 1 : 0);
        press(VK_BACK);
        press(VK_DELETE);
        ASSERT_EQ(cursor(), 0);
        ASSERT_EQ(cells(), "______");
    }
}

TEST_F(LetterInputTest, AHeldLetterKeyEntersOneLetter) {
    startTask();
    keyDown('C');
    keyDown('C');
    keyDown('C');
    EXPECT_EQ(cells(), "c_____");
    keyUp('C');
    keyDown('C');
    EXPECT_EQ(cells(), "cc____");
}

TEST_F(LetterInputTest, TypingMovesOnFromAnEmptyCellAndReplacesInAFilledOne) {
    startTask();
    EXPECT_TRUE(cursorShown(0));
    type("cie");
    EXPECT_EQ(cursor(), 3);
    EXPECT_TRUE(cursorShown(3));
    EXPECT_FALSE(cursorShown(2));
    arrow(VK_LEFT);
    type("x");
    EXPECT_EQ(cells(), "cix___");
    EXPECT_EQ(cursor(), 2);
    arrow(VK_RIGHT);
    type("mna");
    // The last cell keeps the cursor.
    type("q");
    EXPECT_EQ(cells(), "cixmnq");
    EXPECT_EQ(cursor(), 5);
    EXPECT_TRUE(window->controls[TS::ReadyButton]->Visible);
}

TEST_F(LetterInputTest, BackspaceClearsAndMovesLeftDeleteClearsInPlace) {
    startTask();
    type("ciem");
    arrow(VK_LEFT);
    press(VK_DELETE);
    EXPECT_EQ(cells(), "cie___");
    EXPECT_EQ(cursor(), 3);
    press(VK_BACK);
    EXPECT_EQ(cells(), "cie___");
    EXPECT_EQ(cursor(), 2);
    press(VK_BACK);
    EXPECT_EQ(cells(), "ci____");
    // Both repeat while held: no key-up is needed.
    keyDown(VK_BACK);
    keyDown(VK_BACK);
    EXPECT_EQ(cells(), "______");
    EXPECT_EQ(cursor(), 0);
}

TEST_F(LetterInputTest, ArrowsMoveAtMostOncePerThrottlePeriod) {
    startTask();
    press(VK_RIGHT);
    press(VK_RIGHT);
    EXPECT_EQ(cursor(), 1);
    window->TimerOpoznienie->Tick();
    EXPECT_FALSE(window->TimerOpoznienie->Enabled);
    press(VK_RIGHT);
    EXPECT_EQ(cursor(), 2);
    window->TimerOpoznienie->Tick();
    arrow(VK_UP);
    arrow(VK_DOWN);
    EXPECT_EQ(cursor(), 2);
    for (int i = 0; i < 8; ++i) arrow(VK_RIGHT);
    EXPECT_EQ(cursor(), 5);
}

TEST_F(LetterInputTest, EnterSubmitsWhateverTheCellsHold) {
    startTask();
    type("ci");
    press(VK_RETURN);
    EXPECT_EQ(state(), TS::tsSubmitted);
    EXPECT_FALSE(cursorShown(2));
    tick();
    EXPECT_FALSE(task().correct);
    EXPECT_EQ(cells(), "ci____");
    // Letters after the submission do nothing.
    type("em");
    EXPECT_EQ(cells(), "ci____");
}

TEST_F(LetterInputTest, AnAnswerDifferingInCaseIsWrong) {
    startTask();
    type("cieMna");
    press(VK_RETURN);
    tick();
    EXPECT_FALSE(task().correct);
    EXPECT_EQ(state(), TS::tsWrongDetection);
}

TEST_F(LetterInputTest, WithoutTheKeyboardDeviceOnlyEscAndPauseAct) {
    settings().CkKlawiatura->Checked = false;
    startTask();
    type("ci");
    press(VK_RETURN);
    press(VK_BACK);
    EXPECT_EQ(cells(), "______");
    EXPECT_EQ(state(), TS::tsAnswering);
    press(VK_PAUSE);
    EXPECT_EQ(state(), TS::tsPaused);
    press(VK_PAUSE);
    press(VK_ESCAPE);
    EXPECT_EQ(state(), TS::tsEnding);
}

TEST_F(LetterInputTest, ClicksOnCellsMoveTheCursorAndARightClickClears) {
    settings().CkPierwszaLitera->Checked = true;
    startTask();
    // The first letter is given: the cursor starts behind it.
    EXPECT_EQ(cells(), "c_____");
    EXPECT_EQ(cursor(), 1);
    type("iemm");
    window->cellLabel(0, 4)->MouseDown(mbLeft, none, 5, 5);
    EXPECT_EQ(cursor(), 4);
    EXPECT_TRUE(cursorShown(4));
    type("n");
    EXPECT_EQ(cells(), "ciemn_");
    window->cellLabel(0, 2)->MouseDown(mbRight, none, 5, 5);
    EXPECT_EQ(cells(), "ci_mn_");
    EXPECT_EQ(cursor(), 2);
    // A given cell takes no cursor and keeps its letter.
    window->cellLabel(0, 0)->MouseDown(mbRight, none, 5, 5);
    EXPECT_EQ(cells(), "ci_mn_");
    EXPECT_EQ(cursor(), 2);
    // Left stops at the given cell.
    arrow(VK_LEFT);
    arrow(VK_LEFT);
    EXPECT_EQ(cursor(), 1);
}

TEST_F(LetterInputTest, ARightClickWithTheKeyboardActiveClearsTheClickedCellNotTheNext) {
    settings().CkLiteryNaEkranie->Checked = true;
    startTask();
    type("cie");
    arrow(VK_RIGHT);
    type("n");
    ASSERT_EQ(cells(), "cie_n_");
    press(VK_TAB);
    ASSERT_TRUE(task().keyboardActive);
    // The keyboard's key goes into the clicked cell and the cursor moves
    // on; the right click then empties the cell that was clicked, and the
    // letter of the cell behind it stays.
    window->cellLabel(0, 3)->MouseDown(mbRight, none, 5, 5);
    EXPECT_EQ(cells(), "cie_n_");
}

TEST_F(LetterInputTest, WithoutTheMouseDeviceClicksDoNothing) {
    settings().CkMysz->Checked = false;
    startTask();
    window->cellLabel(0, 3)->MouseDown(mbLeft, none, 5, 5);
    window->controlBar->PGotowe->Click();
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(state(), TS::tsAnswering);
}

TEST_F(LetterInputTest, TheBarsAnswerButtonsActOnlyWhileThePatientAnswers) {
    startTask();
    type("cie");
    window->controlBar->PNie->Click();
    // NIE clears the cursor cell; without smooth deleting the cursor stays.
    EXPECT_EQ(cells(), "cie___");
    EXPECT_EQ(cursor(), 3);
    arrow(VK_LEFT);
    window->controlBar->PNie->Click();
    EXPECT_EQ(cells(), "ci____");
    window->controlBar->PGotowe->Click();
    EXPECT_EQ(state(), TS::tsSubmitted);
    tick();
    ASSERT_EQ(state(), TS::tsWrongDetection);
    // A second submission during the verdict would skip a correction.
    window->controlBar->PGotowe->Click();
    window->taskButton(TS::ReadyButton)->label->Click();
    EXPECT_EQ(state(), TS::tsWrongDetection);
    tick(5);
    EXPECT_EQ(task().getCorrections(), 1);
}

TEST_F(LetterInputTest, NieWithSmoothDeletingMovesLeft) {
    settings().CkUsunBezCofniecia->Checked = true;
    startTask();
    type("cie");
    arrow(VK_LEFT);
    window->controlBar->PNie->Click();
    EXPECT_EQ(cells(), "ci____");
    EXPECT_EQ(cursor(), 1);
}

TEST_F(LetterInputTest, TheReadyButtonStandsAboveTheBarWhileEveryCellIsFilled) {
    startTask();
    TGotowe* ready = window->taskButton(TS::ReadyButton);
    EXPECT_EQ(ready->Top, 624);
    EXPECT_LE(ready->Top + ready->Height, window->controlBar->Top);
    type("ciemn");
    EXPECT_FALSE(ready->Visible);
    type("a");
    EXPECT_TRUE(ready->Visible);
    press(VK_BACK);
    EXPECT_FALSE(ready->Visible);
    type("a");
    ready->label->Click();
    EXPECT_EQ(state(), TS::tsSubmitted);
    EXPECT_FALSE(ready->Visible);
}

// The mouse empties cells too: after NIE and after a right click the ready
// button follows the cells as after a key.
TEST_F(LetterInputTest, TheReadyButtonGoesWhenTheMouseEmptiesACell) {
    const struct {
        const char* how;
        bool smoothDelete;
        bool rightClick;
    } cases[] = {
        {"NIE", false, false},
        {"NIE with smooth deleting", true, false},
        {"a right click", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        settings().CkUsunBezCofniecia->Checked = c.smoothDelete;
        startTask();
        TGotowe* ready = window->taskButton(TS::ReadyButton);
        type("ciemna");
        window->cellLabel(0, 5)->MouseDown(mbLeft, none, 5, 5);
        ASSERT_TRUE(ready->Visible);
        if (c.rightClick)
            window->cellLabel(0, 5)->MouseDown(mbRight, none, 5, 5);
        else
            window->controlBar->PNie->Click();
        EXPECT_EQ(cells(), "ciemn_");
        EXPECT_FALSE(ready->Visible);
        window->cellLabel(0, 5)->MouseDown(mbLeft, none, 5, 5);
        type("a");
        EXPECT_TRUE(ready->Visible);
    }
}

TEST_F(LetterInputTest, TabIgnoresAKeyboardKeptOutOfSight) {
    // The mouse device alone makes a keyboard, hidden.
    startTask();
    ASSERT_NE(window->kbdPanel, nullptr);
    EXPECT_FALSE(window->PParent->Visible);
    press(VK_TAB);
    EXPECT_FALSE(task().keyboardActive);
    type("c");
    EXPECT_EQ(cells(), "c_____");
}

TEST_F(LetterInputTest, TheOnScreenKeyboardTakesKeysAfterUpAndGivesItsLetter) {
    settings().CkLiteryNaEkranie->Checked = true;
    startTask();
    ASSERT_NE(window->kbdPanel, nullptr);
    EXPECT_TRUE(window->PParent->Visible);
    press(VK_UP);
    EXPECT_TRUE(task().keyboardActive);
    EXPECT_TRUE(window->kbdPanel->isActive());
    // Letter keys go to the keyboard while it has the input; the keyboard
    // then waits for an arrow key's release before it moves again.
    type("x");
    EXPECT_EQ(cells(), "______");
    press(VK_LEFT);
    press(VK_RIGHT);
    press(VK_RIGHT);
    EXPECT_EQ(window->kbdPanel->selectedLetter(), AnsiString("c"));
    press(VK_INSERT);
    EXPECT_EQ(cells(), "c_____");
    EXPECT_FALSE(task().keyboardActive);
    EXPECT_EQ(cursor(), 1);
    // Tab hands the input to the keyboard and back.
    press(VK_TAB);
    EXPECT_TRUE(task().keyboardActive);
    press(VK_TAB);
    EXPECT_FALSE(task().keyboardActive);
    // TAK chooses the keyboard's key for the clicked cell.
    press(VK_TAB);
    window->cellLabel(0, 3)->MouseDown(mbLeft, none, 5, 5);
    EXPECT_EQ(cells(), "c__c__");
}

TEST_F(LetterInputTest, ScrambledLettersOfferOnlyTheMissingLetters) {
    settings().CkRozsypankaLiterowa->Checked = true;
    startTask();
    ASSERT_NE(window->kbdPanel, nullptr);
    EXPECT_EQ(window->kbdPanel->getKeysInUse(), 6);
    type("x");
    EXPECT_EQ(cells(), "______");
    type("cc");
    // One c is missing; the second is not offered any more.
    EXPECT_EQ(cells(), "c_____");
    type("iemna");
    EXPECT_EQ(cells(), "ciemna");
    EXPECT_EQ(window->kbdPanel->getKeysInUse(), 0);
    // The keys stand centred over the cells, inside the window.
    EXPECT_GE(window->PParent->Left, 20);
}

TEST_F(LetterInputTest, MissingVowelsGiveTheConsonantsAndAVowelKeyboard) {
    settings().CkBrakujaceSamogloski->Checked = true;
    startTask();
    EXPECT_EQ(cells(), "c__mn_");
    EXPECT_EQ(cursor(), 1);
    ASSERT_NE(window->kbdPanel, nullptr);
    EXPECT_EQ(window->kbdPanel->getKeysInUse(), 9);
    EXPECT_TRUE(window->PParent->Visible);
    EXPECT_LT(window->PParent->Top + window->PParent->Height, window->cellLabel(0, 0)->Top);
}

TEST_F(LetterInputTest, TheVowelKeyboardIsPlacedByTheWidthOfNineKeysOverTheRowOfCells) {
    // At 1024 x 768 the keyboard's panel is 1638 x 64: nine keys take 628
    // pixels by their spacing, the six cells 380 from their anchor. The
    // panel's left centres those two widths on each other; the keys drawn
    // then stand some 18 pixels left of the cells' middle, as the spacing
    // counts the selected key's wider frame into every gap and the cells'
    // frames begin a pen width behind their anchor.
    settings().CkBrakujaceSamogloski->Checked = true;
    startTask();
    ASSERT_EQ(window->Width, 1024);
    const CDisplayPositions& d = *window->displayPositions;
    EXPECT_EQ(window->PParent->Width, 1638);
    EXPECT_EQ(window->PParent->Height, 768 / 12);
    EXPECT_EQ(window->kbdPanel->widthOfKeys(9), 628);
    EXPECT_EQ(d.widthBoxes(0), 380);
    EXPECT_EQ(window->PParent->Left, d.position(CDisplayPositions::Cells0) - (628 - 380) / 2);
    EXPECT_EQ(window->PParent->Top, window->cellLabel(0, 0)->Top - window->PParent->Height - 15);
}

TEST_F(LetterInputTest, WithEveryCellGivenNoInputChangesACell) {
    settings().CkBrakujaceLitery->Checked = true;
    show();
    // The panel's least share, 10 %, leaves a cell of every answer to fill;
    // the window still copes with a record that gives them all.
    window->scenario.properties.missingPercent = 0;
    tick(3);
    ASSERT_EQ(state(), TS::tsAnswering);
    EXPECT_EQ(cells(), "ciemna");
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(cursorShown(c)) << c;
    EXPECT_FALSE(window->controls[TS::ReadyButton]->Visible);
    type("x");
    press(VK_BACK);
    press(VK_DELETE);
    window->controlBar->PNie->Click();
    window->cellLabel(0, 2)->MouseDown(mbRight, none, 5, 5);
    EXPECT_EQ(cells(), "ciemna");
    EXPECT_TRUE(window->controls[TS::ReadyButton]->Visible);
    press(VK_RETURN);
    tick();
    EXPECT_TRUE(task().correct);
}

TEST_F(LetterInputTest, AClickOnAKeyboardKeySelectsItAndTakChoosesIt) {
    settings().CkLiteryNaEkranie->Checked = true;
    startTask();
    TKbdPanel* keyboard = window->kbdPanel;
    ASSERT_NE(keyboard, nullptr);
    const TShape* key = keyboard->frame(4);
    ASSERT_EQ(TKbdPanel::tableLetter(4), static_cast<unsigned char>('e'));
    Mouse->CursorPos = window->PParent->ClientToScreen(Point(key->Left + key->Width / 2, key->Top + key->Height / 2));
    keyboard->frame(4)->MouseDown(mbLeft, none, 5, 5);
    EXPECT_TRUE(task().keyboardActive);
    EXPECT_EQ(keyboard->selectedLetter(), AnsiString("e"));
    window->controlBar->PTak->Click();
    EXPECT_EQ(cells(), "e_____");
    EXPECT_FALSE(task().keyboardActive);
    EXPECT_EQ(cursor(), 1);
}
