// The control bar's status area at its left end: module name, working time,
// time left, level and the counts of right and wrong answers in small rows,
// or one large level number in their place.
#include "ControlPanel.h"

#include <algorithm>

namespace {

// TColor keeps blue in the high byte and red in the low one, so this is red 131, green 168, blue
// 209: a light blue.
constexpr TColor StatusColor = static_cast<TColor>(0xD1A883);

// One caption and value pair of the area. The member pointers let createPanelInfoRow fill any pair
// with the same code. The table is indexed by row - 1, so its order must follow the Info constants
// from InfoModule to InfoWrongAnswers.
struct Row {
    TLabel* ControlPanel::*caption;
    TLabel* ControlPanel::*value;
    const char* captionName;
    const char* valueName;
    // Pixels from the area's left edge. It also sets the value's width, which ends two pixels
    // short of the area's right edge.
    int valueLeft;
    TColor valueColour;
};
constexpr Row Rows[] = {
    {&ControlPanel::LabelNazwa, &ControlPanel::LabelModuleName, "LabelNazwa", "LabelModuleName", 60, clBlue},
    {&ControlPanel::LabelCzasMiniony, &ControlPanel::LabelTimeExpired, "LabelCzasMiniony", "LabelTimeExpired", 100,
     clBlue},
    {&ControlPanel::LabelCzasPozostaly, &ControlPanel::LabelTimeLeft, "LabelCzasPozostaly", "LabelTimeLeft", 100,
     clBlue},
    {&ControlPanel::LabelPoziomTrudn, &ControlPanel::LabelLevel, "LabelPoziomTrudn", "LabelLevel", 136, clBlue},
    {&ControlPanel::LabelPoprawne, &ControlPanel::LabelCorrect, "LabelPoprawne", "LabelCorrect", 136, clGreen},
    {&ControlPanel::LabelBledne, &ControlPanel::LabelFailed, "LabelBledne", "LabelFailed", 136, clRed},
};

// Read at row - 1 up to InfoLevelNumber, so it needs a seventh entry although that row makes no
// use of its caption.
constexpr const char* RowCaptions[] = {
    "Moduł:", "Czas pracy:", "Czas do końca:", "Poziom trudności:", "Odp. poprawne:", "Odp. błędne:", ""};

// The rows' font follows the height of the window the bar stands in.
struct RowFont {
    const char* name;
    int size;
    bool bold;
};
// Both limits are inclusive: a window 600 high gets size 7, 601 to 768 gets size 8, and from 769
// on the same size in bold.
RowFont rowFont(int windowHeight) {
    if (windowHeight <= 600) return {"Arial", 7, false};
    if (windowHeight <= 768) return {"MS Sans Serif", 8, false};
    return {"MS Sans Serif", 8, true};
}

void applyRowFont(TLabel* label, const RowFont& f) {
    label->Font->Name = f.name;
    label->Font->Size = f.size;
    if (f.bold) label->Font->Style = TFontStyles() << fsBold;
}

}  // namespace

// Takes effect at the next buildPanelInfo; labels that already stand are not touched. Any number
// but 0 counts as shown.
void ControlPanel::setPanelInfoMode(int mode) {
    if (mode == -1) mode = 1;
    panelInfoMode = mode;
    panelInfoShown = mode != 0;
}

void ControlPanel::buildPanelInfo() {
    if (!panelInfoShown) return;
    createPanelInfo();
    // All seven rows are built whatever the mode, because applyPanelInfoMode does nothing until
    // every label exists.
    for (int row = InfoModule; row <= InfoLevelNumber; ++row) createPanelInfoRow(row, RowCaptions[row - 1]);
    applyPanelInfoMode(panelInfoMode);
}

void ControlPanel::createPanelInfo() {
    const int w = Width, h = Height;
    PanelInfo = new TPanel(this);
    PanelInfo->Name = "PanelInfo";
    PanelInfo->Parent = this;
    PanelInfo->Caption = "";
    PanelInfo->Font->Name = "Arial";
    PanelInfo->Color = StatusColor;
    // A bar lower than the two margins gets an area of no height, not a
    // negative one.
    PanelInfo->SetBounds(8, 8, w / 8, std::max(0, h - 16));
    PanelInfo->BevelInner = bvLowered;
    PanelInfo->BevelOuter = bvNone;
    PanelInfo->BevelWidth = 1;
    PanelInfo->Visible = true;
    // A button left of the block can reach into this area; the area then lies in front of it.
    PanelInfo->BringToFront();
    // The final width, which the rows read, so the area must be finished before them. A bar 800
    // wide gives 160, one of 801 gives 133, 1280 gives 182 and 1600 gives 200.
    PanelInfo->Width = w <= 800 ? w / 5 : w <= 1024 ? w / 6 : w <= 1280 ? w / 7 : w / 8;
}

void ControlPanel::createPanelInfoRow(int row, const AnsiString& caption) {
    if (!PanelInfo || row < InfoModule || row > InfoLevelNumber) return;
    const TWinControl* window = Parent;
    // Without a parent the bar's own height picks the font and the spacing.
    const int windowHeight = window ? window->Height() : Height();
    const RowFont font = rowFont(windowHeight);
    const int ch = ClientHeight, ph = PanelInfo->Height;
    // With a client height of 80 and an area 64 high, row 3 stands at 1 + 10 * 2 = 21 in a window
    // up to 600 high. In the tallest windows it stands at 5 + 128 / 7 = 23; multiplying first
    // keeps the truncation from adding up over the rows.
    const int top = windowHeight <= 600   ? ch / 64 + (ph / 7 + 1) * (row - 1)
                    : windowHeight <= 768 ? ch / 32 + (ph / 7 + 1) * (row - 1)
                                          : ch / 16 + ((row - 1) * ph) / 7;
    if (row == InfoLevelNumber) {
        LabelLevelNumber = new TLabel(PanelInfo);
        LabelLevelNumber->Name = "LabelLevelNumber";
        LabelLevelNumber->Parent = PanelInfo;
        LabelLevelNumber->Caption = "";
        // Name, size and style in one change: the label measures itself at
        // each, and the plain font of that size would be loaded for nothing.
        TFont large;
        large.Assign(LabelLevelNumber->Font);
        large.Name = "Arial";
        large.Size = 4 * font.size;
        large.Style = TFontStyles() << fsBold;
        LabelLevelNumber->Font = &large;
        // Its height stays the one it took for that font with no text.
        LabelLevelNumber->AutoSize = false;
        LabelLevelNumber->Width = std::max(0, PanelInfo->Width - 8);
        LabelLevelNumber->Alignment = taCenter;
        LabelLevelNumber->Left = 4;
        // Uses the height taken above: in an area 64 high a label of 50 starts at 32 - 25 = 7.
        LabelLevelNumber->Top = ph / 2 - LabelLevelNumber->Height / 2;
        LabelLevelNumber->Font->Color = clBlue;
        return;
    }
    const Row& r = Rows[row - 1];
    TLabel* name = this->*r.caption = new TLabel(PanelInfo);
    name->Name = r.captionName;
    name->Parent = PanelInfo;
    name->Caption = caption;
    applyRowFont(name, font);
    // Caption and font are set before this, since the label's own size, kept here, follows from
    // them.
    name->SetBounds(8, top, name->Width, name->Height);
    TLabel* value = this->*r.value = new TLabel(PanelInfo);
    value->Name = r.valueName;
    value->Parent = PanelInfo;
    value->Caption = "";
    applyRowFont(value, font);
    value->Font->Color = r.valueColour;
    // Fixed from here on, so that a text set later cannot change the width given below.
    value->AutoSize = false;
    // An area 160 wide leaves a value starting at 136 just 22 pixels; a narrower area stops at
    // zero instead of going negative.
    value->SetBounds(r.valueLeft, top, std::max(0, PanelInfo->Width - r.valueLeft - 2), value->Height);
}

void ControlPanel::applyPanelInfoMode(int mode) {
    TLabel* labels[] = {LabelNazwa,         LabelModuleName, LabelCzasMiniony, LabelTimeExpired,
                        LabelCzasPozostaly, LabelTimeLeft,   LabelPoziomTrudn, LabelLevel,
                        LabelPoprawne,      LabelCorrect,    LabelBledne,      LabelFailed};
    // All or nothing: one absent label leaves every label as it is, so the loop below can use the
    // pointers unchecked.
    if (!LabelLevelNumber || std::find(std::begin(labels), std::end(labels), nullptr) != std::end(labels)) return;
    if (mode < 0 || mode > 2) return;
    // Modes 1 and 2 exclude each other, and mode 0 hides both groups.
    for (TLabel* label : labels) label->Visible = mode == 2;
    LabelLevelNumber->Visible = mode == 1;
}

// The text is kept nowhere but in the label. Before the area is built the call does nothing, and
// rows built anew start without the earlier text.
void ControlPanel::setPanelInfoText(int row, const AnsiString& text) {
    if (row < InfoModule || row > InfoLevelNumber) return;
    // Rows ends at InfoWrongAnswers, so the level number has to be picked out before the table is
    // indexed.
    TLabel* label = row == InfoLevelNumber ? LabelLevelNumber : this->*Rows[row - 1].value;
    if (label) label->Caption = text;
}
