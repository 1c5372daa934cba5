/*
 * Moves settings both ways between the form behind the global KolvarieDremataPanelForm and the
 * scenario's CThisProperties. At intake the numbers are read first, the check boxes then override
 * some of them, and the absolute level is worked out after both. In the other direction, level
 * counts go to the form as its limits, and the level reached goes into the edit of the active
 * level mode. Levels count from 1 on the form and from 0 in the properties, so each crossing adds
 * or takes off 1.
 */
#include "CSettingsPanelLink.h"

#include "CBaseScenario.h"
#include "CThisProperties.h"
#include "CThisScenario.h"
#include "Dialogs.h"
#include "Log.h"
#include "TKolvarieDremataPanelForm.h"

namespace {

bool ticked(const TCheckedButton* button) { return button->GetChecked(); }

AnsiString entry(const char* key, const AnsiString& value) { return key + value + ";"; }

}  // namespace

void CSettingsPanelLink::readProperties(CThisProperties& p, const int levelCounts[3]) {
    const TKolvarieDremataPanelForm* f = KolvarieDremataPanelForm;
    if (!f) return;
    // Every number lies within its up-down's 16-bit range, so neither the
    // arithmetic here nor any later on these settings can overflow.
    const auto number = &CBasePanelCont::numberInRange;
    // A failed number does not end the method: the lines below the block still run, on whatever
    // values p holds by then.
    try {
        p.level = number(f->EPoziom, f->UDPoziom) - 1;
        p.trainingTime = number(f->ECzasTreningu, f->UDCzasTreningu);
        // Scaled by 60 on the way in, unlike trainingTime: 2 in the edit is stored as 120.
        p.reactionTime = number(f->ECzasReakcji, f->UDCzasReakcji) * 60;
        p.corrections = number(f->ELiczbaPoprawek, f->UDLiczbaPoprawek);
        if (f->EMinLiczbaZadan) p.minTasks = number(f->EMinLiczbaZadan, f->UDMinLiczbaZadan);
        p.lowerThreshold = number(f->EPoziomNizszy, f->UDPoziomNizszy);
        p.upperThreshold = number(f->EPoziomWyzszy, f->UDPoziomWyzszy);
        p.missingPercent = number(f->EBrakujaceLitery, f->UDBrakujaceLitery);
        p.materialLevel = number(f->EPoziomMaterial, f->UDPoziomMaterial) - 1;
    } catch (const EConvertError&) {
        ShowMessage(AnsiString("Błąd.\n") + CThisScenario::ModuleName + ":CThisScenario:propertiesFromForm.");
    }
    // Has to follow the block above, which fills in the edit's number even when the box is off.
    if (!ticked(f->CkCzasReakcji)) p.reactionTime = CBaseProperties::NoLimit;
    if (!ticked(f->CkCzasTreningu)) p.trainingTime = CBaseProperties::NoLimit;
    if (!ticked(f->CkLiczbaPoprawek)) p.corrections = 0;
    p.materialMode = ticked(f->CkPoziomMaterial);
    if (ticked(f->RBZdania))
        p.category = 0;
    else if (ticked(f->RBPary))
        p.category = 1;
    // category and materialLevel are already set when p goes to absoluteLevel. With CkPoziom on
    // instead, the level is taken over directly: 4 in the edit gives level 3 and absoluteLevel 3.
    if (ticked(f->CkPoziomMaterial)) {
        if (ticked(f->RBZdania) || ticked(f->RBPary)) p.absoluteLevel = CThisScenario::absoluteLevel(levelCounts, p);
    } else if (ticked(f->CkPoziom)) {
        p.absoluteLevel = p.level;
    }
    p.keyboard = ticked(f->CkKlawiatura);
    p.touchScreen = ticked(f->CkEkran);
    p.panel = ticked(f->CkPanel);
    p.mouse = ticked(f->CkMysz);
    p.visualFeedback = ticked(f->CkInformacjaWzrokowa);
    p.auditoryFeedback = ticked(f->CkInformacjaSluchowa);
    p.analysis = ticked(f->RBAnaliza);
    p.detection = !p.analysis;
    // Counts of the boxes ticked for each kind of input.
    p.mouse = static_cast<std::uint8_t>(p.mouse + p.touchScreen);
    // Needs the plain flags set above: with CkKlawiatura and CkPanel both on, keyboard becomes 2,
    // with one of them 1. panel keeps its own flag.
    p.keyboard = static_cast<std::uint8_t>(p.keyboard + p.panel);
    p.levelChangeInfo = ticked(f->CkInformacjaZmianyPoziomu);
    p.infoBarMode = f->CBInfoPanel->ItemIndex;
    // The list index starts at 0 and tempo at 1, so the second item gives 2.
    p.tempo = f->CBSzybkosc->ItemIndex + 1;
    p.missingLetters = ticked(f->CkBrakujaceLitery);
    p.missingVowels = ticked(f->CkBrakujaceSamogloski);
    p.scrambledLetters = ticked(f->CkRozsypankaLiterowa);
    p.firstLetter = ticked(f->CkPierwszaLitera);
    p.lettersOnScreen = ticked(f->CkLiteryNaEkranie);
    p.smoothDelete = ticked(f->CkUsunBezCofniecia);

    writeLog(
        CThisScenario::ModuleName,
        "Właściwości: " + entry("Poziom=", IntToStr(p.level + 1)) +
            entry("PozMaterial=", IntToStr(p.materialLevel + 1)) + entry("PoziomAbs=", IntToStr(p.absoluteLevel + 1)) +
            entry("CzasTreningu=", IntToStr(p.trainingTime)) + entry("MaterialCw=", boolToDigitStr(p.materialMode)) +
            entry("Kategoria=", IntToStr(p.category)) + entry("Analiza=", boolToDigitStr(p.analysis)) +
            entry("BrakujaceLitery=", boolToDigitStr(p.missingLetters)) +
            entry("Samogloski=", boolToDigitStr(p.missingVowels)) +
            entry("Rozsypanka=", boolToDigitStr(p.scrambledLetters)) +
            entry("Litery=", boolToDigitStr(p.lettersOnScreen)) + entry("PierwszaLit=", boolToDigitStr(p.firstLetter)) +
            entry("PlynneKasowanie=", boolToDigitStr(p.smoothDelete)));
}

// The panel learns the counts after it has been built: each material's count
// so far at each of its level lines, the total at the end of each file.
void CSettingsPanelLink::levelCountRead(int index, int count) {
    TKolvarieDremataPanelForm* f = KolvarieDremataPanelForm;
    if (!f) return;
    // Only the whole-set up-down gets its limit here; the material one takes its count from
    // levelCounts when applyMaxLevel next runs in material mode.
    if (index == 0) f->UDPoziom->Max = count;
    f->setLevelCount(index, count);
}

// Raises none of the panel's events and leaves the remembered material
// levels alone: the therapist's choice per material stays what it was.
void CSettingsPanelLink::levelReached(const CThisProperties& p) {
    TKolvarieDremataPanelForm* f = KolvarieDremataPanelForm;
    if (!f) return;
    if (ticked(f->CkPoziom)) {
        f->EPoziom->Text = IntToStr(p.level + 1);
        f->UDPoziom->Position = p.level + 1;
    } else {
        f->EPoziomMaterial->Text = IntToStr(p.materialLevel + 1);
        f->UDPoziomMaterial->Position = p.materialLevel + 1;
    }
}
