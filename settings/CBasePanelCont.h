// The settings panel: the form whose panel the host embeds in its settings
// dialog, and whose controls are the only store of a training's settings.
//
// How data flows. The module's form (TKolvarieDremataPanelForm, on
// CThisPanelCont, on this class) builds every control in code once, in its
// constructor: the groups of this class (basic settings, thresholds,
// feedback, error information, input devices) and the module's own groups
// (material, helps, hints, task options), then the naming pass that prefixes
// every name with the module's name, then the dialog buttons. From then on
// only the therapist's input changes the controls, through the handlers
// here, which keep them consistent: numeric edits are checked when they lose
// the focus (a rejected text is answered by a message and replaced by the
// text held at focus entry), the thresholds stay 15 points apart, one input
// device stays on, exactly one level mode is on. The engine's link to the
// panel (CSettingsPanelLink) reads the controls through the public members at
// the start of every training, tells the panel the level counts while the
// material loads and writes the level reached back after every task; the
// settings snapshot walks the controls by their prefixed names.
//
// Controls are owned by the owner that the builders receive (the host's
// application) and parented in the group panels, so they die with the form;
// the form never deletes them itself.
#pragma once

#include "AnsiString.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class CBasePanelCont : public TForm {
public:
    CBasePanelCont(TComponent* AOwner, bool AHasReplayRow, bool AHasMinTasksRow, bool AShowCkPoziom,
                   bool AShowCkCzasTreningu, bool AShowCkCzasReakcji, bool AShowCkLiczbaPoprawek,
                   bool AShowCkLiczbaPowtPrez);

    // A negative height or row step asks for the one the row count gives.
    void createBasicGroup(TWinControl* panel, TComponent* owner, TColor groupColor, int height, int rowStep);
    void createThresholdsGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createFeedbackGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createErrorInfoGroup(TWinControl* panel, TComponent* owner, TColor groupColor);
    void createDevicesGroup(TWinControl* panel, TComponent* owner, TColor groupColor);

    // Gives every control below parent the prefix; an unnamed one gets a
    // running number after it. Only exact TPanel and TGroupBox children are
    // descended into.
    void prefixControlNames(TWinControl* parent, const AnsiString& prefix);
    // The dialog look of form and the Zastosuj / Anuluj pair below panel;
    // nothing without either.
    void createDialogButtons(TPanel* panel, TForm* form);

    void showInvalidValueMessage(const AnsiString& text);
    void showOutOfRangeMessage(const AnsiString& text, int min, int max);

    // The number in a numeric edit as a training takes it, whatever text
    // reached the edit past its check: the trimmed text read as a decimal
    // number of any length with an optional sign, moved to the nearer end
    // of the bound up-down's range as it stands now, the range the check
    // enforces. A text that is no number raises EConvertError.
    static int numberInRange(const TEdit* edit, const TUpDown* bound);

    void CkPoziomClick(TObject* Sender);
    void CkCzasTreninguClick(TObject* Sender);
    void CkCzasReakcjiClick(TObject* Sender);
    void CkLiczbaPoprawekClick(TObject* Sender);
    void CkLiczbaPowtPrezClick(TObject* Sender);
    void EPoziomEnter(TObject* Sender);
    void EPoziomExit(TObject* Sender);
    void ECzasTreninguEnter(TObject* Sender);
    void ECzasTreninguExit(TObject* Sender);
    void ECzasReakcjiEnter(TObject* Sender);
    void ECzasReakcjiExit(TObject* Sender);
    void ELiczbaPoprawekEnter(TObject* Sender);
    void ELiczbaPoprawekExit(TObject* Sender);
    void EMinLiczbaZadanEnter(TObject* Sender);
    void EMinLiczbaZadanExit(TObject* Sender);

    void upperThresholdChanged();
    void lowerThresholdChanged();
    void UDPoziomWyzszyClick(TObject* Sender, TUDBtnType Button);
    void UDPoziomNizszyClick(TObject* Sender, TUDBtnType Button);
    void EPoziomWyzszyEnter(TObject* Sender);
    void EPoziomWyzszyExit(TObject* Sender);
    void EPoziomNizszyEnter(TObject* Sender);
    void EPoziomNizszyExit(TObject* Sender);

    void deviceBoxClick(TObject* Sender);

    // Basic group.
    TPanel* PUstawieniaPodstawowe = nullptr;
    TShape* ShapeUstawieniaPodstawowe = nullptr;
    TShape* ShapeGora = nullptr;
    TShape* ShapeDol = nullptr;
    TShape* ShapeSrodek = nullptr;
    TCheckBox* CkPoziom = nullptr;
    TLabel* LPoziom = nullptr;
    TEdit* EPoziom = nullptr;
    TUpDown* UDPoziom = nullptr;
    TCheckBox* CkCzasTreningu = nullptr;
    TLabel* LCzasTreningu = nullptr;
    TEdit* ECzasTreningu = nullptr;
    TUpDown* UDCzasTreningu = nullptr;
    TCheckBox* CkCzasReakcji = nullptr;
    TLabel* LCzasReakcji = nullptr;
    TEdit* ECzasReakcji = nullptr;
    TUpDown* UDCzasReakcji = nullptr;
    TCheckBox* CkLiczbaPoprawek = nullptr;
    TLabel* LLiczbaPoprawek = nullptr;
    TEdit* ELiczbaPoprawek = nullptr;
    TUpDown* UDLiczbaPoprawek = nullptr;
    TCheckBox* CkLiczbaPowtPrez = nullptr;
    TLabel* LLiczbaPowtPrez = nullptr;
    TEdit* ELiczbaPowtPrez = nullptr;
    TUpDown* UDLiczbaPowtPrez = nullptr;
    TLabel* LMinLiczbaZadan = nullptr;
    TEdit* EMinLiczbaZadan = nullptr;
    TUpDown* UDMinLiczbaZadan = nullptr;
    TLabel* LInformacja = nullptr;
    TComboBox* CBInfoPanel = nullptr;
    TLabel* LSzybkosc = nullptr;
    TComboBox* CBSzybkosc = nullptr;

    // Thresholds group.
    TPanel* PRegulacjaPoziomuTrudnosci = nullptr;
    TShape* ShapeRegulacjaPoziomuTrudnosci = nullptr;
    TLabel* LRegulacjaPoziomuTrudnosci = nullptr;
    TLabel* LPoziomWyzszy = nullptr;
    TLabel* LPoziomNizszy = nullptr;
    TLabel* LPoziomAktualny = nullptr;
    TUpDown* UDPoziomWyzszy = nullptr;
    TUpDown* UDPoziomNizszy = nullptr;
    TEdit* EPoziomWyzszy = nullptr;
    TEdit* EPoziomNizszy = nullptr;
    TEdit* EPoziomAktualny = nullptr;
    TLabel* LProcentWyzszy = nullptr;
    TLabel* LProcentNizszy = nullptr;
    TLabel* LProcentAktualny = nullptr;

    // Devices group, with the basic group's title.
    TPanel* PUrzadzenia = nullptr;
    TShape* ShapeUrzadzenia = nullptr;
    TLabel* LUstawieniaPodstawowe = nullptr;
    TLabel* LUrzadzenia = nullptr;
    TCheckBox* CkKlawiatura = nullptr;
    TCheckBox* CkPanel = nullptr;
    TCheckBox* CkMysz = nullptr;
    TCheckBox* CkEkran = nullptr;

    // Feedback group.
    TPanel* PInformacjaZwrotna = nullptr;
    TShape* ShapeInformacjaZwrotna = nullptr;
    TLabel* LInformacjaZwrotna = nullptr;
    TCheckBox* CkInformacjaWzrokowa = nullptr;
    TCheckBox* CkInformacjaSluchowa = nullptr;
    TCheckBox* CkInformacjaZmianyPoziomu = nullptr;

    // Error-information group.
    TPanel* PInformacjaOBledzie = nullptr;
    TShape* ShapeInformacjaOBledzie = nullptr;
    TLabel* LInformacjaOBledzie = nullptr;
    TRadioButton* RBDetekcja = nullptr;
    TRadioButton* RBAnaliza = nullptr;

    TButton* BZastosuj = nullptr;
    TButton* BAnuluj = nullptr;

    // The trimmed text of the generic edit that last received the focus.
    AnsiString savedText;

    bool hasReplayRow;
    bool hasMinTasksRow;
    bool hasInfoRow = true;
    bool showCkPoziom;
    bool showCkCzasTreningu;
    bool showCkCzasReakcji;
    bool showCkLiczbaPoprawek;
    bool showCkLiczbaPowtPrez;

    // The next number the naming pass gives an unnamed control; never reset,
    // so a second pass goes on counting.
    int nameCounter = 0;

protected:
    // The start of every group: the group panel on panel in the panel's
    // colour, and its background shape in the group colour, whose default
    // pen frames the group. The shape comes first so it lies beneath all.
    TPanel* createGroupPanel(TWinControl* panel, TComponent* owner, TColor groupColor, int left, int top, int width,
                             int height, TShape*& background);
    // The group's underlined title, centred at the top.
    TLabel* createGroupTitle(TPanel* group, TComponent* owner, const AnsiString& title);
    TPanel* createGroup(TWinControl* panel, TComponent* owner, TColor groupColor, int left, int top, int width,
                        int height, const AnsiString& title, TShape*& background, TLabel*& titleLabel);

    // A control of owner on group, with the name it keeps until the naming
    // pass prefixes it ("" for none).
    template <class T>
    static T* createControl(TWinControl* group, TComponent* owner, const AnsiString& name) {
        auto* control = new T(owner);
        control->Name = name;
        control->Parent = group;
        return control;
    }
    template <class Button>
    Button* createCheckedButton(TPanel* group, TComponent* owner, TColor groupColor, const AnsiString& name,
                                const AnsiString& caption, int left, int top, int width, bool checked);
    TLabel* createLabel(TPanel* group, TComponent* owner, const AnsiString& caption, int left, int top);
    // An edit in the numeric look: info colour, flat. Its Top is the caller's.
    TEdit* createEdit(TPanel* group, TComponent* owner, const AnsiString& name, const AnsiString& text, int left,
                      int width, bool readOnly);
    TUpDown* createUpDown(TPanel* group, TComponent* owner, const AnsiString& name, int min, int max, int position,
                          int increment, int left);
    TComboBox* createComboBox(TPanel* group, TComponent* owner, const AnsiString& name, const char* const items[3],
                              int left);
    static void centreOn(TControl* control, const TControl* on);

    // The check every numeric edit runs: OnEnter keeps the trimmed text in
    // saved; OnExit trims the text and accepts it only when it is a number
    // within the bound up-down's range as it stands now, else shows the
    // matching message and puts saved back. True with value when accepted.
    static void rememberEditText(const TEdit* edit, AnsiString& saved);
    bool checkNumericEdit(TEdit* edit, const TUpDown* bound, const AnsiString& saved, int& value);

private:
    void rowBoxClick(const TCheckBox* box, TEdit* edit, TUpDown* upDown);
    void checkBasicEdit(TEdit* edit, const TUpDown* bound);
    void writeThresholds(int lower, int upper);
};
