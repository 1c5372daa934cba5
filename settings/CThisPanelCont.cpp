/*
 * Builds the module's groups on a settings panel and keeps two exclusive level modes in step: one
 * level over the whole set, or one per material. buildPanel creates the controls in a fixed order,
 * then settles the starting mode. After that the click handlers of the mode boxes and the material
 * buttons run applyMaxLevel, which limits the active level by levelCounts, and
 * restoreMaterialLevel, which brings back the chosen material's level from a hidden edit. The
 * module's two numeric edits share moduleSavedText between focus entry and exit.
 */
#include "CThisPanelCont.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr TColor PanelColor = 0xD9A98C;

// The range goes in before the position because an up-down confines its position to Min and Max.
void setRange(TUpDown* upDown, int min, int max, int position) {
    upDown->Min = min;
    upDown->Max = max;
    upDown->Position = position;
    upDown->Increment = 1;
}

}  // namespace

CThisPanelCont::CThisPanelCont(TComponent* AOwner)
    : CBasePanelCont(AOwner, /*AHasReplayRow=*/false, /*AHasMinTasksRow=*/false, /*AShowCkPoziom=*/true,
                     /*AShowCkCzasTreningu=*/false, /*AShowCkCzasReakcji=*/true, /*AShowCkLiczbaPoprawek=*/false,
                     /*AShowCkLiczbaPowtPrez=*/true) {}

void CThisPanelCont::buildPanel(TPanel* panel, TComponent* owner, TForm* dialogForm, bool keepColor,
                                TColor groupColor) {
    if (!keepColor) panel->Color = PanelColor;
    panel->BevelOuter = bvNone;
    // Every control inherits this font.
    panel->Font->Name = "Arial";
    panel->Font->Size = 10;

    // The creation order fixes the tab order and the numbers the naming
    // pass gives unnamed controls.
    createBasicGroup(panel, owner, groupColor);
    createMaterialGroup(panel, owner, groupColor);
    createHelpsGroup(panel, owner, groupColor);
    createHintsGroup(panel, owner, groupColor);
    createTaskOptionsGroup(panel, owner, groupColor);
    createThresholdsGroup(panel, owner, groupColor);
    createFeedbackGroup(panel, owner, groupColor);
    createErrorInfoGroup(panel, owner, groupColor);
    createDevicesGroup(panel, owner, groupColor);

    // Runs after the groups exist and before the dialog buttons are made, so the pass does not
    // meet those buttons.
    prefixControlNames(panel, "KolvarieDremata");
    createDialogButtons(panel, dialogForm);
    dialogForm->Width = 650;
    dialogForm->Height = 420;

    // CkPoziomMaterial was made on: turning it off runs its handler and
    // settles the whole-set mode. The level counts are still 0 here, so the
    // level edit drops to 0 until the material has loaded and a task has
    // written the level back.
    CkPoziom->Checked = true;
    CkPoziomMaterial->Checked = false;
    // Called directly because giving a box the value it already holds raises no click, so the
    // assignments above may not have run the handlers.
    applyMaxLevel();
    restoreMaterialLevel();
    levelModeClick(owner);
}

// Hides the base method of the same name, which takes two more arguments; the qualified call is
// what reaches it.
void CThisPanelCont::createBasicGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    CBasePanelCont::createBasicGroup(panel, owner, groupColor, -1, -1);
    CkPoziom->OnClick = Closure(this, &CThisPanelCont::levelModeClick);
    // Shown apart from its up-down, which stays at 3.
    ECzasReakcji->Text = "5";
    // The 100 is provisional: at the end of buildPanel applyMaxLevel puts the level count in its
    // place.
    setRange(UDPoziom, 1, 100, 1);
    setRange(UDCzasTreningu, 5, 60, 30);
    if (UDMinLiczbaZadan) setRange(UDMinLiczbaZadan, 1, 100, 1);
}

void CThisPanelCont::createMaterialGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 185, H = 140;
    // Integer division gives a grid of 13 by 5, so the two buttons stand at tops 35 and 55 and the
    // check box at 95.
    const int col = W / 14, row = H / 25;
    PMaterial = createGroup(panel, owner, groupColor, 225, 15, W, H, "Materiał ćwiczeniowy", ShapeMaterial, LMaterial);
    RBZdania = createCheckedButton<TRadioButton>(PMaterial, owner, groupColor, "RBZdania", "kolvarie w zdaniu", col,
                                                 7 * row, 6 * W / 7, true);
    // Attached after the button has its first state: levelModeClick uses CkPoziomMaterial and
    // EPoziomMaterial, which are still null here.
    RBZdania->OnClick = Closure(this, &CThisPanelCont::levelModeClick);
    RBPary = createCheckedButton<TRadioButton>(PMaterial, owner, groupColor, "RBPary", "kolvarie - pary", col, 11 * row,
                                               6 * W / 7, false);
    RBPary->OnClick = Closure(this, &CThisPanelCont::levelModeClick);

    TEdit** stores[] = {&EPP, &EPR, &EPC, &EPW, &EZP, &EZR, &EZC, &EZW};
    const char* const storeNames[] = {"EPP", "EPR", "EPC", "EPW", "EZP", "EZR", "EZC", "EZW"};
    // The two arrays run in parallel, so an entry added to one needs its partner in the other and
    // a higher bound here. The tops come out as 5, 15 and so on to 75.
    for (int k = 0; k < 8; ++k) {
        TEdit* store = createEdit(PMaterial, owner, storeNames[k], "1", 160, 25, true);
        store->Top = 5 + 2 * k * row;
        store->Enabled = true;
        store->Visible = false;
        *stores[k] = store;
    }

    CkPoziomMaterial = createCheckedButton<TCheckBox>(PMaterial, owner, groupColor, "CkPoziomMaterial",
                                                      "Poziom trudności", col, 19 * row, 4 * W / 6, true);
    CkPoziomMaterial->OnClick = Closure(this, &CThisPanelCont::CkPoziomMaterialClick);
    EPoziomMaterial = createEdit(PMaterial, owner, "EPoziomMaterial", "1",
                                 CkPoziomMaterial->Left + CkPoziomMaterial->Width + 1, 25, false);
    EPoziomMaterial->Top = CkPoziomMaterial->Top - 2;
    EPoziomMaterial->OnEnter = Closure(this, &CThisPanelCont::EPoziomMaterialEnter);
    EPoziomMaterial->OnExit = Closure(this, &CThisPanelCont::EPoziomMaterialExit);
    UDPoziomMaterial = createUpDown(PMaterial, owner, "UDPoziomMaterial", 1, 100, 1, 1,
                                    EPoziomMaterial->Left + EPoziomMaterial->Width);
    UDPoziomMaterial->Top = EPoziomMaterial->Top;
    UDPoziomMaterial->Enabled = false;
    UDPoziomMaterial->Associate = EPoziomMaterial;
    UDPoziomMaterial->OnClick = Closure(this, &CThisPanelCont::UDPoziomMaterialClick);
    UDPoziomMaterial->OnMouseDown = Closure(this, &CThisPanelCont::UDPoziomMaterialMouseDown);
}

void CThisPanelCont::createHelpsGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 200, H = 140;
    // col is 16 and row 6, which puts the four boxes at tops 24, 48, 72 and 96. The group's own
    // top is measured up from the panel's lower edge, so the panel needs its final height by now:
    // 385 gives 230.
    const int col = W / 12, row = H / 21;
    PPomoce = createGroup(panel, owner, groupColor, 15, panel->Height - 155, W, H, "Pomoce", ShapePomoce, LPomoce);
    CkBrakujaceLitery = createCheckedButton<TCheckBox>(PPomoce, owner, groupColor, "CkBrakujaceLitery",
                                                       "brakujące litery", col, 4 * row, 4 * W / 5, false);
    CkBrakujaceLitery->OnClick = Closure(this, &CThisPanelCont::CkBrakujaceLiteryClick);
    UDBrakujaceLitery = createUpDown(PPomoce, owner, "UDBrakujaceLitery", 10, 100, 30, 5, W - 17 - 20);
    centreOn(UDBrakujaceLitery, CkBrakujaceLitery);
    EBrakujaceLitery = createEdit(PPomoce, owner, "EBrakujaceLitery", "30", W - 25 - 17 - 20, 25, false);
    centreOn(EBrakujaceLitery, CkBrakujaceLitery);
    EBrakujaceLitery->OnEnter = Closure(this, &CThisPanelCont::EBrakujaceLiteryEnter);
    EBrakujaceLitery->OnExit = Closure(this, &CThisPanelCont::EBrakujaceLiteryExit);
    UDBrakujaceLitery->Associate = EBrakujaceLitery;
    LProcentBrakujaceLitery = createLabel(PPomoce, owner, "%", UDBrakujaceLitery->Left + UDBrakujaceLitery->Width + 2,
                                          CkBrakujaceLitery->Top);
    LProcentBrakujaceLitery->Width = 12;
    LProcentBrakujaceLitery->Transparent = true;

    // At most one of these three is on; their tab order comes first in the
    // group.
    auto exclusive = [&](const char* name, const char* caption, int top, int tabOrder) {
        TCheckBox* box =
            createCheckedButton<TCheckBox>(PPomoce, owner, groupColor, name, caption, col, top, 4 * W / 5, false);
        box->TabOrder = tabOrder;
        box->OnClick = Closure(this, &CThisPanelCont::exclusiveHelpClick);
        return box;
    };
    CkLiteryNaEkranie = exclusive("CkLiteryNaEkranie", "litery na ekranie", 8 * row, 0);
    CkBrakujaceSamogloski = exclusive("CkBrakujaceSamogloski", "brakujące samogłoski", 12 * row, 1);
    CkRozsypankaLiterowa = exclusive("CkRozsypankaLiterowa", "rozsypanka literowa", 16 * row, 2);
}

void CThisPanelCont::createHintsGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 185, H = 60;
    // Shares the material group's column, 225 to 410, and starts 23 below that group's lower edge
    // at 155.
    PPodpowiedzi = createGroup(panel, owner, groupColor, 225, 178, W, H, "Podpowiedzi", ShapePodpowiedzi, LPodpowiedzi);
    CkPierwszaLitera = createCheckedButton<TCheckBox>(PPodpowiedzi, owner, groupColor, "CkPierwszaLitera",
                                                      "pierwsza litera", 15, 28, 4 * W / 5, false);
}

void CThisPanelCont::createTaskOptionsGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 175, H = 60;
    POpcjeZadania =
        createGroup(panel, owner, groupColor, 420, 178, W, H, "Opcje zadania", ShapeOpcjeZadania, LOpcjeZadania);
    CkUsunBezCofniecia = createCheckedButton<TCheckBox>(POpcjeZadania, owner, groupColor, "CkUsunBezCofniecia",
                                                        "płynne kasowanie", W / 12, 28, W - 2 * (W / 12), false);
}

void CThisPanelCont::setLevelCount(int index, int count) {
    if (index >= 0 && index < 3) levelCounts[index] = count;
}

// ---- Level modes ----------------------------------------------------------------

int CThisPanelCont::maxLevel() const {
    // With counts of 40, 25 and 15 the whole-set mode gives 40, the material mode 25 for sentences
    // and 15 for pairs. In material mode with neither button on the result is 0.
    if (CkPoziom->GetChecked()) return levelCounts[0];
    if (CkPoziomMaterial->GetChecked()) {
        if (RBZdania->GetChecked()) return levelCounts[1];
        if (RBPary->GetChecked()) return levelCounts[2];
    }
    return 0;
}

void CThisPanelCont::applyMaxLevel() {
    const int m = maxLevel();
    TEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
    if (CkPoziom->GetChecked()) {
        edit = EPoziom;
        upDown = UDPoziom;
    } else if (CkPoziomMaterial->GetChecked()) {
        edit = EPoziomMaterial;
        upDown = UDPoziomMaterial;
    }
    if (!edit) return;
    // StrToInt throws EConvertError on text that is no number; as this comes before any change,
    // the up-down then keeps its old maximum.
    const int current = StrToInt(edit->Text);
    upDown->Max = m;
    // A level at or below the maximum stays, also one below the minimum.
    if (current > m) {
        edit->Text = IntToStr(m);
        upDown->Position = m;
    }
}

void CThisPanelCont::storeMaterialLevel(int n) {
    // With neither button on, nothing is stored. The level is kept as text, which
    // restoreMaterialLevel copies straight back into the edit.
    if (RBPary->GetChecked())
        EPP->Text = IntToStr(n);
    else if (RBZdania->GetChecked())
        EZP->Text = IntToStr(n);
}

// The remembered value is shown as it is, without the new maximum.
void CThisPanelCont::restoreMaterialLevel() {
    // If 4 was stored for pairs and 9 for sentences, choosing RBPary puts 4 in the edit and going
    // back to RBZdania puts 9 there.
    if (RBPary->GetChecked())
        EPoziomMaterial->Text = EPP->Text;
    else if (RBZdania->GetChecked())
        EPoziomMaterial->Text = EZP->Text;
}

// CkPoziom and CkPoziomMaterial set each other: whichever is clicked, the
// other takes the opposite state, its handler runs once, and the chain
// stops there because the first box already holds the value it is given.
void CThisPanelCont::levelModeClick(TObject* Sender) {
    CkPoziomClick(Sender);
    CkPoziomMaterial->Checked = !CkPoziom->GetChecked();
    // Needed for the material buttons: a click on them leaves both mode boxes as they are, so
    // CkPoziomMaterialClick does not run and the limit and level of the new material are set here.
    applyMaxLevel();
    restoreMaterialLevel();
}

void CThisPanelCont::CkPoziomMaterialClick(TObject*) {
    // Ticking this box turns CkPoziom off, which runs levelModeClick before the lines below;
    // applyMaxLevel, there and here, already sees both boxes in their new state.
    CkPoziom->Checked = !CkPoziomMaterial->GetChecked();
    // Disabled radio buttons keep their mark, so readProperties finds a category in the whole-set
    // mode too.
    for (TWinControl* c : std::initializer_list<TWinControl*>{RBPary, RBZdania, EPoziomMaterial, UDPoziomMaterial})
        c->Enabled = CkPoziomMaterial->GetChecked();
    applyMaxLevel();
    restoreMaterialLevel();
}

// ---- Helps ------------------------------------------------------------------------

void CThisPanelCont::CkBrakujaceLiteryClick(TObject*) {
    // Only editing is switched; readProperties takes the percentage with the box off as well.
    EBrakujaceLitery->Enabled = CkBrakujaceLitery->GetChecked();
    UDBrakujaceLitery->Enabled = CkBrakujaceLitery->GetChecked();
}

// Unchecking the three would raise this handler for each of them, so it is
// taken off them meanwhile.
void CThisPanelCont::exclusiveHelpClick(TObject* Sender) {
    TCheckBox* const helps[] = {CkLiteryNaEkranie, CkBrakujaceSamogloski, CkRozsypankaLiterowa};
    TCheckBox* const* sender = std::find(std::begin(helps), std::end(helps), Sender);
    // Read before the boxes are cleared, as the sender is one of them. A sender outside the three
    // leaves them off at the end.
    const bool checked = sender != std::end(helps) && (*sender)->GetChecked();
    for (TCheckBox* box : helps) box->OnClick = nullptr;
    CkRozsypankaLiterowa->Checked = false;
    CkBrakujaceSamogloski->Checked = false;
    CkLiteryNaEkranie->Checked = false;
    // With CkLiteryNaEkranie on, ticking CkRozsypankaLiterowa clears the three and sets only the
    // latter again; unticking the one that is on leaves none.
    if (sender != std::end(helps)) (*sender)->Checked = checked;
    for (TCheckBox* box : helps) box->OnClick = Closure(this, &CThisPanelCont::exclusiveHelpClick);
}

// ---- The module's edits -----------------------------------------------------------

void CThisPanelCont::EBrakujaceLiteryEnter(TObject*) { rememberEditText(EBrakujaceLitery, moduleSavedText); }

void CThisPanelCont::EBrakujaceLiteryExit(TObject*) {
    int value;
    checkNumericEdit(EBrakujaceLitery, UDBrakujaceLitery, moduleSavedText, value);
}

// Can use the same saved text as the other edit because focus leaves one edit before it enters the
// next.
void CThisPanelCont::EPoziomMaterialEnter(TObject*) { rememberEditText(EPoziomMaterial, moduleSavedText); }

void CThisPanelCont::EPoziomMaterialExit(TObject*) {
    int value;
    // After a false result the remembered level stays as it was; value is read only after a true
    // one.
    if (checkNumericEdit(EPoziomMaterial, UDPoziomMaterial, moduleSavedText, value)) storeMaterialLevel(value);
}

// Both store the up-down's own position as it stands: before the step on
// the press, after it on the click.
void CThisPanelCont::UDPoziomMaterialClick(TObject*, TUDBtnType) { storeMaterialLevel(UDPoziomMaterial->Position); }

void CThisPanelCont::UDPoziomMaterialMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // From position 3 and with a step of 1, pressing the up arrow stores 3 and the click then
    // stores 4.
    storeMaterialLevel(UDPoziomMaterial->Position);
}
