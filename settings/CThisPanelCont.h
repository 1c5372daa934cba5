// The module's part of the settings panel: the material, helps, hints and
// task-options groups, the module's variant of the basic group, the two
// level modes with the level remembered per material, and the level counts
// the material load hands over.
#pragma once

#include "CBasePanelCont.h"

class CThisPanelCont : public CBasePanelCont {
public:
    explicit CThisPanelCont(TComponent* AOwner);

    // Builds every control of panel, owned by owner, then names them and
    // puts the dialog buttons on dialogForm. Unless keepColor, the panel
    // gets the module's colour.
    void buildPanel(TPanel* panel, TComponent* owner, TForm* dialogForm, bool keepColor, TColor groupColor);

    void createBasicGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createMaterialGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createHelpsGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createHintsGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createTaskOptionsGroup(TWinControl* panel, TComponent* owner, TColor groupColor);

    // index 0 all levels, 1 the sentence material, 2 the pairs material;
    // any other index changes nothing.
    void setLevelCount(int index, int count);

    // The level count of the active level mode and material.
    int maxLevel() const;
    // Gives the active up-down that maximum and lowers a level above it.
    void applyMaxLevel();
    void storeMaterialLevel(int n);
    // Shows the chosen material's remembered level in EPoziomMaterial.
    void restoreMaterialLevel();

    void levelModeClick(TObject* Sender);
    void CkPoziomMaterialClick(TObject* Sender);
    void CkBrakujaceLiteryClick(TObject* Sender);
    void exclusiveHelpClick(TObject* Sender);
    void EBrakujaceLiteryEnter(TObject* Sender);
    void EBrakujaceLiteryExit(TObject* Sender);
    void EPoziomMaterialEnter(TObject* Sender);
    void EPoziomMaterialExit(TObject* Sender);
    void UDPoziomMaterialClick(TObject* Sender, TUDBtnType Button);
    void UDPoziomMaterialMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    TPanel* PPomoce = nullptr;
    TPanel* PPodpowiedzi = nullptr;
    TPanel* POpcjeZadania = nullptr;
    TShape* ShapePomoce = nullptr;
    TShape* ShapePodpowiedzi = nullptr;
    TShape* ShapeOpcjeZadania = nullptr;
    TLabel* LPomoce = nullptr;
    TLabel* LPodpowiedzi = nullptr;
    TLabel* LOpcjeZadania = nullptr;
    TCheckBox* CkBrakujaceLitery = nullptr;
    TEdit* EBrakujaceLitery = nullptr;
    TEdit* EPoziomMaterial = nullptr;
    TUpDown* UDBrakujaceLitery = nullptr;
    TUpDown* UDPoziomMaterial = nullptr;
    TLabel* LProcentBrakujaceLitery = nullptr;
    TCheckBox* CkLiteryNaEkranie = nullptr;
    TCheckBox* CkBrakujaceSamogloski = nullptr;
    TCheckBox* CkRozsypankaLiterowa = nullptr;
    TCheckBox* CkPierwszaLitera = nullptr;
    TCheckBox* CkPoziomMaterial = nullptr;
    TCheckBox* CkUsunBezCofniecia = nullptr;
    TPanel* PMaterial = nullptr;
    TShape* ShapeMaterial = nullptr;
    TLabel* LMaterial = nullptr;
    TRadioButton* RBPary = nullptr;
    TRadioButton* RBZdania = nullptr;
    // Hidden stores: EZP the level set for the sentence material, EPP the
    // one for the pairs material; the other six only hold "1".
    TEdit* EPP = nullptr;
    TEdit* EPR = nullptr;
    TEdit* EPC = nullptr;
    TEdit* EPW = nullptr;
    TEdit* EZP = nullptr;
    TEdit* EZR = nullptr;
    TEdit* EZC = nullptr;
    TEdit* EZW = nullptr;

    // [0] all levels, [1] the sentence material, [2] the pairs material; 0
    // until the material has loaded.
    int levelCounts[3] = {};
    // The trimmed text of EBrakujaceLitery or EPoziomMaterial at focus entry.
    AnsiString moduleSavedText;
};
