/*
 * Builds the groups of a settings panel and keeps their values consistent while the user edits
 * them. The basic rows come from a table of member pointers, so one loop creates the controls and
 * stores them in the form's own fields. Edits follow one path: the enter handler saves the text,
 * the exit handler checks it against the up-down's range and puts the saved text back if it fails.
 * The two thresholds also push each other apart, and the last input device cannot be switched off.
 * prefixControlNames has to run after the groups are built, since it renames the controls that
 * exist at that moment.
 */
#include "CBasePanelCont.h"

#include "Dialogs.h"
#include "SysUtils.h"

#include <algorithm>
#include <string_view>

namespace {

using Handler = void (CBasePanelCont::*)(TObject*);

// One row of the basic group with a check box in front: the check box, its
// stand-in label, the edit and its up-down.
struct BasicRow {
    // Pointers to members, not to controls: the rows are constants shared by all forms, and
    // createBasicGroup resolves them against its own object with this->*.
    TCheckBox* CBasePanelCont::*box;
    TLabel* CBasePanelCont::*label;
    TEdit* CBasePanelCont::*edit;
    TUpDown* CBasePanelCont::*upDown;
    // True shows the check box, false the label in its place. The edit and the up-down are visible
    // either way.
    bool CBasePanelCont::*show;
    const char* name;  // the part after "Ck", "L", "E" and "UD"
    const char* caption;
    // Also decides whether the edit and the up-down start enabled.
    bool checked;
    // Has to be the same number as position: the edit is given this text and the up-down that
    // position.
    const char* text;
    // The up-down's range is also the one the exit handler checks typed text against, so there is
    // no second place to change.
    int min, max, position;
    bool readOnly;
    // A null enter or exit means that the edit gets no such handler.
    Handler boxClick, enter, exit;
    const char* hint;
};

const BasicRow LevelRow = {
    .box = &CBasePanelCont::CkPoziom,
    .label = &CBasePanelCont::LPoziom,
    .edit = &CBasePanelCont::EPoziom,
    .upDown = &CBasePanelCont::UDPoziom,
    .show = &CBasePanelCont::showCkPoziom,
    .name = "Poziom",
    .caption = "Poziom trudności",
    .checked = true,
    .text = "1",
    .min = 1,
    .max = 100,
    .position = 1,
    .readOnly = false,
    .boxClick = &CBasePanelCont::CkPoziomClick,
    .enter = &CBasePanelCont::EPoziomEnter,
    .exit = &CBasePanelCont::EPoziomExit,
    .hint = "Początkowy poziom trudności.",
};
const BasicRow TrainingTimeRow = {
    .box = &CBasePanelCont::CkCzasTreningu,
    .label = &CBasePanelCont::LCzasTreningu,
    .edit = &CBasePanelCont::ECzasTreningu,
    .upDown = &CBasePanelCont::UDCzasTreningu,
    .show = &CBasePanelCont::showCkCzasTreningu,
    .name = "CzasTreningu",
    .caption = "Czas treningu [min]",
    .checked = true,
    .text = "30",
    .min = 5,
    .max = 60,
    .position = 30,
    .readOnly = false,
    .boxClick = &CBasePanelCont::CkCzasTreninguClick,
    .enter = &CBasePanelCont::ECzasTreninguEnter,
    .exit = &CBasePanelCont::ECzasTreninguExit,
    .hint = "Ilość czasu przeznaczonego na trening.",
};
// The one row that starts with its box off: the edit shows 3 but is disabled, with its up-down,
// until the box is ticked.
const BasicRow ReactionTimeRow = {
    .box = &CBasePanelCont::CkCzasReakcji,
    .label = &CBasePanelCont::LCzasReakcji,
    .edit = &CBasePanelCont::ECzasReakcji,
    .upDown = &CBasePanelCont::UDCzasReakcji,
    .show = &CBasePanelCont::showCkCzasReakcji,
    .name = "CzasReakcji",
    .caption = "Czas reakcji [min]",
    .checked = false,
    .text = "3",
    .min = 1,
    .max = 5,
    .position = 3,
    .readOnly = false,
    .boxClick = &CBasePanelCont::CkCzasReakcjiClick,
    .enter = &CBasePanelCont::ECzasReakcjiEnter,
    .exit = &CBasePanelCont::ECzasReakcjiExit,
    .hint = "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania.",
};
const BasicRow CorrectionsRow = {
    .box = &CBasePanelCont::CkLiczbaPoprawek,
    .label = &CBasePanelCont::LLiczbaPoprawek,
    .edit = &CBasePanelCont::ELiczbaPoprawek,
    .upDown = &CBasePanelCont::UDLiczbaPoprawek,
    .show = &CBasePanelCont::showCkLiczbaPoprawek,
    .name = "LiczbaPoprawek",
    .caption = "Liczba poprawień",
    .checked = true,
    .text = "2",
    .min = 1,
    .max = 3,
    .position = 2,
    .readOnly = false,
    .boxClick = &CBasePanelCont::CkLiczbaPoprawekClick,
    .enter = &CBasePanelCont::ELiczbaPoprawekEnter,
    .exit = &CBasePanelCont::ELiczbaPoprawekExit,
    .hint = "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania.",
};
// Read-only: only its up-down changes it, so it has no edit handlers.
const BasicRow ReplayRow = {
    .box = &CBasePanelCont::CkLiczbaPowtPrez,
    .label = &CBasePanelCont::LLiczbaPowtPrez,
    .edit = &CBasePanelCont::ELiczbaPowtPrez,
    .upDown = &CBasePanelCont::UDLiczbaPowtPrez,
    .show = &CBasePanelCont::showCkLiczbaPowtPrez,
    .name = "LiczbaPowtPrez",
    .caption = "Dod. prez. słuch.",
    .checked = true,
    .text = "2",
    .min = 0,
    .max = 4,
    .position = 2,
    .readOnly = true,
    .boxClick = &CBasePanelCont::CkLiczbaPowtPrezClick,
    .enter = nullptr,
    .exit = nullptr,
    .hint = "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego zadania.",
};

// Hints of the controls outside the BasicRow table. setHint gives the same text to the controls of
// a row, so it appears wherever in the row the pointer rests.
const char* const MinTasksHint = "Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu.";
const char* const InfoHint = "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.";
const char* const TempoHint = "Opóźnienia pomiędzy zdarzeniami podczas zadania.";
const char* const UpperHint = "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.";
const char* const LowerHint =
    "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.";
// The order matters: createComboBox selects index 1, so "poziom" and "normalne" are the starting
// choices.
const char* const InfoItems[3] = {"brak", "poziom", "wszystko"};
const char* const TempoItems[3] = {"wolne", "normalne", "szybkie"};

// The gap the two thresholds keep.
constexpr int ThresholdGap = 15;
// The platform's width of a new check box.
constexpr int CheckBoxWidth = 97;

void setHint(const char* hint, std::initializer_list<TControl*> controls) {
    for (TControl* c : controls) c->Hint = hint;
}

// Empty text is no number, and neither is a sign or a blank: "" and "-5" both fail. Comparing with
// '0' and '9' keeps the locale out and is well defined for bytes above 127, which may be negative
// as char.
bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a digit string, held at a bound above every 16-bit range so
// that a string too long for 32 bits reads as out of range.
long long digitValue(std::string_view digits) {
    // Leading zeros do no harm ("007" gives 7), and 99999999999 stops at 4294967296, which is
    // still above any bound an int range can hold.
    constexpr long long Ceiling = 1LL << 32;
    long long v = 0;
    // v is at most 2^32 before each step, so v * 10 + 9 is at most 42,949,672,969 and cannot
    // overflow.
    for (char c : digits) v = std::min(v * 10 + (c - '0'), Ceiling);
    return v;
}

}  // namespace

// Only stores the flags; controls appear when the create methods are called. AHasReplayRow and
// AHasMinTasksRow decide whether a row exists at all, while the show flags choose between the
// check box and the label of a row.
CBasePanelCont::CBasePanelCont(TComponent* AOwner, bool AHasReplayRow, bool AHasMinTasksRow, bool AShowCkPoziom,
                               bool AShowCkCzasTreningu, bool AShowCkCzasReakcji, bool AShowCkLiczbaPoprawek,
                               bool AShowCkLiczbaPowtPrez)
    : TForm(AOwner),
      hasReplayRow(AHasReplayRow),
      hasMinTasksRow(AHasMinTasksRow),
      showCkPoziom(AShowCkPoziom),
      showCkCzasTreningu(AShowCkCzasTreningu),
      showCkCzasReakcji(AShowCkCzasReakcji),
      showCkLiczbaPoprawek(AShowCkLiczbaPoprawek),
      showCkLiczbaPowtPrez(AShowCkLiczbaPowtPrez) {}

// ---- Pieces of every group --------------------------------------------------

TPanel* CBasePanelCont::createGroupPanel(TWinControl* panel, TComponent* owner, TColor groupColor, int left, int top,
                                         int width, int height, TShape*& background) {
    // The panel takes the colour of the panel around it; the group colour comes from the shape
    // laid over it. The caller gets the shape back through background.
    auto* group = new TPanel(owner);
    group->Color = panel->Color;
    group->Parent = panel;
    group->BevelOuter = bvNone;
    group->SetBounds(left, top, width, height);
    // The shape has to be the first child, because it fills the group and the controls created
    // after it are drawn over it.
    background = createControl<TShape>(group, owner, "");
    background->Brush->Color = groupColor;
    background->Align = alClient;
    return group;
}

// Centres the title in the group, so the group must already have its final width.
TLabel* CBasePanelCont::createGroupTitle(TPanel* group, TComponent* owner, const AnsiString& title) {
    auto* label = createControl<TLabel>(group, owner, "");
    label->Transparent = true;
    label->Caption = title;
    label->Font->Style = TFontStyles() << fsUnderline;
    label->Top = 2;
    // Read after the caption and the underline are set, because the label's width follows its text
    // and font. In a group 185 wide a title of 125 starts at 30.
    label->Left = (group->Width - label->Width) / 2;
    return label;
}

// For groups whose background and title are all the frame they need. The two reference parameters
// hand the created controls back to the caller's fields.
TPanel* CBasePanelCont::createGroup(TWinControl* panel, TComponent* owner, TColor groupColor, int left, int top,
                                    int width, int height, const AnsiString& title, TShape*& background,
                                    TLabel*& titleLabel) {
    TPanel* group = createGroupPanel(panel, owner, groupColor, left, top, width, height, background);
    titleLabel = createGroupTitle(group, owner, title);
    return group;
}

// Serves check boxes and radio buttons alike. No click handler is attached here; callers that want
// one attach it after the return, so setting the starting state does not run it.
template <class Button>
Button* CBasePanelCont::createCheckedButton(TPanel* group, TComponent* owner, TColor groupColor, const AnsiString& name,
                                            const AnsiString& caption, int left, int top, int width, bool checked) {
    auto* button = createControl<Button>(group, owner, name);
    button->Caption = caption;
    button->SetBounds(left, top, width, button->Height);
    button->Checked = checked;
    button->Color = groupColor;
    return button;
}
// The template's body is in this source file, so the two kinds of button are instantiated here for
// callers in other files. Another button class would need its own line.
template TCheckBox* CBasePanelCont::createCheckedButton<TCheckBox>(TPanel*, TComponent*, TColor, const AnsiString&,
                                                                   const AnsiString&, int, int, int, bool);
template TRadioButton* CBasePanelCont::createCheckedButton<TRadioButton>(TPanel*, TComponent*, TColor,
                                                                         const AnsiString&, const AnsiString&, int, int,
                                                                         int, bool);

// The label gets no name. A caller that needs one sets it, and prefixControlNames numbers the
// rest.
TLabel* CBasePanelCont::createLabel(TPanel* group, TComponent* owner, const AnsiString& caption, int left, int top) {
    auto* label = createControl<TLabel>(group, owner, "");
    label->Caption = caption;
    label->Left = left;
    label->Top = top;
    return label;
}

// Sets no top: the callers place the edit with centreOn once it exists.
TEdit* CBasePanelCont::createEdit(TPanel* group, TComponent* owner, const AnsiString& name, const AnsiString& text,
                                  int left, int width, bool readOnly) {
    auto* edit = createControl<TEdit>(group, owner, name);
    edit->Color = clInfoBk;
    edit->Ctl3D = false;
    edit->Text = text;
    edit->Left = left;
    edit->Width = width;
    edit->ReadOnly = readOnly;
    return edit;
}

TUpDown* CBasePanelCont::createUpDown(TPanel* group, TComponent* owner, const AnsiString& name, int min, int max,
                                      int position, int increment, int left) {
    // Like the edit, it is placed vertically by the caller. The fixed height of 24 matters for
    // centreOn.
    auto* upDown = createControl<TUpDown>(group, owner, name);
    upDown->SetBounds(left, upDown->Top, 17, 24);
    // The range comes before the position, so that the position is set against its own bounds and
    // not the control's defaults.
    upDown->Min = min;
    upDown->Max = max;
    upDown->Position = position;
    upDown->Increment = increment;
    return upDown;
}

TComboBox* CBasePanelCont::createComboBox(TPanel* group, TComponent* owner, const AnsiString& name,
                                          const char* const items[3], int left) {
    auto* combo = createControl<TComboBox>(group, owner, name);
    combo->Ctl3D = true;
    // A fixed list: the user can pick an item but not type one.
    combo->Style = csDropDownList;
    combo->Color = clInfoBk;
    combo->Font->Size = 9;
    combo->SetBounds(left, combo->Top, 80, 24);
    // The items must be there before ItemIndex is set, and the array must have exactly three.
    for (int i = 0; i < 3; ++i) combo->Items->Add(items[i]);
    combo->ItemIndex = 1;
    return combo;
}

void CBasePanelCont::centreOn(TControl* control, const TControl* on) {
    // Both controls need their final heights, and on its final top. An up-down 24 high on a label
    // 17 high at top 29 gets 29 + (17 - 24) / 2 = 26, as the division drops the fraction.
    control->Top = on->GetTop() + (on->GetHeight() - control->GetHeight()) / 2;
}

// ---- Basic group --------------------------------------------------------------

void CBasePanelCont::createBasicGroup(TWinControl* panel, TComponent* owner, TColor groupColor, int height,
                                      int rowStep) {
    // A bool counts as 0 or 1 here, so each optional row that is present adds one.
    const int rows = 5 + hasReplayRow + hasMinTasksRow + hasInfoRow;
    // A negative height or row step asks for a computed one. With eight rows the height is 9.1 *
    // 25, cut to 227, and the step 227 / 9.3, cut to 24. A given height still determines a
    // computed step.
    const int H = height < 0 ? static_cast<int>((rows + 1.1f) * 25.0f) : height;
    const int d = rowStep < 0 ? static_cast<int>(H / (rows + 1.3f)) : rowStep;
    const int W = 200;
    const int x0 = W / 12;
    const int boxWidth = W * 4 / 6;
    // The edit is 25 wide and ends at 178, where the up-down starts. The check box spans 16 to
    // 149, so it stays clear of both.
    const int upDownLeft = W - 22;
    const int editLeft = W - 22 - 25;

    PUstawieniaPodstawowe = createGroupPanel(panel, owner, groupColor, 15, 15, W, H, ShapeUstawieniaPodstawowe);
    TPanel* group = PUstawieniaPodstawowe;
    // Two bands and a middle piece in the group colour; the middle one
    // covers the bands' inner edges, so the group shows as one framed box.
    auto band = [&](int bandLeft, int bandTop, int bandWidth, int bandHeight) {
        auto* shape = createControl<TShape>(group, owner, "");
        shape->Brush->Color = groupColor;
        shape->SetBounds(bandLeft, bandTop, bandWidth, bandHeight);
        return shape;
    };
    // With a height of 227 the bands cover 0 to 70 and 157 to 227, and the middle piece 45 to 215.
    // It is one pixel narrower on either side, which leaves the bands' side lines visible.
    ShapeGora = band(0, 0, W, 70);
    ShapeDol = band(0, H - 70, W, 70);
    ShapeSrodek = band(1, H / 5, W - 2, H * 3 / 4);
    // The outline takes the fill colour too, or the middle piece would draw a frame of its own
    // inside the box.
    ShapeSrodek->Pen->Color = groupColor;
    LUstawieniaPodstawowe = createGroupTitle(group, owner, "Ustawienia podstawowe");

    // The order gives the first four rows their places 1 to 4. The null entry for an absent replay
    // row is skipped in the loop.
    const BasicRow* rowsWithBox[] = {&LevelRow, &TrainingTimeRow, &ReactionTimeRow, &CorrectionsRow,
                                     hasReplayRow ? &ReplayRow : nullptr};
    for (int i = 0; i < 5; ++i) {
        const BasicRow* row = rowsWithBox[i];
        if (!row) continue;
        // The replay row stands below the minimum-tasks row when there is one: place 6 with it, 5
        // without.
        const int k = row == &ReplayRow ? 5 + hasMinTasksRow : i + 1;
        const AnsiString name = row->name;
        TCheckBox* box = createCheckedButton<TCheckBox>(group, owner, groupColor, "Ck" + name, row->caption, x0,
                                                        k * d + 5, boxWidth, row->checked);
        TLabel* label = createLabel(group, owner, row->caption, x0, k * d + 5);
        // The label needs a name here because it can stand in for the check box. The box keeps its
        // name, so a setting can be found under "Ck" and the name whichever of the two is visible.
        label->Name = "L" + name;
        label->AutoSize = true;
        label->Color = groupColor;
        // Exactly one of the two is visible. A hidden box still exists and keeps its checked
        // state, so the row's value stays in force without the user being able to switch it off.
        box->Visible = this->*row->show;
        label->Visible = !(this->*row->show);
        TUpDown* upDown = createUpDown(group, owner, "UD" + name, row->min, row->max, row->position, 1, upDownLeft);
        // The edit and the up-down are centred on the box even when it is hidden, since the box
        // and the label start at the same place.
        centreOn(upDown, box);
        TEdit* edit = createEdit(group, owner, "E" + name, row->text, editLeft, 25, row->readOnly);
        centreOn(edit, box);
        if (row->enter) edit->OnEnter = Closure(this, row->enter);
        if (row->exit) edit->OnExit = Closure(this, row->exit);
        upDown->Associate = edit;
        // Attached after the box has its starting state. The handler reads the form's fields, and
        // those are assigned only at the end of this pass.
        box->OnClick = Closure(this, row->boxClick);
        // Every row starts with its edit and up-down enabled exactly when
        // its box is on.
        edit->Enabled = row->checked;
        upDown->Enabled = row->checked;
        setHint(row->hint, {box, edit, upDown});
        // The handlers and other methods reach the controls through these fields. For a replay row
        // that was skipped, this loop assigns none.
        this->*row->box = box;
        this->*row->label = label;
        this->*row->edit = edit;
        this->*row->upDown = upDown;
    }

    if (hasMinTasksRow) {
        // This row has no check box, so its edit and up-down are not switched off by a click. It
        // takes place 5, which is why the replay row moves down.
        LMinLiczbaZadan = createLabel(group, owner, "Min. liczba zadań", x0, 5 * d + 5);
        LMinLiczbaZadan->Width = W * 4 / 5;
        LMinLiczbaZadan->Color = groupColor;
        UDMinLiczbaZadan = createUpDown(group, owner, "UDMinLiczbaZadan", 1, 100, 1, 1, upDownLeft);
        centreOn(UDMinLiczbaZadan, LMinLiczbaZadan);
        EMinLiczbaZadan = createEdit(group, owner, "EMinLiczbaZadan", "1", editLeft, 25, false);
        centreOn(EMinLiczbaZadan, LMinLiczbaZadan);
        EMinLiczbaZadan->OnEnter = Closure(this, &CBasePanelCont::EMinLiczbaZadanEnter);
        EMinLiczbaZadan->OnExit = Closure(this, &CBasePanelCont::EMinLiczbaZadanExit);
        UDMinLiczbaZadan->Associate = EMinLiczbaZadan;
        setHint(MinTasksHint, {LMinLiczbaZadan, EMinLiczbaZadan, UDMinLiczbaZadan});
    }

    // The last two rows follow whatever optional rows there are: with both, the information row is
    // at place 7 and the tempo row at 8.
    const int optionalRows = hasReplayRow + hasMinTasksRow;
    LInformacja = createLabel(group, owner, "Informacja", x0, (5 + optionalRows) * d + 6);
    LInformacja->Width = W * 4 / 5;
    LInformacja->Color = groupColor;
    CBInfoPanel = createComboBox(group, owner, "CBInfoPanel", InfoItems, x0 + 100);
    centreOn(CBInfoPanel, LInformacja);
    setHint(InfoHint, {LInformacja, CBInfoPanel});

    LSzybkosc = createLabel(group, owner, "Tempo zadania", x0, (6 + optionalRows) * d + 6);
    LSzybkosc->Name = "LSzybkosc";
    LSzybkosc->AutoSize = true;
    LSzybkosc->Color = groupColor;
    LSzybkosc->Visible = true;
    CBSzybkosc = createComboBox(group, owner, "CBSzybkosc", TempoItems, x0 + 100);
    // Set 2 pixels above its label's top, not centred on it as the other combo box is.
    CBSzybkosc->Top = (6 + optionalRows) * d + 4;
    setHint(TempoHint, {LSzybkosc, CBSzybkosc});

    PUstawieniaPodstawowe->Hint = "Ustawienia podstawowe.";
}

// Only enables or disables: the number in the edit is kept, so ticking the box again brings back
// the earlier value.
void CBasePanelCont::rowBoxClick(const TCheckBox* box, TEdit* edit, TUpDown* upDown) {
    edit->Enabled = box->GetChecked();
    upDown->Enabled = box->GetChecked();
}

void CBasePanelCont::CkPoziomClick(TObject*) { rowBoxClick(CkPoziom, EPoziom, UDPoziom); }
void CBasePanelCont::CkCzasTreninguClick(TObject*) { rowBoxClick(CkCzasTreningu, ECzasTreningu, UDCzasTreningu); }
void CBasePanelCont::CkCzasReakcjiClick(TObject*) { rowBoxClick(CkCzasReakcji, ECzasReakcji, UDCzasReakcji); }
void CBasePanelCont::CkLiczbaPoprawekClick(TObject*) {
    rowBoxClick(CkLiczbaPoprawek, ELiczbaPoprawek, UDLiczbaPoprawek);
}
void CBasePanelCont::CkLiczbaPowtPrezClick(TObject*) {
    rowBoxClick(CkLiczbaPowtPrez, ELiczbaPowtPrez, UDLiczbaPowtPrez);
}

// Used by edits that depend on no other control. The checked number is dropped, because the edit's
// text, kept or restored, is the result.
void CBasePanelCont::checkBasicEdit(TEdit* edit, const TUpDown* bound) {
    int value;
    checkNumericEdit(edit, bound, savedText, value);
}

// An enter and an exit handler work as a pair over the one savedText. That is enough because a
// single edit has the focus at a time, but the exit handler relies on its own enter handler having
// run last.
void CBasePanelCont::EPoziomEnter(TObject*) { rememberEditText(EPoziom, savedText); }
void CBasePanelCont::EPoziomExit(TObject*) { checkBasicEdit(EPoziom, UDPoziom); }
void CBasePanelCont::ECzasTreninguEnter(TObject*) { rememberEditText(ECzasTreningu, savedText); }
void CBasePanelCont::ECzasTreninguExit(TObject*) { checkBasicEdit(ECzasTreningu, UDCzasTreningu); }
void CBasePanelCont::ECzasReakcjiEnter(TObject*) { rememberEditText(ECzasReakcji, savedText); }
void CBasePanelCont::ECzasReakcjiExit(TObject*) { checkBasicEdit(ECzasReakcji, UDCzasReakcji); }
void CBasePanelCont::ELiczbaPoprawekEnter(TObject*) { rememberEditText(ELiczbaPoprawek, savedText); }
void CBasePanelCont::ELiczbaPoprawekExit(TObject*) { checkBasicEdit(ELiczbaPoprawek, UDLiczbaPoprawek); }
void CBasePanelCont::EMinLiczbaZadanEnter(TObject*) { rememberEditText(EMinLiczbaZadan, savedText); }
void CBasePanelCont::EMinLiczbaZadanExit(TObject*) { checkBasicEdit(EMinLiczbaZadan, UDMinLiczbaZadan); }

// ---- Thresholds group ---------------------------------------------------------

void CBasePanelCont::createThresholdsGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 185, H = 120;
    // Placed from the panel's lower edge, so the panel needs its final height first. In a panel
    // 385 high the group's top is 385 - 120 - 15 = 250.
    TPanel* group =
        createGroupPanel(panel, owner, groupColor, 225, panel->Height - H - 15, W, H, ShapeRegulacjaPoziomuTrudnosci);
    group->Name = "PRegulacjaPoziomuTrudnosci";
    PRegulacjaPoziomuTrudnosci = group;
    LRegulacjaPoziomuTrudnosci = createGroupTitle(group, owner, "Progi poziomu trudności");

    // Gives tops of 35, 60 and 86 for rows 1 to 3. The multiplication comes before the division,
    // so the rounding does not add up from row to row.
    auto rowTop = [&](int k) { return (H - H / 5 - H / 6) * k / 3 + H / 12; };
    auto rowLabels = [&](const char* caption, int k, TLabel*& label, TLabel*& percent) {
        label = createLabel(group, owner, caption, W / 5, rowTop(k));
        label->Transparent = true;
        percent = createLabel(group, owner, "%", W * 4 / 5 + 10, rowTop(k));
        percent->Transparent = true;
    };
    rowLabels("wyższy", 1, LPoziomWyzszy, LProcentWyzszy);
    rowLabels("niższy", 2, LPoziomNizszy, LProcentNizszy);
    rowLabels("aktualny", 3, LPoziomAktualny, LProcentAktualny);

    // The ranges leave room for the gap at both ends: the upper threshold is at least 15, so the
    // lower can be 0, and the lower is at most 85, so the upper can be 100. Pushing one away from
    // the other therefore never leaves 0 to 100.
    UDPoziomWyzszy = createUpDown(group, owner, "UDPoziomWyzszy", ThresholdGap, 100, 80, 1, W * 3 / 5 + 25);
    centreOn(UDPoziomWyzszy, LPoziomWyzszy);
    UDPoziomNizszy = createUpDown(group, owner, "UDPoziomNizszy", 0, 100 - ThresholdGap, 60, 1, W * 3 / 5 + 25);
    centreOn(UDPoziomNizszy, LPoziomNizszy);

    // Joins one threshold's edit to its up-down and attaches the three handlers. Both ways of
    // changing the value, typing and clicking, have to end in the same gap rule.
    auto thresholdEdit = [&](const char* name, const char* text, const TLabel* row, TUpDown* upDown, Handler enter,
                             Handler exit, void (CBasePanelCont::*upDownClick)(TObject*, TUDBtnType)) {
        TEdit* edit = createEdit(group, owner, name, text, W * 3 / 5, 25, false);
        centreOn(edit, row);
        edit->OnEnter = Closure(this, enter);
        edit->OnExit = Closure(this, exit);
        upDown->Associate = edit;
        upDown->OnClick = Closure(this, upDownClick);
        return edit;
    };
    EPoziomWyzszy =
        thresholdEdit("EPoziomWyzszy", "80", LPoziomWyzszy, UDPoziomWyzszy, &CBasePanelCont::EPoziomWyzszyEnter,
                      &CBasePanelCont::EPoziomWyzszyExit, &CBasePanelCont::UDPoziomWyzszyClick);
    EPoziomNizszy =
        thresholdEdit("EPoziomNizszy", "60", LPoziomNizszy, UDPoziomNizszy, &CBasePanelCont::EPoziomNizszyEnter,
                      &CBasePanelCont::EPoziomNizszyExit, &CBasePanelCont::UDPoziomNizszyClick);

    // At creation the band shows the thresholds themselves; after the first
    // rule it shows the values strictly between them.
    EPoziomAktualny = createEdit(group, owner, "EPoziomAktualny", EPoziomNizszy->Text() + "-" + EPoziomWyzszy->Text(),
                                 W * 3 / 5, 42, true);
    centreOn(EPoziomAktualny, LPoziomAktualny);

    group->Hint = "Progi poziomu trudności";
    setHint(UpperHint, {LPoziomWyzszy, UDPoziomWyzszy, EPoziomWyzszy});
    setHint(LowerHint, {LPoziomNizszy, UDPoziomNizszy, EPoziomNizszy});
}

// Writes the pair and the band together, so that they cannot disagree. The callers keep a gap of
// at least 15, so the band is never empty: 60 and 75 give "61-74".
void CBasePanelCont::writeThresholds(int lower, int upper) {
    EPoziomNizszy->Text = IntToStr(lower);
    EPoziomWyzszy->Text = IntToStr(upper);
    EPoziomAktualny->Text = IntToStr(lower + 1) + "-" + IntToStr(upper - 1);
}

// The upper threshold stays and the lower one gives way. With 60 and an upper of 70, 60 >= 55
// holds, so the lower becomes 55 and the band "56-69". With an upper of 75 the lower stays at 60.
void CBasePanelCont::upperThresholdChanged() {
    // StrToInt raises EConvertError on text that is no number, so both edits must hold numbers
    // when the rule runs.
    int lower = StrToInt(EPoziomNizszy->Text);
    const int upper = StrToInt(EPoziomWyzszy->Text);
    if (lower >= upper - ThresholdGap) lower = upper - ThresholdGap;
    writeThresholds(lower, upper);
}

// The mirror case: the lower threshold stays and the upper one gives way. A lower of 85 against 80
// moves the upper to 100.
void CBasePanelCont::lowerThresholdChanged() {
    const int lower = StrToInt(EPoziomNizszy->Text);
    int upper = StrToInt(EPoziomWyzszy->Text);
    if (lower + ThresholdGap >= upper) upper = lower + ThresholdGap;
    writeThresholds(lower, upper);
}

// The clicked threshold is the one that stays. The rule reads the two edits' texts, not the
// positions of the up-downs.
void CBasePanelCont::UDPoziomWyzszyClick(TObject*, TUDBtnType) { upperThresholdChanged(); }
void CBasePanelCont::UDPoziomNizszyClick(TObject*, TUDBtnType) { lowerThresholdChanged(); }
void CBasePanelCont::EPoziomWyzszyEnter(TObject*) { rememberEditText(EPoziomWyzszy, savedText); }
void CBasePanelCont::EPoziomNizszyEnter(TObject*) { rememberEditText(EPoziomNizszy, savedText); }

// The threshold the user typed stays; the other one moves away to keep the gap.
void CBasePanelCont::EPoziomWyzszyExit(TObject*) {
    int upper;
    // On a refusal the edit already has its saved text back, so the thresholds are as before and
    // the rule need not run.
    if (!checkNumericEdit(EPoziomWyzszy, UDPoziomWyzszy, savedText, upper)) return;
    // The lower edit has to move first, because lowerThresholdChanged keeps the lower value and
    // would push the typed one up. With 60 and a typed 50, the lower becomes 35, the rule finds 35
    // + 15 = 50 and leaves 50 alone. Without this line it would make it 75.
    if (upper < StrToInt(EPoziomNizszy->Text) + ThresholdGap) EPoziomNizszy->Text = IntToStr(upper - ThresholdGap);
    lowerThresholdChanged();
}

void CBasePanelCont::EPoziomNizszyExit(TObject*) {
    int lower;
    if (!checkNumericEdit(EPoziomNizszy, UDPoziomNizszy, savedText, lower)) return;
    // The same in the other direction: with an upper of 80 and a typed lower of 70, the upper is
    // first raised to 85, and the rule then leaves 70 as it is.
    if (lower > StrToInt(EPoziomWyzszy->Text) - ThresholdGap) EPoziomWyzszy->Text = IntToStr(lower + ThresholdGap);
    upperThresholdChanged();
}

// ---- Feedback, error-information and devices groups ---------------------------

void CBasePanelCont::createFeedbackGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    // The first group of the right-hand column, 420 to 595. It ends at 101, and the
    // error-information group starts at 108.
    const int W = 175, H = 86;
    PInformacjaZwrotna = createGroup(panel, owner, groupColor, 420, 15, W, H, "Inf. zwrotna o wykonaniu",
                                     ShapeInformacjaZwrotna, LInformacjaZwrotna);
    auto box = [&](const char* name, const char* caption, bool on, int top) {
        return createCheckedButton<TCheckBox>(PInformacjaZwrotna, owner, groupColor, name, caption, W / 8, top,
                                              W * 4 / 5, on);
    };
    // Tops of 25, 43 and 60. These boxes are independent and have no click handler, so all three
    // may be off.
    CkInformacjaWzrokowa = box("CkInformacjaWzrokowa", "wzrokowa", true, H * 6 / 20);
    CkInformacjaSluchowa = box("CkInformacjaSluchowa", "słuchowa", false, H * 10 / 20);
    CkInformacjaZmianyPoziomu = box("CkInformacjaZmianyPoziomu", "zmiana poziomu", false, H * 14 / 20);
}

void CBasePanelCont::createErrorInfoGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 175, H = 62;
    PInformacjaOBledzie = createGroup(panel, owner, groupColor, 420, 108, W, H, "Informacja o błędzie",
                                      ShapeInformacjaOBledzie, LInformacjaOBledzie);
    // Both on the group panel, so exactly one of them is on.
    RBDetekcja = createCheckedButton<TRadioButton>(PInformacjaOBledzie, owner, groupColor, "RBDetekcja", "detekcja",
                                                   W / 8, H * 7 / 20, W * 4 / 5, true);
    RBAnaliza = createCheckedButton<TRadioButton>(PInformacjaOBledzie, owner, groupColor, "RBAnaliza", "analiza", W / 8,
                                                  H * 13 / 20, W * 4 / 5, false);
}

void CBasePanelCont::createDevicesGroup(TWinControl* panel, TComponent* owner, TColor groupColor) {
    const int W = 175, H = 120;
    // Placed from the lower edge like the thresholds group and equally high, so the two line up at
    // the bottom of the panel.
    PUrzadzenia = createGroup(panel, owner, groupColor, 420, panel->Height - H - 15, W, H, "Urządzenia peryferyjne",
                              ShapeUrzadzenia, LUrzadzenia);
    auto box = [&](const char* name, const char* caption, bool on, int top, int width) {
        TCheckBox* b =
            createCheckedButton<TCheckBox>(PUrzadzenia, owner, groupColor, name, caption, W / 5, top, width, on);
        // Attached only after the box has its starting state. deviceBoxClick reads all four
        // fields, and they are not yet assigned while the boxes are being created.
        b->OnClick = Closure(this, &CBasePanelCont::deviceBoxClick);
        return b;
    };
    // At least one box has to start checked, because deviceBoxClick only reacts to clicks and
    // would not notice an empty start.
    CkKlawiatura = box("CkKlawiatura", "klawiatura", true, H * 3 / 12, CheckBoxWidth);
    CkPanel = box("CkPanel", "panel", false, H * 5 / 12, CheckBoxWidth);
    CkMysz = box("CkMysz", "mysz", true, H * 7 / 12, CheckBoxWidth);
    CkEkran = box("CkEkran", "ekran dotykowy", false, H * 9 / 12, 110);
}

// The last box on cannot be turned off. Turning one on again re-enters
// here once, finds a box on and does nothing.
void CBasePanelCont::deviceBoxClick(TObject* Sender) {
    TCheckBox* const boxes[] = {CkEkran, CkKlawiatura, CkMysz, CkPanel};
    // A click that leaves some box on is accepted as it is.
    if (std::any_of(std::begin(boxes), std::end(boxes), [](const TCheckBox* b) { return b->GetChecked(); })) return;
    // The box just cleared is the one turned on again: if only the keyboard was on and the user
    // clears it, it comes back. A sender that is none of the four turns the keyboard on.
    const auto sender = std::find(std::begin(boxes), std::end(boxes), Sender);
    (sender != std::end(boxes) ? *sender : CkKlawiatura)->Checked = true;
}

// ---- Naming pass, dialog buttons ------------------------------------------------

void CBasePanelCont::prefixControlNames(TWinControl* parent, const AnsiString& prefix) {
    // Renames the children, not parent itself. The prefix is added to whatever name is there, so a
    // second pass over the same controls would add it twice.
    for (int i = 0; i < parent->ControlCount; ++i) {
        TControl* child = parent->Controls[i];
        AnsiString name = child->Name;
        // The counter belongs to the form and runs on through nested groups, so two unnamed
        // controls do not get the same number.
        if (name.IsEmpty()) name = IntToStr(nameCounter++);
        // With the prefix "KolvarieDremata", CkPoziom becomes KolvarieDremataCkPoziom, the name
        // under which settingValue and applySetting look for it.
        child->Name = prefix + name;
        // Only the exact classes: a control derived from a panel keeps its
        // children's names its own business.
        const AnsiString kind = child->ClassName();
        // The class-name test is what makes the static_cast valid: both classes are window
        // controls.
        if (kind == "TGroupBox" || kind == "TPanel") prefixControlNames(static_cast<TWinControl*>(child), prefix);
    }
}

void CBasePanelCont::createDialogButtons(TPanel* panel, TForm* form) {
    // Does nothing unless there are both a panel and a form to put the buttons on.
    if (!panel || !form) return;
    // Off while the buttons are placed and on again at the end, so that the form is fitted once,
    // around the panel and both buttons.
    form->AutoSize = false;
    form->BorderStyle = bsDialog;
    form->Position = poScreenCenter;
    form->BorderWidth = 8;
    form->Color = clBtnFace;

    auto button = [&](TButton*& b, const char* caption, int left, int top) {
        // A button from an earlier call is freed first, so a repeated call replaces the pair. b
        // refers to the form's field, which then holds the new button.
        if (b) b->Free();
        b = new TButton(form);
        b->Parent = form;
        b->Caption = caption;
        b->SetBounds(left, top, 80, b->Height);
        b->Visible = true;
        b->Font->Name = "MS Sans Serif";
        b->Font->Size = 8;
    };
    // Right-aligned under the panel: a panel at 0, 608 wide, puts this button at 528 and the next
    // one at 440.
    button(BZastosuj, "&Zastosuj", panel->Left + panel->Width - 80, panel->Top + panel->Height + 8);
    BZastosuj->ModalResult = mrOk;
    BZastosuj->Default = true;
    // Placed relative to the first button, which therefore has to exist already.
    button(BAnuluj, "&Anuluj", BZastosuj->Left - 80 - 8, BZastosuj->Top);
    BAnuluj->ModalResult = mrCancel;
    BAnuluj->Cancel = true;

    form->AutoSize = true;
    panel->BevelInner = bvLowered;
    panel->BevelOuter = bvNone;
}

// ---- Numeric edit check -----------------------------------------------------------

void CBasePanelCont::showInvalidValueMessage(const AnsiString& text) {
    // Modal: the caller goes on, and restores the old text, only after the box is closed. The
    // answer is not used, as there is a single button.
    MessageDlg("Nieprawidłowa wartość: " + text + "." + "\nMusi być wprowadzona wartość numeryczna dodatnia.", mtError,
               TMsgDlgButtons() << mbCancel, 0);
}

void CBasePanelCont::showOutOfRangeMessage(const AnsiString& text, int min, int max) {
    // Quotes the text as typed and the bounds it was checked against, for example "1 - 100".
    MessageDlg("Wartość poza zakresem: " + text + "." + "\nDopuszczalny zakres to: " + IntToStr(min) + " - " +
                   IntToStr(max) + ".",
               mtError, TMsgDlgButtons() << mbCancel, 0);
}

// Trimmed, so the text put back after a refusal has no stray blanks.
void CBasePanelCont::rememberEditText(const TEdit* edit, AnsiString& saved) { saved = edit->GetText().Trim(); }

// Returns true and sets value only for a number within the up-down's range. Otherwise it shows
// why, puts saved back and leaves value unset, so callers must test the result before using it.
bool CBasePanelCont::checkNumericEdit(TEdit* edit, const TUpDown* bound, const AnsiString& saved, int& value) {
    // The trimmed text is written back, so an accepted " 12 " stays in the edit as "12".
    edit->Text = edit->GetText().Trim();
    const AnsiString text = edit->Text;
    // Tested before the range, so "-5" is reported as not being a positive number and not as out
    // of range.
    if (!isDigits(text.view())) {
        showInvalidValueMessage(text);
        edit->Text = saved;
        return false;
    }
    const long long v = digitValue(text.view());
    // The bounds are read at the time of the check, so a range changed after creation is
    // respected.
    const int lo = bound->GetMin(), hi = bound->GetMax();
    if (v < lo || v > hi) {
        showOutOfRangeMessage(text, lo, hi);
        edit->Text = saved;
        return false;
    }
    // The cast loses nothing, since v lies between two int bounds here.
    value = static_cast<int>(v);
    return true;
}

// Unlike checkNumericEdit it shows no message and leaves the edit alone: a number out of range is
// moved to the nearest bound. With 1 to 100, "150" gives 100 and "-5" gives 1.
int CBasePanelCont::numberInRange(const TEdit* edit, const TUpDown* bound) {
    const AnsiString text = edit->GetText().Trim();
    std::string_view digits = text.view();
    const bool negative = !digits.empty() && digits.front() == '-';
    // One sign at most is taken off, so "+7" is 7 while "--7" fails the digit test below.
    if (negative || (!digits.empty() && digits.front() == '+')) digits.remove_prefix(1);
    // Empty text and a sign on its own also end here, so callers have to expect the exception.
    if (!isDigits(digits)) throw EConvertError("'" + text + "' is not a valid integer value");
    const long long v = negative ? -digitValue(digits) : digitValue(digits);
    // Max first, then Min: an empty range gives its Min, as the up-down's
    // own step does.
    return static_cast<int>(std::max<long long>(std::min<long long>(v, bound->GetMax()), bound->GetMin()));
}
