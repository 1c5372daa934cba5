// The scenario meeting the real settings panel: the intake at the start of
// a training, the level counts while the material loads, the level written
// back after every draw, and the snapshot of the panel's controls.
#include "CSettingsPanelLink.h"
#include "Dialogs.h"
#include "PARAM.h"
#include "ScenarioFixture.h"
#include "SettingsRecord.h"
#include "TKolvarieDremataPanelForm.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {

// Levels of one item each, "POZIOM 1" to "POZIOM n".
std::string levelsText(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "POZIOM " + std::to_string(i) + "\nkot pies\n";
    return text;
}

// What the panel as built hands a training: the record's defaults, except
// where the panel's controls start otherwise.
CThisProperties intakeOfThePanelAsBuilt() {
    CThisProperties p;
    p.reactionTime = CBaseProperties::NoLimit;  // its box starts unticked
    p.mouse = 1;
    p.visualFeedback = true;
    p.auditoryFeedback = false;
    p.tempo = 2;
    return p;
}

class PanelLinkTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        newPanel();
    }
    void TearDown() override {
        KolvarieDremataPanelForm = nullptr;
        form.reset();
        ScenarioTest::TearDown();
    }
    // A panel as the module's initialisation builds it, for a new training.
    void newPanel() {
        KolvarieDremataPanelForm = nullptr;
        form.reset();
        application = std::make_unique<TComponent>(nullptr);
        form = std::make_unique<TKolvarieDremataPanelForm>(application.get());
        KolvarieDremataPanelForm = form.get();
    }
    // The scenario with its link, the material loaded: 7 sentence levels and
    // 5 pairs levels.
    CThisScenario& linked(int sentences = 7, int pairs = 5) {
        CThisScenario& s = open(material(levelsText(sentences), levelsText(pairs)));
        s.settingsLink = &link;
        EXPECT_TRUE(s.loadResources());
        return s;
    }
    std::string intakeLine() {
        const std::string log = todaysLog();
        const std::size_t at = log.rfind("Właściwości: ");
        if (at == std::string::npos) return "";
        return log.substr(at, log.find("\r\n", at) - at);
    }

    CSettingsPanelLink link;
    std::unique_ptr<TComponent> application;
    std::unique_ptr<TKolvarieDremataPanelForm> form;
    DialogResponder dialogs;
};

TEST_F(PanelLinkTest, IntakeOfThePanelAsBuilt) {
    CThisScenario& s = linked();
    s.propertiesFromForm();
    // The level edit still reads 0 after the load: the first level.
    EXPECT_EQ(fieldsOf(s.properties), fieldsOf(intakeOfThePanelAsBuilt()));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(intakeLine(),
              "Właściwości: Poziom=1;PozMaterial=1;PoziomAbs=1;CzasTreningu=30;MaterialCw=0;Kategoria=0;Analiza=0;"
              "BrakujaceLitery=0;Samogloski=0;Rozsypanka=0;Litery=0;PierwszaLit=0;PlynneKasowanie=0;");
}

TEST_F(PanelLinkTest, IntakeConversions) {
    const struct {
        const char* what;
        std::function<void(TKolvarieDremataPanelForm&)> set;
        std::function<void(CThisProperties&)> differs;  // from the intake of the panel as built
        const char* logged;  // the entries of the log line that differ from the panel as built
    } cases[] = {
        {"reaction time in seconds",
         [](auto& f) {
             f.CkCzasReakcji->Checked = true;
             f.ECzasReakcji->Text = "3";
         },
         [](auto& p) { p.reactionTime = 180; }, nullptr},
        {"no reaction time whatever the text", [](auto& f) { f.ECzasReakcji->Text = "3"; }, [](auto&) {}, nullptr},
        {"no training time, no corrections",
         [](auto& f) {
             f.CkCzasTreningu->Checked = false;
             f.CkLiczbaPoprawek->Checked = false;
         },
         [](auto& p) {
             p.trainingTime = CBaseProperties::NoLimit;
             p.corrections = 0;
         },
         "CzasTreningu=1380;"},
        {"numbers as typed",
         [](auto& f) {
             f.ECzasTreningu->Text = "45";
             f.ELiczbaPoprawek->Text = "3";
             f.EPoziomNizszy->Text = "40";
             f.EPoziomWyzszy->Text = "70";
             f.EBrakujaceLitery->Text = "55";
         },
         [](auto& p) {
             p.trainingTime = 45;
             p.corrections = 3;
             p.lowerThreshold = 40;
             p.upperThreshold = 70;
             p.missingPercent = 55;
         },
         "CzasTreningu=45;"},
        {"level mode", [](auto& f) { f.EPoziom->Text = "4"; },
         [](auto& p) {
             p.level = 3;
             p.absoluteLevel = 3;
         },
         "Poziom=4;PozMaterial=1;PoziomAbs=4;"},
        {"the pairs material counts after the sentences",
         [](auto& f) {
             f.CkPoziomMaterial->Checked = true;
             f.RBPary->Checked = true;
             f.EPoziomMaterial->Text = "2";
         },
         [](auto& p) {
             p.materialMode = true;
             p.category = 1;
             p.materialLevel = 1;
             p.absoluteLevel = 8;
         },
         "PozMaterial=2;PoziomAbs=9;CzasTreningu=30;MaterialCw=1;Kategoria=1;"},
        {"the sentence material",
         [](auto& f) {
             f.CkPoziomMaterial->Checked = true;
             f.EPoziomMaterial->Text = "3";
         },
         [](auto& p) {
             p.materialMode = true;
             p.materialLevel = 2;
             p.absoluteLevel = 2;
         },
         "PozMaterial=3;PoziomAbs=3;CzasTreningu=30;MaterialCw=1;"},
        {"keyboard and panel", [](auto& f) { f.CkPanel->Checked = true; },
         [](auto& p) {
             p.keyboard = 2;
             p.panel = 1;
         },
         nullptr},
        {"the panel alone",
         [](auto& f) {
             f.CkPanel->Checked = true;
             f.CkKlawiatura->Checked = false;
         },
         [](auto& p) { p.panel = 1; }, nullptr},
        {"mouse and touch screen", [](auto& f) { f.CkEkran->Checked = true; },
         [](auto& p) {
             p.mouse = 2;
             p.touchScreen = 1;
         },
         nullptr},
        {"no mouse", [](auto& f) { f.CkMysz->Checked = false; }, [](auto& p) { p.mouse = 0; }, nullptr},
        {"feedback, analysis and combo boxes",
         [](auto& f) {
             f.CkInformacjaWzrokowa->Checked = false;
             f.CkInformacjaSluchowa->Checked = true;
             f.CkInformacjaZmianyPoziomu->Checked = true;
             f.RBAnaliza->Checked = true;
             f.CBInfoPanel->ItemIndex = 2;
             f.CBSzybkosc->ItemIndex = 0;
         },
         [](auto& p) {
             p.visualFeedback = false;
             p.auditoryFeedback = true;
             p.levelChangeInfo = true;
             p.analysis = true;
             p.detection = false;
             p.infoBarMode = 2;
             p.tempo = 1;
         },
         "Kategoria=0;Analiza=1;"},
        {"helps and options",
         [](auto& f) {
             f.CkBrakujaceLitery->Checked = true;
             f.CkRozsypankaLiterowa->Checked = true;
             f.CkPierwszaLitera->Checked = true;
             f.CkUsunBezCofniecia->Checked = true;
         },
         [](auto& p) { p.missingLetters = p.scrambledLetters = p.firstLetter = p.smoothDelete = true; },
         "BrakujaceLitery=1;Samogloski=0;Rozsypanka=1;Litery=0;PierwszaLit=1;PlynneKasowanie=1;"},
        {"letters on screen", [](auto& f) { f.CkLiteryNaEkranie->Checked = true; },
         [](auto& p) { p.lettersOnScreen = true; }, "Litery=1;"},
    };
    CThisScenario& s = linked();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newPanel();
        link.levelCountRead(1, 7);
        link.levelCountRead(2, 5);
        link.levelCountRead(0, 12);
        c.set(*form);
        s.properties = CThisProperties();
        s.propertiesFromForm();
        CThisProperties expected = intakeOfThePanelAsBuilt();
        c.differs(expected);
        EXPECT_EQ(fieldsOf(s.properties), fieldsOf(expected));
        if (c.logged) {
            EXPECT_NE(intakeLine().find(c.logged), std::string::npos) << intakeLine();
        }
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// The conversions before a failure stand, those after it keep what they
// held, and the rest of the intake runs.
TEST_F(PanelLinkTest, AFailedConversionEndsTheGuardedBlockOnly) {
    CThisScenario& s = linked();
    form->EPoziom->Text = "3";
    form->ECzasTreningu->Text = "45";
    form->CkCzasReakcji->Checked = true;
    form->ECzasReakcji->Text = "x";
    form->ELiczbaPoprawek->Text = "1";
    form->EPoziomNizszy->Text = "50";
    form->EPoziomWyzszy->Text = "70";
    form->EBrakujaceLitery->Text = "40";
    form->CkInformacjaSluchowa->Checked = true;
    s.propertiesFromForm();
    CThisProperties expected = intakeOfThePanelAsBuilt();
    expected.level = expected.absoluteLevel = 2;
    expected.trainingTime = 45;
    // From the reaction time on, the record keeps what it held.
    expected.reactionTime = CThisProperties().reactionTime;
    expected.auditoryFeedback = true;
    const CThisProperties& p = s.properties;
    EXPECT_EQ(fieldsOf(p), fieldsOf(expected));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Błąd.\nzol_KolvarieDremata:CThisScenario:propertiesFromForm.");
    EXPECT_EQ(dialogs.shown[0].kind, mtCustom);
    EXPECT_TRUE(dialogs.shown[0].buttons == TMsgDlgButtons() << mbOK);
    EXPECT_NE(intakeLine().find("Poziom=3;PozMaterial=1;PoziomAbs=3;CzasTreningu=45;"), std::string::npos);

    // At the next training the fields after the failure keep the values the
    // training before gave them.
    form->ECzasReakcji->Text = "2";
    s.propertiesFromForm();
    form->ECzasTreningu->Text = "";
    form->ELiczbaPoprawek->Text = "3";
    s.propertiesFromForm();
    EXPECT_EQ(p.trainingTime, 45);
    EXPECT_EQ(p.reactionTime, 120);
    EXPECT_EQ(p.corrections, 1);
    EXPECT_EQ(p.lowerThreshold, 50);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// Every numeric edit the intake reads, with the range its up-down gives
// once 7 sentence and 5 pairs levels have loaded, and the number the
// record's field holds.
struct IntakeEdit {
    const char* name;
    TEdit* TKolvarieDremataPanelForm::*edit;
    int lo, hi;
    bool materialMode;
    int (*number)(const CThisProperties&);
};
const IntakeEdit IntakeEdits[] = {
    {"EPoziom", &TKolvarieDremataPanelForm::EPoziom, 1, 12, false, [](auto& p) { return p.level + 1; }},
    {"ECzasTreningu", &TKolvarieDremataPanelForm::ECzasTreningu, 5, 60, false, [](auto& p) { return p.trainingTime; }},
    {"ECzasReakcji", &TKolvarieDremataPanelForm::ECzasReakcji, 1, 5, false,
     [](auto& p) { return p.reactionTime / 60; }},
    {"ELiczbaPoprawek", &TKolvarieDremataPanelForm::ELiczbaPoprawek, 1, 3, false,
     [](auto& p) { return p.corrections; }},
    {"EPoziomNizszy", &TKolvarieDremataPanelForm::EPoziomNizszy, 0, 85, false,
     [](auto& p) { return p.lowerThreshold; }},
    {"EPoziomWyzszy", &TKolvarieDremataPanelForm::EPoziomWyzszy, 15, 100, false,
     [](auto& p) { return p.upperThreshold; }},
    {"EBrakujaceLitery", &TKolvarieDremataPanelForm::EBrakujaceLitery, 10, 100, false,
     [](auto& p) { return p.missingPercent; }},
    {"EPoziomMaterial", &TKolvarieDremataPanelForm::EPoziomMaterial, 1, 5, true,
     [](auto& p) { return p.materialLevel + 1; }},
};

// A host dialog closed with Enter, or settings the host restores, run no
// edit check, so any text can reach a training. A number, however long, is
// taken at the nearer end of its edit's range, as the up-down would show
// it; the training then draws its first task, and nothing overflows on the
// way (the sanitizer build stops at any overflow).
TEST_F(PanelLinkTest, NumbersThatPassedNoCheck) {
    CThisScenario& s = linked();
    const struct {
        std::string text;
        bool high;  // the range's upper end, else its lower end
    } numbers[] = {
        {"-1", false},
        {"0", false},
        {"-2147483648", false},
        {"-99999999999999999999", false},
        {"2147483648", true},
        {"9223372036854775808", true},
        {std::string(10000, '9'), true},
        {"+99999", true},
    };
    for (const IntakeEdit& e : IntakeEdits) {
        for (const auto& n : numbers) {
            SCOPED_TRACE(std::string(e.name) + " = " + n.text.substr(0, 24));
            newPanel();
            link.levelCountRead(1, 7);
            link.levelCountRead(2, 5);
            link.levelCountRead(0, 12);
            form->CkCzasReakcji->Checked = true;
            // The last sentence level: the first draw evaluates the level,
            // which runs the threshold arithmetic.
            form->EPoziom->Text = "7";
            if (e.materialMode) {
                form->CkPoziomMaterial->Checked = true;
                form->RBPary->Checked = true;
            }
            (form.get()->*e.edit)->Text = n.text.c_str();
            s.propertiesFromForm();
            const int expected = n.high ? e.hi : e.lo;
            EXPECT_EQ(e.number(s.properties), expected);
            EXPECT_TRUE(dialogs.shown.empty());
            if (e.materialMode) {
                EXPECT_EQ(s.properties.absoluteLevel, 7 + expected - 1);
                EXPECT_NE(intakeLine().find("PozMaterial=" + std::to_string(expected) +
                                            ";PoziomAbs=" + std::to_string(7 + expected) + ";"),
                          std::string::npos)
                    << intakeLine();
            }
            s.beginTraining();
            EXPECT_TRUE(s.nextTask());
        }
    }
}

// A text that is no number gives the intake's one box, for every edit, the
// material level too; that field and those read after it keep what the
// training before gave them, and the training runs on them.
TEST_F(PanelLinkTest, TextsThatAreNoNumber) {
    CThisScenario& s = linked();
    const std::string texts[] = {"", "  ", "abc", "żółć", "1a", "1 2", "- 1", "--1", "+"};
    for (const IntakeEdit& e : IntakeEdits) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(e.name) + " = '" + text + "'");
            newPanel();
            link.levelCountRead(1, 7);
            link.levelCountRead(2, 5);
            link.levelCountRead(0, 12);
            form->CkCzasReakcji->Checked = true;
            if (e.materialMode) {
                form->CkPoziomMaterial->Checked = true;
                form->RBPary->Checked = true;
            }
            // The upper end: no field's default.
            TEdit* edit = form.get()->*e.edit;
            edit->Text = IntToStr(e.hi);
            s.propertiesFromForm();
            const CThisProperties before = s.properties;
            ASSERT_EQ(e.number(before), e.hi);
            dialogs.shown.clear();
            edit->Text = text.c_str();
            EXPECT_NO_THROW(s.propertiesFromForm());
            EXPECT_EQ(fieldsOf(s.properties), fieldsOf(before));
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, "Błąd.\nzol_KolvarieDremata:CThisScenario:propertiesFromForm.");
            s.beginTraining();
            EXPECT_TRUE(s.nextTask());
        }
    }
}

TEST_F(PanelLinkTest, TheLoadHandsTheLevelCountsToThePanel) {
    EXPECT_EQ(form->UDPoziom->Max(), 0);
    linked(7, 5);
    EXPECT_EQ((std::vector<int>{form->levelCounts[0], form->levelCounts[1], form->levelCounts[2]}),
              (std::vector<int>{12, 7, 5}));
    EXPECT_EQ(form->UDPoziom->Max(), 12);
    // The level edit keeps what the construction gave it.
    EXPECT_EQ(form->EPoziom->GetText(), "0");
    EXPECT_EQ(form->UDPoziom->Position(), 0);

    // After the sentence material alone the totals count its levels only.
    newPanel();
    CThisScenario& s = open(ArchiveWriter().add(CThisScenario::SentenceMaterial, levelsText(4)));
    s.settingsLink = &link;
    EXPECT_FALSE(s.loadResources());
    EXPECT_EQ((std::vector<int>{form->levelCounts[0], form->levelCounts[1], form->levelCounts[2]}),
              (std::vector<int>{4, 4, 0}));
    EXPECT_EQ(form->UDPoziom->Max(), 4);
}

TEST_F(PanelLinkTest, EveryDrawWritesTheLevelBack) {
    CThisScenario& s = linked(7, 5);
    form->EPoziom->Text = "3";
    s.propertiesFromForm();
    s.beginTraining();
    ASSERT_TRUE(s.nextTask());
    EXPECT_EQ(form->EPoziom->GetText(), "3");
    EXPECT_EQ(form->UDPoziom->Position(), 3);
    // One item per level: the next draw evaluates the level, and with no
    // results it goes down.
    ASSERT_TRUE(s.nextTask());
    EXPECT_EQ(s.properties.level, 1);
    EXPECT_EQ(form->EPoziom->GetText(), "2");
    EXPECT_EQ(form->UDPoziom->Position(), 2);
    EXPECT_EQ(form->EPoziomMaterial->GetText(), "1");

    newPanel();
    link.levelCountRead(1, 7);
    link.levelCountRead(2, 5);
    link.levelCountRead(0, 12);
    form->CkPoziomMaterial->Checked = true;
    form->RBPary->Checked = true;
    form->EPoziomMaterial->Text = "4";
    s.propertiesFromForm();
    s.beginTraining();
    ASSERT_TRUE(s.nextTask());
    EXPECT_EQ(form->EPoziomMaterial->GetText(), "4");
    EXPECT_EQ(form->UDPoziomMaterial->Position(), 4);
    ASSERT_TRUE(s.nextTask());
    EXPECT_EQ(form->EPoziomMaterial->GetText(), "3");
    EXPECT_EQ(form->UDPoziomMaterial->Position(), 3);
    // The whole-set controls and the remembered material levels stay.
    EXPECT_EQ(form->EPoziom->GetText(), "0");
    EXPECT_EQ(form->EPP->GetText(), "1");
    EXPECT_EQ(form->EZP->GetText(), "1");
}

TEST_F(PanelLinkTest, WithoutAFormTheLinkDoesNothing) {
    KolvarieDremataPanelForm = nullptr;
    CThisScenario& s = linked();
    s.properties.level = 4;
    s.propertiesFromForm();
    EXPECT_EQ(s.properties.level, 4);
    EXPECT_EQ(s.properties.trainingTime, 30);
    s.beginTraining();
    EXPECT_TRUE(s.nextTask());
    EXPECT_EQ(form->levelCounts[0], 0);
    EXPECT_EQ(intakeLine(), "");
}

// The "Props" text of the panel as built goes with the results: every listed
// control by its prefixed name, sorted by bytes, "; " after each pair.
TEST_F(PanelLinkTest, SnapshotOfThePanelAsBuilt) {
    CThisScenario& s = linked(7, 5);
    s.settingsPanel = form->Panel_KolvarieDremata;
    s.closeTraining();
    const char* const pairs[] = {
        "CBInfoPanel=poziom",
        "CBSzybkosc=normalne",
        "CkBrakujaceLitery=0",
        "CkBrakujaceSamogloski=0",
        "CkCzasReakcji=0",
        "CkCzasTreningu=1",
        "CkEkran=0",
        "CkInformacjaSluchowa=0",
        "CkInformacjaWzrokowa=1",
        "CkInformacjaZmianyPoziomu=0",
        "CkKlawiatura=1",
        "CkLiczbaPoprawek=1",
        "CkLiteryNaEkranie=0",
        "CkMysz=1",
        "CkPanel=0",
        "CkPierwszaLitera=0",
        "CkPoziom=1",
        "CkPoziomMaterial=0",
        "CkRozsypankaLiterowa=0",
        "CkUsunBezCofniecia=0",
        "EBrakujaceLitery=30",
        "ECzasReakcji=5",
        "ECzasTreningu=30",
        "ELiczbaPoprawek=2",
        "EPC=1",
        "EPP=1",
        "EPR=1",
        "EPW=1",
        "EPoziom=0",
        "EPoziomAktualny=60-80",
        "EPoziomMaterial=1",
        "EPoziomNizszy=60",
        "EPoziomWyzszy=80",
        "EZC=1",
        "EZP=1",
        "EZR=1",
        "EZW=1",
        "RBAnaliza=0",
        "RBDetekcja=1",
        "RBPary=0",
        "RBZdania=1",
        "UDBrakujaceLitery=30",
        "UDCzasReakcji=3",
        "UDCzasTreningu=30",
        "UDLiczbaPoprawek=2",
        "UDPoziom=0",
        "UDPoziomMaterial=1",
        "UDPoziomNizszy=60",
        "UDPoziomWyzszy=80",
    };
    std::string expected;
    for (const char* p : pairs) expected += std::string("KolvarieDremata") + p + "; ";
    EXPECT_EQ(s.trainingResults.props.c_str(), expected);
}

}  // namespace
