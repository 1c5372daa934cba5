// Whole trainings, from the show to the hand-over of the results: a patient
// answers each attempt after a number of seconds, one tick of the test clock
// each, and every training is checked against the record the callback got,
// the two closing log lines, the sounds played and the captions shown.
//
// The material has one item per level, so each level is done after one task
// and evaluated before the next: a right answer rises, a wrong one falls.
// Levels 1 to 6 are "ciemna", "zimna", "zimny", "Francja", "beczy" and
// "miauczy"; a rise skips level 3, the last of the sentences, and a rise
// into level 6, the very last, ends the training. At the panel's tempo 2 a
// right answer given after w seconds takes w + 5 ticks, a wrong one with a
// correction left w + 6, one with none left w + 9; the instruction and the
// end take 3 and 4 ticks, a level message 4.
#include "WindowFixture.h"

#include "ControlPanel.h"
#include "Forms.h"
#include "InfoPanel.h"
#include "LiveAllocations.h"
#include "ModalRunner.h"
#include "PARAM.h"
#include "TGotowe.h"
#include "TKbdPanel.h"

#include <QApplication>
#include <QTest>
#include <cctype>
#include <cstdio>
#include <functional>

using windowtest::handedOver;
using State = TKolvarieDremataMainForm::TaskState;

namespace {

// One attempt at a task: the patient thinks `wait` seconds, then acts. An
// act left empty types the answer into the open cells and presses Enter.
struct Turn {
    int task;     // 0 for the first task of the training
    int attempt;  // 0 for the first answer, then one per correction
};
class TrainingTest;
struct Attempt {
    int wait = 3;
    std::function<void(TrainingTest&)> act;
};
using Patient = std::function<Attempt(const Turn&)>;

Patient waits(std::vector<int> seconds) {
    return [seconds](const Turn& t) { return Attempt{.wait = seconds[static_cast<std::size_t>(t.task)], .act = {}}; };
}

// The act in the first task's first attempt, right answers after that.
Patient firstTask(std::function<void(TrainingTest&)> act) {
    return [act](const Turn& t) { return t.task == 0 && t.attempt == 0 ? Attempt{.wait = 3, .act = act} : Attempt{}; };
}
// The act in every attempt.
Patient everyTask(std::function<void(TrainingTest&)> act) {
    return [act](const Turn&) { return Attempt{.wait = 3, .act = act}; };
}

struct Expected {
    int closedAfter;  // seconds from the show to the close
    int total, correct, incorrect, timeExp, corrections, pauses;
    int levelStart, levelStop;
    float score, minTime, maxTime, meanTime;
    int pauseSeconds;
    bool usrBreak;
};

std::string hms(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// What the log makes of a message: "; " written ";", the module's name cut
// to "zol_".
std::string logged(std::string text) {
    for (std::size_t at; (at = text.find("; ")) != std::string::npos;) text.erase(at + 1, 1);
    for (std::size_t at; (at = text.find("KolvarieDremata")) != std::string::npos;) text.erase(at, 15);
    return text;
}

class TrainingTest : public WindowTest {
public:
    // The patient's acts reach the window through the fixture.
    using WindowTest::answer;
    using WindowTest::cells;
    using WindowTest::info;
    using WindowTest::press;
    using WindowTest::settings;
    using WindowTest::state;
    using WindowTest::task;
    using WindowTest::type;
    using WindowTest::window;

    // Runs one training to its close: ticks while the patient thinks, acts
    // when the attempt's seconds are up. Fails when it does not close.
    void run(const Patient& APatient) {
        show();
        begin(APatient);
        for (int steps = 0; window->Visible && steps < MaxSteps; ++steps) step();
        ASSERT_FALSE(window->Visible) << "the training did not end";
    }
    // The same inside the window's modal loop, as the host runs it.
    void runModal(const Patient& APatient) {
        prepare();
        bool begun = false;
        RunModal(
            window,
            [&] {
                if (!begun) begin(APatient);
                begun = true;
                step();
            },
            MaxSteps);
        ASSERT_FALSE(window->Visible) << "the training did not end";
    }

    void begin(const Patient& p) {
        patient = p;
        sample();
        previous = state();
        turn = {.task = -1, .attempt = 0};
        acted = true;
    }
    // One turn: the patient's act when its seconds are up, else a second.
    void step() {
        const int now = state();
        if (now == State::tsAnswering && previous != State::tsAnswering && previous != State::tsPaused) {
            if (previous == State::tsBeforeCorrection) {
                ++turn.attempt;
            } else {
                ++turn.task;
                turn.attempt = 0;
            }
            attempt = patient(turn);
            waited = 0;
            acted = false;
        }
        if (now == State::tsAnswering && !acted && waited == attempt.wait) {
            acted = true;
            if (attempt.act)
                attempt.act(*this);
            else
                answerRight();
            sample();
            previous = state();
            return;
        }
        previous = now;
        second();
        if (now == State::tsAnswering) ++waited;
    }

    // One second: a tick of TimerSec, then the 200 ms timer as often as it
    // would tick in that second, until it stops itself.
    void second() {
        tick();
        for (int n = 0; window->TimerOpoznienie->Enabled && n < 100; ++n) {
            if (state() == State::tsTimeOver) ++rundownTicks;
            window->TimerOpoznienie->Tick();
        }
        sample();
    }

    // Types the letters of the cells not given, then Enter.
    void answerRight() {
        typeOpen(answer());
        press(VK_RETURN);
    }
    void typeAndSubmit(const std::string& letters) {
        type(letters);
        press(VK_RETURN);
    }
    void typeOpen(const std::string& word) {
        for (int c = 0; c < static_cast<int>(word.size()); ++c)
            if (!task().isGivenCell(0, c)) type(word.substr(static_cast<std::size_t>(c), 1));
    }
    void click(int cell, TMouseButton button) { window->cellLabel(0, cell)->MouseDown(button, {}, 5, 5); }

    // The tempo dialog opened by keypad *, answered with the choice of that
    // caption and OK.
    void chooseTempo(const char* choice) {
        RunModalOpenedBy(
            [this] {
                press(VK_MULTIPLY);
                return 0;
            },
            [choice, done = false](TForm* dialog) mutable {
                if (done) return;
                done = true;
                TButton* ok = nullptr;
                for (int i = 0; i < dialog->ControlCount; ++i) {
                    TControl* c = dialog->Controls[i];
                    if (auto* button = dynamic_cast<TButton*>(c)) ok = button;
                    if (auto* group = dynamic_cast<TGroupBox*>(c))
                        for (int j = 0; j < group->ControlCount; ++j)
                            if (auto* radio = dynamic_cast<TRadioButton*>(static_cast<TControl*>(group->Controls[j])))
                                if (radio->Caption() == AnsiString(choice)) radio->Checked = true;
                }
                ASSERT_NE(ok, nullptr);
                QTest::mouseClick(ok->Widget(), Qt::LeftButton);
            });
    }

    // One letter on the on-screen keyboard: Up gives it the input, the
    // arrows walk to the key, Insert chooses it.
    void chooseOnScreen(char letter) {
        press(VK_UP);
        TKbdPanel* keyboard = window->kbdPanel;
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(task().keyboardActive);
        const unsigned char wanted = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(letter)));
        int key = -1;
        for (int slot = 0; slot < TKbdPanel::SlotCount; ++slot)
            if (TKbdPanel::tableLetter(slot) == wanted) key = slot;
        ASSERT_GE(key, 0) << letter;
        for (int n = 0; keyboard->getSelectedKey() != key && n < TKbdPanel::SlotCount; ++n)
            press(keyboard->getSelectedKey() < key ? VK_RIGHT : VK_LEFT);
        ASSERT_EQ(keyboard->getSelectedKey(), key);
        press(VK_INSERT);
        EXPECT_FALSE(task().keyboardActive);
    }

    // The bar's caption and the info label's text, each time they change;
    // blanks are left out afterwards.
    void sample() {
        auto note = [](std::vector<std::string>& list, std::string& last, const std::string& now) {
            if (now != last && !now.empty()) list.push_back(now);
            last = now;
        };
        ControlPanel* bar = window->controlBar;
        const bool shown = bar && bar->feedback && bar->feedback->Visible;
        note(captions, lastCaption, shown ? std::string(bar->feedback->Caption().c_str()) : "");
        note(messages, lastMessage, info());
    }

    // The settings snapshot of the panel, as the training's close takes it.
    std::string snapshot() {
        PARAMLIST list;
        getControlValues(settings().Panel_KolvarieDremata, list);
        AnsiString text;
        parListToString(list, text);
        return text.c_str();
    }

    static constexpr int MaxSteps = 2000;
    Patient patient;
    Turn turn{};
    Attempt attempt;
    int previous = 0;
    int waited = 0;
    bool acted = true;

    std::vector<std::string> captions, messages;
    std::string lastCaption, lastMessage;
    int rundownTicks = 0;
};

struct Training {
    const char* id;
    std::function<void(TKolvarieDremataPanelForm&)> settings;
    Patient patient;
    Expected expected;
    std::vector<std::string> captions = {};
    std::vector<std::string> messages = {};
    // Empty: auditory feedback stays off.
    std::vector<std::string> sounds = {};
};

const std::string Instruction = "Proszę wpisać brakujące litery.";
const std::string Ending = "KONIEC TRENINGU";
const std::string Harder = "Następne zadania będą trudniejsze.";
const std::string Easier = "Następne zadania będą łatwiejsze.";
const std::string Right = "DOBRZE", Wrong = "ŹLE", Correct = "PROSZĘ POPRAWIĆ", Shown = "PRAWIDŁOWE WYKONANIE";
const std::string IntroWav = "Proszę wpisać brakujące litery.wav", RightWav = "_ping_dobrze.wav",
                  WrongWav = "_ping_zle.wav", CorrectWav = "proszę poprawić.wav", ShownWav = "prawidłowe wykonanie.wav",
                  TimeOverWav = "minął czas.wav";

void noChange(TKolvarieDremataPanelForm&) {}

// "ciemma" for "ciemna" in the first attempt of the first task; later
// attempts and tasks answer right after `later` seconds.
Patient firstWrong(std::function<void(TrainingTest&)> correction) {
    return [correction](const Turn& t) -> Attempt {
        if (t.task == 0 && t.attempt == 0)
            return {.wait = 2, .act = [](TrainingTest& p) { p.typeAndSubmit("ciemma"); }};
        if (t.task == 0) return {.wait = 2, .act = correction};
        return {};
    };
}

const Training Trainings[] = {
    {.id = "R, every answer right",
     .settings = noChange,
     .patient = waits({3, 4, 5, 6}),
     .expected = {.closedAfter = 45, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 6, .meanTime = 4.5f, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "LN, level messages after each rise",
     .settings = [](TKolvarieDremataPanelForm& s) { s.CkInformacjaZmianyPoziomu->Checked = true; },
     .patient = waits({3, 4, 5, 6}),
     .expected = {.closedAfter = 57, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 6, .meanTime = 4.5f, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Harder, Harder, Harder, Ending}},
    {.id = "WD, a wrong letter corrected, detection",
     .settings = [](TKolvarieDremataPanelForm& s) { s.CkInformacjaSluchowa->Checked = true; },
     .patient = firstWrong([](TrainingTest& p) {
         // Detection keeps every letter: the cursor stands on the last cell.
         EXPECT_EQ(p.cells(), "ciemma");
         EXPECT_EQ(p.task().activeLetter, 5);
         p.press(VK_LEFT);
         p.typeAndSubmit("n");
     }),
     .expected = {.closedAfter = 46, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 1,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 95.8333f,
                  .minTime = 2, .maxTime = 3, .meanTime = 2.75f, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Wrong, Correct, Right, Right, Right, Right},
     .messages = {Instruction, Ending},
     .sounds = {IntroWav, WrongWav, CorrectWav, RightWav, RightWav, RightWav, RightWav}},
    {.id = "WA, a wrong letter corrected, analysis",
     .settings = [](TKolvarieDremataPanelForm& s) { s.RBAnaliza->Checked = true; },
     .patient = firstWrong([](TrainingTest& p) {
         // Analysis empties the wrong cell and puts the cursor on it.
         EXPECT_EQ(p.cells(), "ciem_a");
         EXPECT_EQ(p.task().activeLetter, 4);
         p.typeAndSubmit("n");
     }),
     .expected = {.closedAfter = 46, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 1,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 95.8333f,
                  .minTime = 2, .maxTime = 3, .meanTime = 2.75f, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Wrong, Correct, Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "WX, no corrections, a fall from level 2",
     .settings =
         [](TKolvarieDremataPanelForm& s) {
             s.CkLiczbaPoprawek->Checked = false;
             s.EPoziom->Text = "2";
             s.CkInformacjaSluchowa->Checked = true;
         },
     .patient = firstTask([](TrainingTest& p) {
                     p.typeAndSubmit("zimma");
                 }),
     .expected = {.closedAfter = 51, .total = 5, .correct = 4, .incorrect = 1, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 60,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Wrong, Shown, Right, Right, Right, Right},
     .messages = {Instruction, Ending},
     .sounds = {IntroWav, WrongWav, ShownWav, RightWav, RightWav, RightWav, RightWav}},
    {.id = "W3, three wrong answers, a fall below level 1",
     .settings = noChange,
     .patient = [](const Turn& t) -> Attempt {
         return {.wait = 1, .act = [first = t.attempt == 0](TrainingTest& p) {
                     // Detection keeps the letters: later attempts submit them again.
                     if (first) p.type("ciemma");
                     p.press(VK_RETURN);
                 }};
     },
     .expected = {.closedAfter = 31, .total = 1, .correct = 0, .incorrect = 1, .timeExp = 0, .corrections = 2,
                  .pauses = 0, .levelStart = 1, .levelStop = 1, .score = -71.4286f,
                  .minTime = 1, .maxTime = 1, .meanTime = 1, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Wrong, Correct, Wrong, Correct, Wrong, Shown},
     .messages = {Instruction, Ending}},
    {.id = "RT, the reaction time runs out",
     .settings =
         [](TKolvarieDremataPanelForm& s) {
             s.CkCzasReakcji->Checked = true;
             s.ECzasReakcji->Text = "1";
             s.CkInformacjaSluchowa->Checked = true;
         },
     .patient = [](const Turn&) { return Attempt{.wait = 1000, .act = {}}; },
     .expected = {.closedAfter = 75, .total = 1, .correct = 0, .incorrect = 1, .timeExp = 1, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 1, .score = -55.5556f,
                  .minTime = 1, .maxTime = 0, .meanTime = 0, .pauseSeconds = 0, .usrBreak = false},
     .captions = {"MINĄŁ CZAS", Shown},
     .messages = {Instruction, "MINĄŁ CZAS", Ending},
     .sounds = {IntroWav, TimeOverWav, ShownWav}},
    {.id = "PZ, a pause of four seconds",
     .settings = noChange,
     .patient = firstTask([](TrainingTest& p) {
                     p.press(VK_PAUSE);
                     p.sample();
                     EXPECT_EQ(p.state(), State::tsPaused);
                     EXPECT_EQ(p.info(), "PAUZA");
                     EXPECT_TRUE(p.window->infoPanel->Visible);
                     for (int i = 0; i < 4; ++i) p.second();
                     p.press(VK_PAUSE);
                     p.sample();
                     EXPECT_EQ(p.state(), State::tsAnswering);
                     EXPECT_FALSE(p.window->infoPanel->Visible);
                     p.second();
                     p.second();
                     p.answerRight();
                 }),
     .expected = {.closedAfter = 45, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 1, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 5, .meanTime = 3.5f, .pauseSeconds = 4, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     // The pause puts the label's text aside and back.
     .messages = {Instruction, "PAUZA", Instruction, Ending}},
    {.id = "LP, a start on the last sentence level falls first",
     .settings =
         [](TKolvarieDremataPanelForm& s) {
             s.CkInformacjaZmianyPoziomu->Checked = true;
             s.EPoziom->Text = "3";
         },
     .patient = waits({3, 3, 3}),
     .expected = {.closedAfter = 43, .total = 3, .correct = 3, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 2, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right},
     .messages = {Instruction, Easier, Harder, Harder, Ending}},
    {.id = "KT, the tempo dialog makes the training fast",
     .settings = noChange,
     .patient = firstTask([](TrainingTest& p) {
                     p.chooseTempo("szybkie");
                     EXPECT_EQ(p.window->tempo, 3);
                     EXPECT_EQ(p.window->scenario.properties.tempo, 3);
                     EXPECT_EQ(p.settings().CBSzybkosc->ItemIndex, 1);
                     p.answerRight();
                 }),
     .expected = {.closedAfter = 34, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "OK, every letter chosen on the on-screen keyboard",
     .settings = [](TKolvarieDremataPanelForm& s) { s.CkLiteryNaEkranie->Checked = true; },
     .patient = everyTask([](TrainingTest& p) {
                     for (char letter : p.answer()) p.chooseOnScreen(letter);
                     EXPECT_EQ(p.cells(), p.answer());
                     p.press(VK_RETURN);
                 }),
     .expected = {.closedAfter = 39, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "MC, first letter given, cells picked with the mouse",
     .settings = [](TKolvarieDremataPanelForm& s) { s.CkPierwszaLitera->Checked = true; },
     .patient = firstTask([](TrainingTest& p) {
                     EXPECT_EQ(p.cells(), "c_____");
                     EXPECT_EQ(p.task().activeLetter, 1);
                     p.type("iemma");
                     p.click(4, mbLeft);
                     EXPECT_EQ(p.task().activeLetter, 4);
                     p.type("n");
                     p.click(5, mbRight);
                     EXPECT_EQ(p.cells(), "ciemn_");
                     p.type("a");
                     p.click(0, mbLeft);  // a given cell takes no cursor
                     EXPECT_EQ(p.task().activeLetter, 5);
                     EXPECT_EQ(p.cells(), "ciemna");
                     p.press(VK_RETURN);
                 }),
     .expected = {.closedAfter = 39, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "AG, a share of 0 % hides the least share the panel allows, 10 %",
     .settings =
         [](TKolvarieDremataPanelForm& s) {
             s.CkBrakujaceLitery->Checked = true;
             s.EBrakujaceLitery->Text = "0";
         },
     .patient = everyTask([](TrainingTest& p) {
                     // Every answer here has at most ten letters: one to type.
                     const std::string cells = p.cells();
                     std::string missing;
                     for (std::size_t c = 0; c < cells.size(); ++c)
                         if (cells[c] == '_') missing += p.answer()[c];
                     EXPECT_EQ(missing.size(), 1u) << cells;
                     p.type(missing);
                     EXPECT_EQ(p.cells(), p.answer());
                     p.press(VK_RETURN);
                 }),
     .expected = {.closedAfter = 39, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "SL, scrambled letters typed on the keyboard",
     .settings = [](TKolvarieDremataPanelForm& s) { s.CkRozsypankaLiterowa->Checked = true; },
     .patient = everyTask([](TrainingTest& p) {
         // A letter the word does not hold is not written.
         p.type("x");
         EXPECT_EQ(p.cells(), std::string(p.answer().size(), '_'));
         p.answerRight();
     }),
     .expected = {.closedAfter = 39, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "MV, missing vowels typed on the keyboard",
     .settings = [](TKolvarieDremataPanelForm& s) { s.CkBrakujaceSamogloski->Checked = true; },
     .patient = waits({3, 3, 3, 3}),
     .expected = {.closedAfter = 39, .total = 4, .correct = 4, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 5, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right, Right, Right},
     .messages = {Instruction, Ending}},
    {.id = "A3, three wrong answers marked by analysis",
     .settings = [](TKolvarieDremataPanelForm& s) { s.RBAnaliza->Checked = true; },
     .patient = [](const Turn& t) -> Attempt {
         return {.wait = 1, .act = [first = t.attempt == 0](TrainingTest& p) {
                     // Every marking is undone before the next attempt: the
                     // cells stand where the task put them.
                     static std::vector<int> bounds;
                     std::vector<int> now;
                     for (int c = 0; c < p.window->letterCount(0); ++c) {
                         TLabel* cell = p.window->cellLabel(0, c);
                         TShape* frame = p.window->outerFrame(0, c);
                         now.insert(now.end(), {cell->Left, cell->Top, cell->Width, cell->Height, frame->Left,
                                                frame->Top, frame->Width, frame->Height});
                     }
                     if (first) bounds = now;
                     EXPECT_EQ(now, bounds);
                     // Analysis empties the wrong cell: "m" goes in again.
                     p.typeAndSubmit(first ? "ciemma" : "m");
                 }};
     },
     .expected = {.closedAfter = 31, .total = 1, .correct = 0, .incorrect = 1, .timeExp = 0, .corrections = 2,
                  .pauses = 0, .levelStart = 1, .levelStop = 1, .score = -71.4286f,
                  .minTime = 1, .maxTime = 1, .meanTime = 1, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Wrong, Correct, Wrong, Correct, Wrong, Shown},
     .messages = {Instruction, Ending}},
    {.id = "TT, the training time runs out during the second task",
     .settings = [](TKolvarieDremataPanelForm& s) { s.ECzasTreningu->Text = "5"; },
     .patient = waits({3, 300}),
     // The second task is answered after the training's five minutes and
     // leaves no result.
     .expected = {.closedAfter = 320, .total = 1, .correct = 1, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 1, .levelStop = 1, .score = 100,
                  .minTime = 3, .maxTime = 3, .meanTime = 3, .pauseSeconds = 0, .usrBreak = false},
     .captions = {Right, Right},
     .messages = {Instruction, "MINĄŁ CZAS TRENINGU"}},
    {.id = "KP, keypad plus skips the only task of level 1",
     .settings = noChange,
     // The level, drawn out without a result, scores 0 % and falls below
     // level 1: the training ends with nothing done.
     .patient = everyTask([](TrainingTest& p) { p.press(VK_ADD); }),
     .expected = {.closedAfter = 10, .total = 0, .correct = 0, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 100, .levelStop = 0, .score = 0,
                  .minTime = 60, .maxTime = 0, .meanTime = 0, .pauseSeconds = 0, .usrBreak = false},
     .messages = {Instruction, Ending}},
    {.id = "Esc during the first task",
     .settings = noChange,
     .patient = [](const Turn&) -> Attempt {
         return {.wait = 2, .act = [](TrainingTest& p) {
                     p.type("cie");
                     p.press(VK_ESCAPE);
                 }};
     },
     .expected = {.closedAfter = 9, .total = 0, .correct = 0, .incorrect = 0, .timeExp = 0, .corrections = 0,
                  .pauses = 0, .levelStart = 100, .levelStop = 0, .score = 0,
                  .minTime = 60, .maxTime = 0, .meanTime = 0, .pauseSeconds = 0, .usrBreak = true},
     .messages = {Instruction, Ending}},
};

class WholeTraining : public TrainingTest, public ::testing::WithParamInterface<Training> {};

TEST_P(WholeTraining, HandsOverItsResultsOnce) {
    const Training& t = GetParam();
    const Expected& e = t.expected;
    t.settings(settings());
    run(t.patient);

    ASSERT_EQ(handedOver().size(), 1u);
    const TRN_RESULTS& r = handedOver()[0];
    const TDateTime start = EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0);
    EXPECT_NEAR(r.date, start, 1e-9);
    EXPECT_NEAR(r.workTime * SecsPerDay, e.closedAfter, 1e-3);
    EXPECT_NEAR(r.pauseTime * SecsPerDay, e.pauseSeconds, 1e-3);
    EXPECT_EQ(r.hostValue1, 7);
    EXPECT_EQ(r.hostValue2, 9);
    EXPECT_EQ(r.levelStart, e.levelStart);
    EXPECT_EQ(r.levelStop, e.levelStop);
    EXPECT_EQ(r.correct, e.correct);
    EXPECT_EQ(r.incorrect, e.incorrect);
    EXPECT_EQ(r.total, e.total);
    EXPECT_EQ(r.timeExp, e.timeExp);
    EXPECT_EQ(r.pauses, e.pauses);
    EXPECT_EQ(r.soundRepeats, 0);
    EXPECT_EQ(r.corrections, e.corrections);
    EXPECT_NEAR(r.score, e.score, 1e-4);
    EXPECT_FLOAT_EQ(r.minTime, e.minTime);
    EXPECT_FLOAT_EQ(r.maxTime, e.maxTime);
    EXPECT_FLOAT_EQ(r.meanTime, e.meanTime);
    EXPECT_EQ(r.script, "");
    const std::string props = snapshot();
    EXPECT_EQ(r.props, AnsiString(props.c_str()));
    const double percent = e.total >= 3 ? 99.0 : 0.0;
    EXPECT_EQ(r.percent, percent);
    EXPECT_EQ(r.usrBreak, e.usrBreak);

    const std::string at = hms(9 * 3600 + e.closedAfter) + " > ";
    EXPECT_EQ(lastLogLine("Zamknięcie:"),
              at + "Zamknięcie: Ekranow=" + std::to_string(e.total) + ";CzasPracy=" + hms(e.closedAfter) +
                  ";Percent=" + (e.total >= 3 ? "99" : "0") + ";UsrBreak=" + (e.usrBreak ? "1" : "0") +
                  ";Props=" + logged(props) + "Script=;");
    EXPECT_EQ(lastLogLine("Ustawienia:"),
              at + "Ustawienia: LevelStart=" + std::to_string(e.levelStart) +
                  ";LevelStop=" + std::to_string(e.levelStop) + ";Correct=" + std::to_string(e.correct) +
                  ";Incorrect=" + std::to_string(e.incorrect) + ";Total=" + std::to_string(e.total) +
                  ";TimeExp=" + std::to_string(e.timeExp) + ";");

    EXPECT_EQ(captions, t.captions);
    EXPECT_EQ(messages, t.messages);
    if (!t.sounds.empty()) {
        EXPECT_EQ(sounds(), t.sounds);
    }
    if (e.timeExp > 0) {
        EXPECT_EQ(rundownTicks, 51);
        EXPECT_EQ(window->TimerOpoznienie->Interval, 200u);
    }

    // The record is cleared once the host has read it; the host's numbers,
    // the percent and the break flag stay.
    const TRN_RESULTS& after = window->scenario.trainingResults;
    EXPECT_EQ(after.levelStart, 100);
    EXPECT_EQ(after.total, 0);
    EXPECT_EQ(after.props, "");
    EXPECT_EQ(after.hostValue1, 7);
    EXPECT_EQ(after.percent, percent);
    EXPECT_EQ(window->controlBar, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Trainings, WholeTraining, ::testing::ValuesIn(Trainings),
                         [](const ::testing::TestParamInfo<Training>& row) {
                             std::string name;
                             for (const char* c = row.param.id; *c && *c != ','; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The level reached is written back into the panel, so the next training
// in the same window starts there, with a fresh bar, cells and intake.
TEST_F(TrainingTest, SecondTrainingStartsAtTheLevelReached) {
    run(waits({3, 4, 5, 6}));
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(settings().EPoziom->Text(), AnsiString("5"));
    captions.clear();

    run(waits({3}));
    ASSERT_EQ(handedOver().size(), 2u);
    const TRN_RESULTS& r = handedOver()[1];
    EXPECT_EQ(r.total, 1);
    EXPECT_EQ(r.correct, 1);
    EXPECT_EQ(r.levelStart, 5);
    EXPECT_EQ(r.levelStop, 5);
    EXPECT_EQ(r.percent, 0.0);
    EXPECT_NEAR(r.date, EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 45, 0), 1e-9);
    EXPECT_NEAR(r.workTime * SecsPerDay, 15, 1e-3);
    EXPECT_EQ(captions, std::vector<std::string>{Right});
    const std::string intake = "09:00:45 > Właściwości: Poziom=5;";
    EXPECT_EQ(lastLogLine("Właściwości:").substr(0, intake.size()), intake);
    EXPECT_EQ(lastLogLine("Ustawienia:"),
              "09:01:00 > Ustawienia: LevelStart=5;LevelStop=5;Correct=1;Incorrect=0;Total=1;TimeExp=0;");
}

// A host runs one training after another in the same window. Nothing of
// a training may stay behind: after the tenth, which fills Qt's caches,
// every training leaves the same widgets and the same live heap blocks
// (a sanitizer build counts no blocks; its leak check stands in).
TEST_F(TrainingTest, HundredTrainingsLeaveNothingBehind) {
    qsizetype widgets = 0;
    long blocks = 0;
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        // The therapist sets the start level again; the intake reads it.
        settings().EPoziom->Text = "1";
        handedOver().clear();
        ClearRecordedSounds();
        captions.clear();
        messages.clear();
        runModal(waits({3, 4, 5, 6}));
        ASSERT_EQ(handedOver().size(), 1u);
        ASSERT_EQ(handedOver()[0].total, 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i == 10) {
            widgets = QApplication::allWidgets().size();
            blocks = liveAllocations();
        } else if (i > 10) {
            ASSERT_EQ(QApplication::allWidgets().size(), widgets);
            if (allocationsCounted()) {
                ASSERT_EQ(liveAllocations(), blocks);
            }
        }
    }
}

}  // namespace
