// The rules that keep the settings consistent: the thresholds' gap, the
// input devices, the row boxes, the exclusive helps and the error marking.
#include "PanelFixture.h"

#include <functional>

namespace {

// Adds two readers that take a whole set of controls at once, so each rule is checked together
// with what it must leave alone.
class PanelRules : public PanelTest {
protected:
    // The order is lower, upper, band, and the expected lists below follow it.
    std::vector<std::string> thresholds() const {
        return {text(f.EPoziomNizszy), text(f.EPoziomWyzszy), text(f.EPoziomAktualny)};
    }
    std::vector<bool> devices() const {
        return {f.CkKlawiatura->Checked, f.CkPanel->Checked, f.CkMysz->Checked, f.CkEkran->Checked};
    }
};

// The thresholds stay at least 15 apart. Typing 70 above a lower of 60 leaves 10, so the lower
// moves to 70 - 15 = 55. The band lists what lies strictly between them: 55 + 1 to 70 - 1,
// "56-69".
TEST_F(PanelRules, TheThresholdTheUserChangesStaysAndPushesTheOtherAway) {
    const struct {
        const char* what;
        const char *lower, *upper;
        std::function<void()> act;
        std::vector<std::string> after;
    } cases[] = {
        {"upper typed into the gap", "60", "80", [&] { type(f.EPoziomWyzszy, "70"); }, {"55", "70", "56-69"}},
        {"upper typed at its minimum", "60", "80", [&] { type(f.EPoziomWyzszy, "15"); }, {"0", "15", "1-14"}},
        {"upper typed clear of the gap", "60", "80", [&] { type(f.EPoziomWyzszy, "90"); }, {"60", "90", "61-89"}},
        {"lower typed at the gap", "60", "80", [&] { type(f.EPoziomNizszy, "65"); }, {"65", "80", "66-79"}},
        {"lower typed into the gap", "60", "80", [&] { type(f.EPoziomNizszy, "70"); }, {"70", "85", "71-84"}},
        {"lower typed at its maximum", "60", "80", [&] { type(f.EPoziomNizszy, "85"); }, {"85", "100", "86-99"}},
        {"upper one down", "60", "80", [&] { f.UDPoziomWyzszy->Press(btPrev); }, {"60", "79", "61-78"}},
        {"upper one down into the gap", "60", "75", [&] { f.UDPoziomWyzszy->Press(btPrev); }, {"59", "74", "60-73"}},
        {"lower one up into the gap", "65", "80", [&] { f.UDPoziomNizszy->Press(btNext); }, {"66", "81", "67-80"}},
        {"lower one down", "60", "80", [&] { f.UDPoziomNizszy->Press(btPrev); }, {"59", "80", "60-79"}},
        // A press at the limit changes no number but still runs the rule.
        {"upper down at its minimum", "0", "15", [&] { f.UDPoziomWyzszy->Press(btPrev); }, {"0", "15", "1-14"}},
        {"lower up at its maximum", "85", "100", [&] { f.UDPoziomNizszy->Press(btNext); }, {"85", "100", "86-99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The form is shared by the cases, so each one sets both numbers first. The starting pairs
        // are already 15 or more apart, which leaves the action as the cause of any push.
        f.EPoziomNizszy->Text = c.lower;
        f.EPoziomWyzszy->Text = c.upper;
        c.act();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(thresholds(), c.after);
        leaveEdit();
    }
}

TEST_F(PanelRules, ARejectedThresholdRunsNoRule) {
    type(f.EPoziomNizszy, "90");
    // 90 exceeds the lower threshold's maximum of 85, so the user gets the range message and the
    // old 60 returns. Had the rule run, the band would read "61-79" instead of "60-80".
    EXPECT_EQ(messages(), std::vector<std::string>{outOfRange("90", 0, 85)});
    // The band still shows the thresholds as they were built.
    EXPECT_EQ(thresholds(), (std::vector<std::string>{"60", "80", "60-80"}));
    type(f.EPoziomWyzszy, "x");
    EXPECT_EQ(thresholds(), (std::vector<std::string>{"60", "80", "60-80"}));
}

TEST_F(PanelRules, OneInputDeviceStaysOn) {
    const struct {
        const char* what;
        std::vector<bool> before;  // klawiatura, panel, mysz, ekran
        // A pointer to member lets the table name a box without a form; f.*c.clicked picks it from
        // the current one.
        TCheckBox* CBasePanelCont::*clicked;
        std::vector<bool> after;
    } cases[] = {
        {"the last box on stays on", {false, false, true, false}, &CBasePanelCont::CkMysz, {false, false, true, false}},
        {"another box turns off",
         {true, false, true, false},
         &CBasePanelCont::CkKlawiatura,
         {false, false, true, false}},
        {"the touch screen alone", {false, false, false, true}, &CBasePanelCont::CkEkran, {false, false, false, true}},
        {"the panel alone", {false, true, false, false}, &CBasePanelCont::CkPanel, {false, true, false, false}},
        {"a box turns on", {false, false, true, false}, &CBasePanelCont::CkPanel, {false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TCheckBox* boxes[] = {f.CkKlawiatura, f.CkPanel, f.CkMysz, f.CkEkran};
        // Boxes are turned on before others are turned off. In the other order the last box on
        // could be switched off first, and the rule would turn it back on and spoil the start.
        for (int i = 0; i < 4; ++i)
            if (c.before[i]) boxes[i]->Checked = true;
        for (int i = 0; i < 4; ++i)
            if (!c.before[i]) boxes[i]->Checked = false;
        // Confirms that the rule did not interfere with the setup, since a wrong start would make
        // the result below meaningless.
        ASSERT_EQ(devices(), c.before);
        click(f.*c.clicked);
        EXPECT_EQ(devices(), c.after);
    }
}

TEST_F(PanelRules, WithNoDeviceOnAnotherSenderTurnsTheKeyboardOn) {
    for (TCheckBox* b : {f.CkKlawiatura, f.CkPanel, f.CkMysz, f.CkEkran}) {
        // Changing Checked fires OnClick, so the handler is taken off while the box is cleared;
        // otherwise the rule would never let all four be off.
        b->OnClick = nullptr;
        b->Checked = false;
        b->OnClick = Closure<CBasePanelCont>(&f, &CBasePanelCont::deviceBoxClick);
    }
    // The sender is none of the four boxes, so there is no clicked box to turn back on and the
    // keyboard is chosen.
    f.deviceBoxClick(f.CkPoziom);
    EXPECT_EQ(devices(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PanelRules, RowBoxesSwitchTheirEditAndUpDown) {
    click(f.CkCzasReakcji);
    EXPECT_TRUE(f.ECzasReakcji->Enabled());
    EXPECT_TRUE(f.UDCzasReakcji->Enabled());
    EXPECT_EQ(text(f.ECzasReakcji), "5");
    // Switching the row on or off changes neither text nor position; the 5 and the 3 stay apart.
    EXPECT_EQ(f.UDCzasReakcji->Position(), 3);
    click(f.CkCzasReakcji);
    EXPECT_FALSE(f.ECzasReakcji->Enabled());
    EXPECT_FALSE(f.UDCzasReakcji->Enabled());
    EXPECT_EQ(text(f.ECzasReakcji), "5");

    // Enabled from the start although the box is off; from the first click
    // on they follow it.
    click(f.CkBrakujaceLitery);
    EXPECT_TRUE(f.EBrakujaceLitery->Enabled());
    click(f.CkBrakujaceLitery);
    EXPECT_FALSE(f.EBrakujaceLitery->Enabled());
    EXPECT_FALSE(f.UDBrakujaceLitery->Enabled());
    EXPECT_EQ(text(f.EBrakujaceLitery), "30");
}

TEST_F(PanelRules, AtMostOneExclusiveHelp) {
    auto helps = [&] {
        return std::vector<bool>{f.CkLiteryNaEkranie->Checked, f.CkBrakujaceSamogloski->Checked,
                                 f.CkRozsypankaLiterowa->Checked, f.CkBrakujaceLitery->Checked};
    };
    // CkBrakujaceLitery is not one of the exclusive three. It is turned on first and has to stay
    // on through all the steps below.
    click(f.CkBrakujaceLitery);
    click(f.CkLiteryNaEkranie);
    EXPECT_EQ(helps(), (std::vector<bool>{true, false, false, true}));
    click(f.CkBrakujaceSamogloski);
    EXPECT_EQ(helps(), (std::vector<bool>{false, true, false, true}));
    // A second click turns the chosen help off and no other one steps in, so having none is
    // allowed.
    click(f.CkBrakujaceSamogloski);
    EXPECT_EQ(helps(), (std::vector<bool>{false, false, false, true}));
    // The handler is back on all three after each run.
    click(f.CkRozsypankaLiterowa);
    click(f.CkLiteryNaEkranie);
    EXPECT_EQ(helps(), (std::vector<bool>{true, false, false, true}));
    // The program's change runs the same rule.
    f.CkRozsypankaLiterowa->Checked = true;
    EXPECT_EQ(helps(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(PanelRules, ErrorMarkingIsEitherDetectionOrAnalysis) {
    click(f.RBAnaliza);
    EXPECT_EQ((std::vector<bool>{f.RBDetekcja->Checked, f.RBAnaliza->Checked}), (std::vector<bool>{false, true}));
    // Clicking back shows that the exclusion works in both directions and not only away from the
    // initial choice.
    click(f.RBDetekcja);
    EXPECT_EQ((std::vector<bool>{f.RBDetekcja->Checked, f.RBAnaliza->Checked}), (std::vector<bool>{true, false}));
}

}  // namespace
