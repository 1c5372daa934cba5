/*
 * Builds its labels and two group boxes once, in the constructor, and afterwards rewrites just the
 * value labels from a results record. Captions and values come from one helper and differ by Look,
 * values being bold. Until showResults has run, the value labels hold a placeholder text; that
 * method fills them, works out the three shares and makes the panel visible at the end.
 */
#include "InfoPanel.h"

#include "Forms.h"
#include "SysUtils.h"

namespace {

// Both the constructor and placeOnScreen count with this size, so a change here moves the panel as
// well as resizing it. The label positions further down are fixed pixels and do not follow.
constexpr int PanelWidth = 457;
constexpr int PanelHeight = 230;

enum class Look { caption, value };

void applyFont(TControl* control, Look look) {
    // Cleared first, so that the font set below is the control's own and a later change of the
    // parent's font does not replace it.
    control->ParentFont = false;
    TFont* font = control->Font;
    if (look == Look::value) {
        font->Charset = DEFAULT_CHARSET;
        font->Color = clWindowText;
    }
    // A negative height gives the character height in pixels, without the internal leading of the
    // line.
    font->Height = -11;
    font->Name = "MS Sans Serif";
    if (look == Look::value) font->Style = font->Style() << fsBold;
}

// A label keeps the platform's auto-size: the size given here holds only
// until its caption is set, so the width follows the text in the end.
TLabel* makeLabel(TWinControl* on, const char* caption, int left, int top, int width, Look look) {
    auto* label = new TLabel(on);
    label->Parent = on;
    label->SetBounds(left, top, width, 13);
    applyFont(label, look);
    label->Caption = caption;
    return label;
}

// "Data" is a placeholder for every value, not just the date, and is overwritten when results are
// shown.
TLabel* makeValue(TWinControl* on, int left, int top) { return makeLabel(on, "Data", left, top, 28, Look::value); }

// Labels placed in the box count their coordinates from the box's corner, not the panel's.
TGroupBox* makeGroup(TWinControl* on, const char* caption, int left, int top, int width, int height, int tabOrder) {
    auto* box = new TGroupBox(on);
    box->Parent = on;
    box->SetBounds(left, top, width, height);
    box->ParentFont = false;
    box->Font->Height = -11;
    box->Font->Name = "MS Sans Serif";
    box->Caption = caption;
    box->TabOrder = tabOrder;
    return box;
}

// "#,##0.00" of a whole number of percent, which never reaches a thousand.
AnsiString percentText(long long percent) { return IntToStr(percent) + AnsiString(DecimalSeparator) + "00"; }

}  // namespace

TPoint InfoPanel::placeOnScreen(int screenWidth, int screenHeight) {
    return {(screenWidth - PanelWidth) / 2, static_cast<int>((screenHeight - PanelHeight) - 0.13 * screenHeight)};
}

InfoPanel::InfoPanel(TComponent* owner) : TPanel(owner) {
    // Taken from the screen as it is at construction; showResults does not place the panel again.
    const TPoint at = placeOnScreen(Screen->Width, Screen->Height);
    SetBounds(at.x, at.y, PanelWidth, PanelHeight);

    LData = makeLabel(this, "Data", 32, 40, 23, Look::caption);
    LCzasTrwania = makeLabel(this, "Czas trwania", 32, 64, 60, Look::caption);
    LCzasTrwaniaMin = makeLabel(this, "min", 184, 64, 60, Look::caption);
    LPowtorzenia = makeLabel(this, "Liczba powtórzeń prezentacji dźwiękowej", 30, 208, 222, Look::caption);
    LTytul = makeLabel(this, "Trening - podsumowanie", 8, 8, 122, Look::value);
    LDataVal = makeValue(this, 128, 40);
    LCzasTrwaniaVal = makeValue(this, 128, 64);
    LPowtorzeniaVal = makeValue(this, 260, 208);

    GBPoziom = makeGroup(this, "Poziom", 24, 88, 185, 57, 1);
    LPoczatkowy = makeLabel(GBPoziom, "początkowy", 8, 16, 57, Look::caption);
    LAktualny = makeLabel(GBPoziom, "aktualny", 8, 36, 43, Look::caption);
    LPoczatkowyVal = makeValue(GBPoziom, 104, 16);
    LAktualnyVal = makeValue(GBPoziom, 104, 36);

    GBOdpowiedzi = makeGroup(this, "Odpowiedzi", 232, 88, 205, 105, 2);
    TGroupBox* g = GBOdpowiedzi;
    LPrawidlowe = makeLabel(g, "prawidłowe", 8, 16, 55, Look::caption);
    LBledne = makeLabel(g, "błędne", 8, 32, 34, Look::caption);
    LPrzekroczenia = makeLabel(g, "przekr. czasu", 8, 48, 63, Look::caption);
    // An answer line is put together from separate labels with a common top: the count at 88, "("
    // at 120, the share at 126 and "%)" at 170. Move one and the others of its line have to move
    // too.
    LPrzekroczeniaNawias = makeLabel(g, "(", 120, 48, 3, Look::caption);
    LBledneNawias = makeLabel(g, "(", 120, 32, 3, Look::caption);
    LPrawidloweNawias = makeLabel(g, "(", 120, 16, 3, Look::caption);
    LPrzekroczeniaProcent = makeLabel(g, "%)", 170, 48, 11, Look::caption);
    LBledneProcent = makeLabel(g, "%)", 170, 32, 11, Look::caption);
    LPrawidloweProcent = makeLabel(g, "%)", 170, 16, 11, Look::caption);
    LPoprawki = makeLabel(g, "Liczba poprawek", 8, 80, 81, Look::caption);
    LPrawidloweVal = makeValue(g, 88, 16);
    LBledneVal = makeValue(g, 88, 32);
    LPrzekroczeniaVal = makeValue(g, 88, 48);
    LPrawidloweProcentVal = makeValue(g, 126, 16);
    LBledneProcentVal = makeValue(g, 126, 32);
    LPrzekroczeniaProcentVal = makeValue(g, 126, 48);
    LPoprawkiVal = makeValue(g, 96, 80);

    LCzasDoKonca = makeLabel(this, "Czas do końca", 232, 64, 60, Look::caption);
    LCzasDoKoncaMin = makeLabel(this, "min", 384, 64, 60, Look::caption);
    LCzasDoKoncaVal = makeValue(this, 328, 64);
}

void InfoPanel::showResults(const TRN_RESULTS& r, TDateTime planned) {
    LDataVal->Caption = DateToStr(r.date);
    // Past the planned time the difference is negative; the time text shows
    // its magnitude.
    LCzasDoKoncaVal->Caption = TimeToStr(planned - r.workTime);
    LCzasTrwaniaVal->Caption = TimeToStr(r.workTime);
    LPoczatkowyVal->Caption = IntToStr(r.levelStart);
    LAktualnyVal->Caption = IntToStr(r.levelStop);
    LPowtorzeniaVal->Caption = IntToStr(r.soundRepeats);
    LPoprawkiVal->Caption = IntToStr(r.corrections);
    LPrawidloweVal->Caption = IntToStr(r.correct);
    LBledneVal->Caption = IntToStr(r.incorrect);
    LPrzekroczeniaVal->Caption = IntToStr(r.timeExp);
    // The shares are of the three counts shown, not of the record's total.
    long long divisor = static_cast<long long>(r.correct) + r.incorrect + r.timeExp;
    // Before the first answer the three counts are 0; a divisor of 1 then gives shares of 0
    // instead of a division by zero.
    if (divisor == 0) divisor = 1;
    // Multiplying before dividing keeps the share from being cut to 0, and 100LL makes it a 64-bit
    // product. The remainder is dropped: counts of 1, 1 and 1 give 33 each, so the shares may add
    // up to less than 100.
    LPrawidloweProcentVal->Caption = percentText(r.correct * 100LL / divisor);
    LBledneProcentVal->Caption = percentText(r.incorrect * 100LL / divisor);
    LPrzekroczeniaProcentVal->Caption = percentText(r.timeExp * 100LL / divisor);
    Visible = true;
}
