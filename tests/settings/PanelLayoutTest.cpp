// The settings form as built: the form and its embedded panel, every group's
// place, every control's place, caption, range, look and first state.
#include "PanelFixture.h"

#include <functional>
#include <set>

namespace {

// TColor holds its bytes as blue, green, red from the high end down, so 0xD9A98C means blue 0xD9,
// green 0xA9 and red 0x8C. A colour copied from an RGB tool has to have its first and last byte
// swapped before it is compared here.
constexpr TColor PanelColor = 0xD9A98C;
// Serves both as the brush of the group shapes and as the colour of the boxes and labels lying on
// them, so a control's own rectangle does not stand out from its group.
constexpr TColor GroupColor = 0xF0CAA6;

// Adds nothing to PanelTest and only gives these tests a suite name of their own. GoogleTest
// builds a new fixture object for each test, so no test may count on clicks or values left behind
// by another.
class PanelLayout : public PanelTest {};

TEST_F(PanelLayout, FormPanelAndDialogButtons) {
    EXPECT_EQ(f.ClassName(), "TKolvarieDremataPanelForm");
    EXPECT_EQ(f.Name(), "KolvarieDremataPanelForm");
    EXPECT_EQ(text(&f), "Kolvarie - dremata: Ustawienia");
    // With no owner, no other component destroys the form. Whoever holds it has to, as the last
    // test of this suite does through form.reset().
    EXPECT_EQ(f.Owner(), nullptr);
    EXPECT_EQ(f.BorderStyle(), bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.BorderWidth, 8);
    EXPECT_TRUE(f.AutoSize);
    EXPECT_EQ(f.Color(), clBtnFace);
    // AutoSize wins over the 650 x 420 it is given: the client area is the
    // panel with the dialog buttons below it, inset by the border.
    EXPECT_EQ(f.Width(), 608 + 2 * 8);
    // The buttons' top at 393, their height of 25 and the border above and below give 434. The
    // button loop below checks no height, so this sum is where the 25 is pinned. The panel ends at
    // 385, which leaves a gap of 8 above the buttons.
    EXPECT_EQ(f.Height(), 393 + 25 + 2 * 8);

    TPanel* p = f.Panel_KolvarieDremata;
    // ASSERT rather than EXPECT, because the lines below dereference the pointer; a null panel has
    // to end the test here instead of crashing the run.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name(), "Panel_KolvarieDremata");
    EXPECT_EQ(p->Owner(), &f);
    EXPECT_EQ(p->Parent(), &f);
    EXPECT_EQ(p->TabOrder(), 0);
    // The four numbers are compared as one vector, so a failure prints the whole rectangle and not
    // just the side that moved.
    EXPECT_EQ((std::vector<int>{p->Left, p->Top, p->Width, p->Height}), (std::vector<int>{0, 0, 608, 385}));
    EXPECT_EQ(p->BevelInner(), bvLowered);
    EXPECT_EQ(p->BevelOuter(), bvNone);
    EXPECT_EQ(p->Color(), PanelColor);
    EXPECT_EQ(p->Font->Name(), "Arial");
    EXPECT_EQ(p->Font->Size(), 10);

    // The buttons are set from the right: 528 + 80 = 608 is flush with the panel's right edge, and
    // 440 + 80 = 520 leaves 8 pixels between the two. Changing the panel's width means changing
    // both lefts.
    const struct {
        TButton* button;
        const char* caption;
        int left;
        TModalResult result;
        bool isDefault, isCancel;
    } buttons[] = {{f.BZastosuj, "&Zastosuj", 528, mrOk, true, false},
                   {f.BAnuluj, "&Anuluj", 440, mrCancel, false, true}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(text(b.button), b.caption);
        EXPECT_EQ(b.button->Left(), b.left);
        EXPECT_EQ(b.button->Top(), 393);
        EXPECT_EQ(b.button->Width(), 80);
        // In the VCL a button with a nonzero ModalResult closes a form shown modally and becomes
        // the result of ShowModal, so these values decide whether the caller sees an accepted or a
        // cancelled dialog.
        EXPECT_EQ(b.button->ModalResult, b.result);
        // Default lets Enter press the button and Cancel lets Escape press it. Each flag is also
        // checked to be off on the other button, since two default buttons would compete for the
        // same key.
        EXPECT_EQ(b.button->Default(), b.isDefault);
        EXPECT_EQ(b.button->Cancel, b.isCancel);
        EXPECT_TRUE(b.button->Visible());
        EXPECT_EQ(b.button->Font->Name(), "MS Sans Serif");
        EXPECT_EQ(b.button->Font->Size(), 8);
        // The buttons come after the naming pass and keep no name.
        EXPECT_EQ(b.button->Name(), "");
        // The form owns the dialog buttons, unlike the settings controls inside the panel, whose
        // owner is the application.
        EXPECT_EQ(b.button->Owner(), &f);
        EXPECT_EQ(b.button->Parent(), &f);
    }
}

// Compares each group with one row of the table, then checks the parts that are alike in all nine:
// colours, filling background, and an underlined title centred at the top.
TEST_F(PanelLayout, EveryGroupHasItsFrameAndTitle) {
    // The rows form three columns at 15, 225 and 420, with widths of 200, 185 and 175, so 10
    // pixels lie between columns (15 + 200 = 215, then 225). Each column ends at 370, for example
    // 250 + 120 or 230 + 140, which is 15 above the panel's bottom at 385. Keep these sums when a
    // group is resized.
    const struct {
        const char* title;
        TPanel* group;
        TShape* background;
        TLabel* label;
        int left, top, width, height;
    } groups[] = {
        {"Ustawienia podstawowe", f.PUstawieniaPodstawowe, f.ShapeUstawieniaPodstawowe, f.LUstawieniaPodstawowe, 15, 15,
         200, 177},
        {"Materiał ćwiczeniowy", f.PMaterial, f.ShapeMaterial, f.LMaterial, 225, 15, 185, 140},
        {"Pomoce", f.PPomoce, f.ShapePomoce, f.LPomoce, 15, 230, 200, 140},
        {"Podpowiedzi", f.PPodpowiedzi, f.ShapePodpowiedzi, f.LPodpowiedzi, 225, 178, 185, 60},
        {"Opcje zadania", f.POpcjeZadania, f.ShapeOpcjeZadania, f.LOpcjeZadania, 420, 178, 175, 60},
        {"Progi poziomu trudności", f.PRegulacjaPoziomuTrudnosci, f.ShapeRegulacjaPoziomuTrudnosci,
         f.LRegulacjaPoziomuTrudnosci, 225, 250, 185, 120},
        {"Inf. zwrotna o wykonaniu", f.PInformacjaZwrotna, f.ShapeInformacjaZwrotna, f.LInformacjaZwrotna, 420, 15, 175,
         86},
        {"Informacja o błędzie", f.PInformacjaOBledzie, f.ShapeInformacjaOBledzie, f.LInformacjaOBledzie, 420, 108, 175,
         62},
        {"Urządzenia peryferyjne", f.PUrzadzenia, f.ShapeUrzadzenia, f.LUrzadzenia, 420, 250, 175, 120},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.title);
        // The three pointers are tested together before any is used. Since ASSERT returns from the
        // test, the groups after a null one are not looked at.
        ASSERT_TRUE(g.group && g.background && g.label);
        EXPECT_EQ(g.group->Parent(), f.Panel_KolvarieDremata);
        EXPECT_EQ((std::vector<int>{g.group->Left, g.group->Top, g.group->Width, g.group->Height}),
                  (std::vector<int>{g.left, g.top, g.width, g.height}));
        EXPECT_EQ(g.group->Color(), PanelColor);
        // A bevel would take its width from the client area, and the background aligned to that
        // area would then come out smaller than the group. The size checks below rely on there
        // being none.
        EXPECT_EQ(g.group->BevelOuter(), bvNone);

        EXPECT_EQ(g.background->Parent(), g.group);
        // alClient makes the shape follow its group's size, so the width and height below are
        // expected to equal the group's own and need no column in the table.
        EXPECT_EQ(g.background->Align(), alClient);
        EXPECT_EQ(g.background->Brush->Color(), GroupColor);
        EXPECT_EQ(g.background->Pen->Color(), clBlack);
        EXPECT_EQ(g.background->Width(), g.width);
        EXPECT_EQ(g.background->Height(), g.height);
        // The background lies beneath everything else of the group.
        EXPECT_EQ(g.group->Controls[0], g.background);

        EXPECT_EQ(text(g.label), g.title);
        EXPECT_EQ(g.label->Parent(), g.group);
        EXPECT_TRUE(g.label->Transparent());
        EXPECT_TRUE(g.label->Font->Style().Contains(fsUnderline));
        EXPECT_EQ(g.label->Font->Name(), "Arial");
        EXPECT_EQ(g.label->Top(), 2);
        // The label's width depends on its text and font, so it is read from the live control
        // rather than written down. The division truncates: a title 121 wide in a group of 200
        // stands at 79 / 2 = 39, not at 40.
        EXPECT_EQ(g.label->Left(), (g.width - g.label->Width) / 2);
    }
}

// The first group is drawn as two outlined bands whose facing edges are painted over. The middle
// shape runs from 35 to 35 + 132 = 167, across the top band's lower edge near 70 and the bottom
// band's upper edge at 107, and its pen has the fill colour, so it shows no edge of its own.
TEST_F(PanelLayout, BasicGroupBandsCoverTheInnerEdges) {
    // The bottom band ends at 107 + 70 = 177, the group's height. The middle starts at 1 and is
    // 198 wide, leaving one pixel on each side so that the black vertical lines at 0 and 199 stay
    // visible.
    const struct {
        const char* what;
        TShape* shape;
        int left, top, width, height;
        TColor pen;
    } shapes[] = {
        {"top band", f.ShapeGora, 0, 0, 200, 70, clBlack},
        {"bottom band", f.ShapeDol, 0, 107, 200, 70, clBlack},
        {"middle", f.ShapeSrodek, 1, 35, 198, 132, GroupColor},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.shape->Parent(), f.PUstawieniaPodstawowe);
        EXPECT_EQ((std::vector<int>{s.shape->Left, s.shape->Top, s.shape->Width, s.shape->Height}),
                  (std::vector<int>{s.left, s.top, s.width, s.height}));
        EXPECT_EQ(s.shape->Brush->Color(), GroupColor);
        // The pen is what tells the shapes apart: black for the two bands, fill colour for the
        // middle. With a black pen the middle would draw a frame straight across the group.
        EXPECT_EQ(s.shape->Pen->Color(), s.pen);
    }
    // The bands lie beneath the title and the rows.
    EXPECT_EQ(f.PUstawieniaPodstawowe->Controls[3], f.ShapeSrodek);
    // Controls lists its entries from the back to the front among the graphic controls. The
    // background holds index 0, so the middle at 3 leaves 1 and 2 below it, and the title at 4 is
    // painted after it and stays readable.
    EXPECT_EQ(f.PUstawieniaPodstawowe->Controls[4], f.LUstawieniaPodstawowe);
}

// Three passes over the same controls: fixed places and captions first, then the controls whose
// top is derived from a neighbour, then the up-downs placed by their edits. A control with -1 as
// its top in the first table has that top checked in one of the other two.
TEST_F(PanelLayout, ControlsAtTheirPlaces) {
    // -1: the control keeps the height its class and font give it.
    const struct {
        const char* what;
        TControl* c;
        TWinControl* parent;
        // Left and top count from the parent group's corner, not from the panel's. The box and the
        // label of a row share one place, such as 16, 29 for CkPoziom and LPoziom, because one of
        // the two is hidden; StateAfterConstruction pins which.
        int left, top, width;
        // A null pointer means that no text is compared, whereas an empty string would demand an
        // empty text. The edits with null here have their text checked in RangesAndPositions.
        const char* caption;
    } controls[] = {
        {"CkPoziom", f.CkPoziom, f.PUstawieniaPodstawowe, 16, 29, 133, "Poziom trudności"},
        {"LPoziom", f.LPoziom, f.PUstawieniaPodstawowe, 16, 29, -1, "Poziom trudności"},
        {"EPoziom", f.EPoziom, f.PUstawieniaPodstawowe, 153, -1, 25, nullptr},
        {"CkCzasTreningu", f.CkCzasTreningu, f.PUstawieniaPodstawowe, 16, 53, 133, "Czas treningu [min]"},
        {"LCzasTreningu", f.LCzasTreningu, f.PUstawieniaPodstawowe, 16, 53, -1, "Czas treningu [min]"},
        {"ECzasTreningu", f.ECzasTreningu, f.PUstawieniaPodstawowe, 153, -1, 25, nullptr},
        {"CkCzasReakcji", f.CkCzasReakcji, f.PUstawieniaPodstawowe, 16, 77, 133, "Czas reakcji [min]"},
        {"LCzasReakcji", f.LCzasReakcji, f.PUstawieniaPodstawowe, 16, 77, -1, "Czas reakcji [min]"},
        {"ECzasReakcji", f.ECzasReakcji, f.PUstawieniaPodstawowe, 153, -1, 25, nullptr},
        {"CkLiczbaPoprawek", f.CkLiczbaPoprawek, f.PUstawieniaPodstawowe, 16, 101, 133, "Liczba poprawień"},
        {"LLiczbaPoprawek", f.LLiczbaPoprawek, f.PUstawieniaPodstawowe, 16, 101, -1, "Liczba poprawień"},
        {"ELiczbaPoprawek", f.ELiczbaPoprawek, f.PUstawieniaPodstawowe, 153, -1, 25, nullptr},
        {"LInformacja", f.LInformacja, f.PUstawieniaPodstawowe, 16, 126, 160, "Informacja"},
        {"CBInfoPanel", f.CBInfoPanel, f.PUstawieniaPodstawowe, 116, -1, 80, "poziom"},
        {"LSzybkosc", f.LSzybkosc, f.PUstawieniaPodstawowe, 16, 150, -1, "Tempo zadania"},
        {"CBSzybkosc", f.CBSzybkosc, f.PUstawieniaPodstawowe, 116, 148, 80, "normalne"},

        {"RBZdania", f.RBZdania, f.PMaterial, 13, 35, 158, "kolvarie w zdaniu"},
        {"RBPary", f.RBPary, f.PMaterial, 13, 55, 158, "kolvarie - pary"},
        {"EPP", f.EPP, f.PMaterial, 160, 5, 25, "1"},
        {"EPR", f.EPR, f.PMaterial, 160, 15, 25, "1"},
        {"EPC", f.EPC, f.PMaterial, 160, 25, 25, "1"},
        {"EPW", f.EPW, f.PMaterial, 160, 35, 25, "1"},
        {"EZP", f.EZP, f.PMaterial, 160, 45, 25, "1"},
        {"EZR", f.EZR, f.PMaterial, 160, 55, 25, "1"},
        {"EZC", f.EZC, f.PMaterial, 160, 65, 25, "1"},
        {"EZW", f.EZW, f.PMaterial, 160, 75, 25, "1"},
        {"CkPoziomMaterial", f.CkPoziomMaterial, f.PMaterial, 13, 95, 123, "Poziom trudności"},
        {"EPoziomMaterial", f.EPoziomMaterial, f.PMaterial, 137, 93, 25, "1"},
        {"UDPoziomMaterial", f.UDPoziomMaterial, f.PMaterial, 162, 93, 17, nullptr},

        {"CkBrakujaceLitery", f.CkBrakujaceLitery, f.PPomoce, 16, 24, 160, "brakujące litery"},
        {"UDBrakujaceLitery", f.UDBrakujaceLitery, f.PPomoce, 163, -1, 17, nullptr},
        {"EBrakujaceLitery", f.EBrakujaceLitery, f.PPomoce, 138, -1, 25, "30"},
        {"percent", f.LProcentBrakujaceLitery, f.PPomoce, 182, 24, 12, "%"},
        {"CkLiteryNaEkranie", f.CkLiteryNaEkranie, f.PPomoce, 16, 48, 160, "litery na ekranie"},
        {"CkBrakujaceSamogloski", f.CkBrakujaceSamogloski, f.PPomoce, 16, 72, 160, "brakujące samogłoski"},
        {"CkRozsypankaLiterowa", f.CkRozsypankaLiterowa, f.PPomoce, 16, 96, 160, "rozsypanka literowa"},

        {"CkPierwszaLitera", f.CkPierwszaLitera, f.PPodpowiedzi, 15, 28, 148, "pierwsza litera"},
        {"CkUsunBezCofniecia", f.CkUsunBezCofniecia, f.POpcjeZadania, 14, 28, 147, "płynne kasowanie"},

        {"LPoziomWyzszy", f.LPoziomWyzszy, f.PRegulacjaPoziomuTrudnosci, 37, 35, -1, "wyższy"},
        {"LProcentWyzszy", f.LProcentWyzszy, f.PRegulacjaPoziomuTrudnosci, 158, 35, -1, "%"},
        {"LPoziomNizszy", f.LPoziomNizszy, f.PRegulacjaPoziomuTrudnosci, 37, 60, -1, "niższy"},
        {"LProcentNizszy", f.LProcentNizszy, f.PRegulacjaPoziomuTrudnosci, 158, 60, -1, "%"},
        {"LPoziomAktualny", f.LPoziomAktualny, f.PRegulacjaPoziomuTrudnosci, 37, 86, -1, "aktualny"},
        {"LProcentAktualny", f.LProcentAktualny, f.PRegulacjaPoziomuTrudnosci, 158, 86, -1, "%"},
        {"UDPoziomWyzszy", f.UDPoziomWyzszy, f.PRegulacjaPoziomuTrudnosci, 136, -1, 17, nullptr},
        {"UDPoziomNizszy", f.UDPoziomNizszy, f.PRegulacjaPoziomuTrudnosci, 136, -1, 17, nullptr},
        {"EPoziomWyzszy", f.EPoziomWyzszy, f.PRegulacjaPoziomuTrudnosci, 111, -1, 25, "80"},
        {"EPoziomNizszy", f.EPoziomNizszy, f.PRegulacjaPoziomuTrudnosci, 111, -1, 25, "60"},
        {"EPoziomAktualny", f.EPoziomAktualny, f.PRegulacjaPoziomuTrudnosci, 111, -1, 42, "60-80"},

        {"CkInformacjaWzrokowa", f.CkInformacjaWzrokowa, f.PInformacjaZwrotna, 21, 25, 140, "wzrokowa"},
        {"CkInformacjaSluchowa", f.CkInformacjaSluchowa, f.PInformacjaZwrotna, 21, 43, 140, "słuchowa"},
        {"CkInformacjaZmianyPoziomu", f.CkInformacjaZmianyPoziomu, f.PInformacjaZwrotna, 21, 60, 140, "zmiana poziomu"},
        {"RBDetekcja", f.RBDetekcja, f.PInformacjaOBledzie, 21, 21, 140, "detekcja"},
        {"RBAnaliza", f.RBAnaliza, f.PInformacjaOBledzie, 21, 40, 140, "analiza"},
        {"CkKlawiatura", f.CkKlawiatura, f.PUrzadzenia, 35, 30, 97, "klawiatura"},
        {"CkPanel", f.CkPanel, f.PUrzadzenia, 35, 50, 97, "panel"},
        {"CkMysz", f.CkMysz, f.PUrzadzenia, 35, 70, 97, "mysz"},
        {"CkEkran", f.CkEkran, f.PUrzadzenia, 35, 90, 110, "ekran dotykowy"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.c, nullptr);
        // Places are relative to the parent, so the parent is checked first; the right numbers
        // inside the wrong group would still be a wrong layout.
        EXPECT_EQ(c.c->Parent(), c.parent);
        EXPECT_EQ(c.c->Left(), c.left);
        // A negative top marks a control that is lined up with another one. Its number depends on
        // font metrics, so it is checked below as a relation instead of as a constant.
        if (c.top >= 0) {
            EXPECT_EQ(c.c->Top(), c.top);
        }
        // The rows with -1 as their width are labels sized by their caption and font, which may
        // measure differently from one machine to the next.
        if (c.width >= 0) {
            EXPECT_EQ(c.c->Width(), c.width);
        }
        if (c.caption) {
            // For a box or label the text is the caption, for an edit its content and for a combo
            // box the chosen item, hence "poziom" and "normalne" in the table.
            EXPECT_EQ(text(c.c), c.caption);
        }
        // This holds for the settings controls, up-downs included. The dialog buttons lie outside
        // the panel and carry MS Sans Serif.
        EXPECT_EQ(c.c->Font->Name(), "Arial");
    }

    // Centred on X: the control's middle on X's middle, truncated.
    const struct {
        const char* what;
        TControl* c;
        // The reference is the box or label that starts the row. Its own top is fixed in the table
        // above, except that its height is left to the control.
        const TControl* on;
    } centred[] = {
        {"EPoziom", f.EPoziom, f.CkPoziom},
        {"ECzasTreningu", f.ECzasTreningu, f.CkCzasTreningu},
        {"ECzasReakcji", f.ECzasReakcji, f.CkCzasReakcji},
        {"ELiczbaPoprawek", f.ELiczbaPoprawek, f.CkLiczbaPoprawek},
        {"CBInfoPanel", f.CBInfoPanel, f.LInformacja},
        {"EBrakujaceLitery", f.EBrakujaceLitery, f.CkBrakujaceLitery},
        {"EPoziomWyzszy", f.EPoziomWyzszy, f.LPoziomWyzszy},
        {"EPoziomNizszy", f.EPoziomNizszy, f.LPoziomNizszy},
        {"EPoziomAktualny", f.EPoziomAktualny, f.LPoziomAktualny},
    };
    for (const auto& c : centred) {
        SCOPED_TRACE(c.what);
        // An edit 21 high beside a box at 29 that is 17 high gets 29 + (17 - 21) / 2 = 27. Integer
        // division truncates toward zero, so with an edit 20 high the result is 29 - 1 = 28. The
        // layout code has to round the same way, or the rows miss by one pixel.
        EXPECT_EQ(c.c->Top(), c.on->GetTop() + (c.on->GetHeight() - c.c->Height) / 2);
    }

    // Each up-down sits against its edit's right edge, as high as the edit.
    const struct {
        const char* what;
        TUpDown* upDown;
        TEdit* edit;
    } pairs[] = {
        {"UDPoziom", f.UDPoziom, f.EPoziom},
        {"UDCzasTreningu", f.UDCzasTreningu, f.ECzasTreningu},
        {"UDCzasReakcji", f.UDCzasReakcji, f.ECzasReakcji},
        {"UDLiczbaPoprawek", f.UDLiczbaPoprawek, f.ELiczbaPoprawek},
        {"UDPoziomMaterial", f.UDPoziomMaterial, f.EPoziomMaterial},
        {"UDBrakujaceLitery", f.UDBrakujaceLitery, f.EBrakujaceLitery},
        {"UDPoziomWyzszy", f.UDPoziomWyzszy, f.EPoziomWyzszy},
        {"UDPoziomNizszy", f.UDPoziomNizszy, f.EPoziomNizszy},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        // The association is checked along with the place, since it is what ties the up-down's
        // position to the edit's text.
        EXPECT_EQ(p.upDown->Associate(), p.edit);
        // For EPoziom this is 153 + 25 = 178. Where the first table also gives a left, the two
        // agree: 137 + 25 = 162 for UDPoziomMaterial and 111 + 25 = 136 for both threshold
        // up-downs.
        EXPECT_EQ(p.upDown->Left(), p.edit->Left + p.edit->Width);
        EXPECT_EQ(p.upDown->Top(), p.edit->Top());
        EXPECT_EQ(p.upDown->Width(), 17);
        EXPECT_EQ(p.upDown->Height(), p.edit->Height());
    }
}

TEST_F(PanelLayout, LooksOfEditsCombosAndBoxes) {
    // A sample is enough for the look: the edits of the rows and thresholds, and the first and
    // last of the eight remembered levels.
    for (TEdit* e : {f.EPoziom, f.ECzasTreningu, f.ECzasReakcji, f.ELiczbaPoprawek, f.EPoziomWyzszy, f.EPoziomNizszy,
                     f.EPoziomAktualny, f.EBrakujaceLitery, f.EPoziomMaterial, f.EPP, f.EZW}) {
        SCOPED_TRACE(e->GetName().c_str());
        EXPECT_EQ(e->Color(), clInfoBk);
        // The edits are flat, while the combo boxes further down keep Ctl3D.
        EXPECT_FALSE(e->Ctl3D());
    }
    // Only the band and the remembered levels are read-only.
    for (TEdit* e : {f.EPoziomAktualny, f.EPP, f.EPR, f.EPC, f.EPW, f.EZP, f.EZR, f.EZC, f.EZW})
        EXPECT_TRUE(e->ReadOnly()) << e->GetName().c_str();
    // The counterpart that proves the word "only" above. The nine read-only edits and these eight
    // make up the 17 edits of the places table, so a new edit belongs in one of the two lists.
    for (TEdit* e : {f.EPoziom, f.ECzasTreningu, f.ECzasReakcji, f.ELiczbaPoprawek, f.EPoziomWyzszy, f.EPoziomNizszy,
                     f.EBrakujaceLitery, f.EPoziomMaterial})
        EXPECT_FALSE(e->ReadOnly()) << e->GetName().c_str();

    const struct {
        TComboBox* combo;
        std::vector<std::string> items;
    } combos[] = {{f.CBInfoPanel, {"brak", "poziom", "wszystko"}}, {f.CBSzybkosc, {"wolne", "normalne", "szybkie"}}};
    for (const auto& c : combos) {
        SCOPED_TRACE(c.combo->GetName().c_str());
        std::vector<std::string> items;
        // The items are copied into standard strings so that one comparison covers their number,
        // order and spelling, and a failure prints both lists.
        for (int i = 0; i < c.combo->Items->Count; ++i) items.emplace_back(c.combo->Items->Strings[i].c_str());
        EXPECT_EQ(items, c.items);
        // Index 1 is the second item, "poziom" and "normalne". An item inserted at the front would
        // shift the default without any change to the index.
        EXPECT_EQ(c.combo->ItemIndex(), 1);
        // A drop-down list takes no typed text, so the choice stays within the items compared
        // above.
        EXPECT_EQ(c.combo->Style(), csDropDownList);
        EXPECT_EQ(c.combo->Color(), clInfoBk);
        EXPECT_TRUE(c.combo->Ctl3D);
        EXPECT_EQ(c.combo->Font->Size(), 9);
    }

    // The element type is written out because a bare braced list in a range-for needs elements of
    // one type, while check boxes and radio buttons meet only in their common base TCheckedButton.
    for (TCheckedButton* b :
         std::initializer_list<TCheckedButton*>{f.CkPoziom, f.CkCzasReakcji, f.RBZdania, f.RBPary, f.CkPoziomMaterial,
                                                f.CkBrakujaceLitery, f.CkLiteryNaEkranie, f.CkPierwszaLitera,
                                                f.CkUsunBezCofniecia, f.CkInformacjaWzrokowa, f.RBAnaliza, f.CkEkran})
        EXPECT_EQ(b->Color(), GroupColor) << b->GetName().c_str();
    for (TLabel* l : {f.LCzasTreningu, f.LLiczbaPoprawek, f.LSzybkosc, f.LInformacja})
        EXPECT_EQ(l->Color(), GroupColor) << l->GetName().c_str();
}

// Checks the up-down and its edit separately, because the two can differ: UDCzasReakcji stands at
// 3 while its edit reads "5".
TEST_F(PanelLayout, RangesAndPositions) {
    const struct {
        const char* what;
        TUpDown* upDown;
        // The threshold rows leave a margin of 15 at both ends. With the lower one at its maximum
        // of 85 the upper one still fits at 100, and with the upper one at its minimum of 15 the
        // lower one still fits at 0. Changing one limit alone would leave no room for the gap that
        // the threshold rule keeps.
        int min, max, position, increment;
        const char* edit;
    } ranges[] = {
        // No level counts yet: the level's maximum is 0, and the edit follows.
        {"UDPoziom", f.UDPoziom, 1, 0, 0, 1, "0"},
        {"UDCzasTreningu", f.UDCzasTreningu, 5, 60, 30, 1, "30"},
        // The edit reads 5 while the up-down stays at 3.
        {"UDCzasReakcji", f.UDCzasReakcji, 1, 5, 3, 1, "5"},
        {"UDLiczbaPoprawek", f.UDLiczbaPoprawek, 1, 3, 2, 1, "2"},
        {"UDPoziomMaterial", f.UDPoziomMaterial, 1, 100, 1, 1, "1"},
        {"UDBrakujaceLitery", f.UDBrakujaceLitery, 10, 100, 30, 5, "30"},
        {"UDPoziomWyzszy", f.UDPoziomWyzszy, 15, 100, 80, 1, "80"},
        {"UDPoziomNizszy", f.UDPoziomNizszy, 0, 85, 60, 1, "60"},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.upDown->Min(), r.min);
        EXPECT_EQ(r.upDown->Max(), r.max);
        EXPECT_EQ(r.upDown->Position(), r.position);
        EXPECT_EQ(r.upDown->Increment(), r.increment);
        // The edit is reached through Associate, so an up-down tied to the wrong edit fails here
        // too.
        EXPECT_EQ(text(r.upDown->Associate()), r.edit);
    }
    // The three zero counts are the reason for the first row of the table, where the maximum of 0
    // lies below the minimum of 1.
    EXPECT_EQ((std::vector<int>{f.levelCounts[0], f.levelCounts[1], f.levelCounts[2]}), (std::vector<int>{0, 0, 0}));
}

// Pins the state before any click. A row's visibility, its enabling and its check mark are
// separate facts, and the tables hold them apart.
TEST_F(PanelLayout, StateAfterConstruction) {
    const struct {
        const char* what;
        TControl* c;
        // Both are the control's own flags. A hidden control can be enabled, as LPoziom is, and a
        // visible one disabled, as ECzasReakcji is.
        bool visible, enabled;
    } states[] = {
        {"CkPoziom", f.CkPoziom, true, true},
        {"LPoziom", f.LPoziom, false, true},
        {"EPoziom", f.EPoziom, true, true},
        {"UDPoziom", f.UDPoziom, true, true},
        // Hidden box, label in its place; the row stays enabled for good.
        {"CkCzasTreningu", f.CkCzasTreningu, false, true},
        {"LCzasTreningu", f.LCzasTreningu, true, true},
        {"ECzasTreningu", f.ECzasTreningu, true, true},
        {"CkCzasReakcji", f.CkCzasReakcji, true, true},
        {"LCzasReakcji", f.LCzasReakcji, false, true},
        {"ECzasReakcji", f.ECzasReakcji, true, false},
        {"UDCzasReakcji", f.UDCzasReakcji, true, false},
        {"CkLiczbaPoprawek", f.CkLiczbaPoprawek, false, true},
        {"LLiczbaPoprawek", f.LLiczbaPoprawek, true, true},
        {"ELiczbaPoprawek", f.ELiczbaPoprawek, true, true},
        {"RBZdania", f.RBZdania, true, false},
        {"RBPary", f.RBPary, true, false},
        {"EPoziomMaterial", f.EPoziomMaterial, true, false},
        {"UDPoziomMaterial", f.UDPoziomMaterial, true, false},
        {"EPP", f.EPP, false, true},
        {"EZP", f.EZP, false, true},
        // They follow their box only from its first click on.
        {"EBrakujaceLitery", f.EBrakujaceLitery, true, true},
        {"UDBrakujaceLitery", f.UDBrakujaceLitery, true, true},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.c->Visible(), s.visible);
        EXPECT_EQ(s.c->Enabled(), s.enabled);
    }

    // A check mark does not follow from the state above: CkCzasTreningu is hidden yet checked, and
    // RBZdania is checked although disabled. CkCzasReakcji is off, which matches its disabled edit
    // and up-down.
    const struct {
        const char* what;
        TCheckedButton* b;
        bool checked;
    } checks[] = {
        {"CkPoziom", f.CkPoziom, true},
        {"CkCzasTreningu", f.CkCzasTreningu, true},
        {"CkCzasReakcji", f.CkCzasReakcji, false},
        {"CkLiczbaPoprawek", f.CkLiczbaPoprawek, true},
        {"CkPoziomMaterial", f.CkPoziomMaterial, false},
        {"RBZdania", f.RBZdania, true},
        {"RBPary", f.RBPary, false},
        {"CkBrakujaceLitery", f.CkBrakujaceLitery, false},
        {"CkLiteryNaEkranie", f.CkLiteryNaEkranie, false},
        {"CkBrakujaceSamogloski", f.CkBrakujaceSamogloski, false},
        {"CkRozsypankaLiterowa", f.CkRozsypankaLiterowa, false},
        {"CkPierwszaLitera", f.CkPierwszaLitera, false},
        {"CkUsunBezCofniecia", f.CkUsunBezCofniecia, false},
        {"CkInformacjaWzrokowa", f.CkInformacjaWzrokowa, true},
        {"CkInformacjaSluchowa", f.CkInformacjaSluchowa, false},
        {"CkInformacjaZmianyPoziomu", f.CkInformacjaZmianyPoziomu, false},
        {"RBDetekcja", f.RBDetekcja, true},
        {"RBAnaliza", f.RBAnaliza, false},
        {"CkKlawiatura", f.CkKlawiatura, true},
        {"CkPanel", f.CkPanel, false},
        {"CkMysz", f.CkMysz, true},
        {"CkEkran", f.CkEkran, false},
    };
    for (const auto& c : checks) EXPECT_EQ(c.b->Checked(), c.checked) << c.what;
}

// The box, edit and up-down of a row share one hint, so each text is written once here and used in
// several rows of the table.
TEST_F(PanelLayout, Hints) {
    const std::string level = "Początkowy poziom trudności.";
    const std::string training = "Ilość czasu przeznaczonego na trening.";
    // The line break is part of the hint and splits it into two lines on screen; the comparison is
    // exact, so moving the break fails the test.
    const std::string reaction = "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania.";
    const std::string corrections = "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania.";
    const std::string info = "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.";
    const std::string tempo = "Opóźnienia pomiędzy zdarzeniami podczas zadania.";
    const std::string upper = "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.";
    const std::string lower =
        "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.";
    const struct {
        TControl* c;
        std::string hint;
    } hints[] = {
        {f.PUstawieniaPodstawowe, "Ustawienia podstawowe."},
        {f.CkPoziom, level},
        {f.EPoziom, level},
        {f.UDPoziom, level},
        {f.CkCzasTreningu, training},
        {f.ECzasTreningu, training},
        {f.UDCzasTreningu, training},
        {f.CkCzasReakcji, reaction},
        {f.ECzasReakcji, reaction},
        {f.UDCzasReakcji, reaction},
        {f.CkLiczbaPoprawek, corrections},
        {f.ELiczbaPoprawek, corrections},
        {f.UDLiczbaPoprawek, corrections},
        {f.LInformacja, info},
        {f.CBInfoPanel, info},
        {f.LSzybkosc, tempo},
        {f.CBSzybkosc, tempo},
        {f.PRegulacjaPoziomuTrudnosci, "Progi poziomu trudności"},
        {f.LPoziomWyzszy, upper},
        {f.UDPoziomWyzszy, upper},
        {f.EPoziomWyzszy, upper},
        {f.LPoziomNizszy, lower},
        {f.UDPoziomNizszy, lower},
        {f.EPoziomNizszy, lower},
        // The row labels and everything of the module's groups go without.
        {f.LCzasTreningu, ""},
        {f.LPoziom, ""},
        {f.CkBrakujaceLitery, ""},
        {f.EPoziomMaterial, ""},
        {f.CkKlawiatura, ""},
        {f.PInformacjaZwrotna, ""},
    };
    // One side is a std::string, so the contents are compared and not the pointers. An empty
    // expected hint is a real check that the control has none: the label LCzasTreningu has no hint
    // although the hidden box it replaces has one.
    for (const auto& h : hints) EXPECT_EQ(h.c->Hint.c_str(), h.hint) << h.c->GetName().c_str();
}

TEST_F(PanelLayout, TabOrderFollowsCreationExceptTheExclusiveHelps) {
    // Returns the group's windowed children in tab order by writing each into the slot its
    // TabOrder names. Shapes and labels are not TWinControls and are skipped by the cast.
    auto order = [](TWinControl* group) {
        // ControlCount also counts shapes and labels, while TabOrder runs over windowed controls
        // alone, so there are at least as many slots as tab positions and the index stays in
        // range.
        std::vector<TWinControl*> list(group->ControlCount, nullptr);
        for (int i = 0; i < group->ControlCount; ++i)
            if (auto* w = dynamic_cast<TWinControl*>(group->Controls[i])) list[w->TabOrder] = w;
        // Removes the slots that the shapes and labels left over. If two controls shared a
        // position, one would overwrite the other and the shorter list would fail the comparison.
        std::erase(list, nullptr);
        return list;
    };
    // The three helps that exclude each other take positions 0 to 2, ahead of CkBrakujaceLitery
    // with its up-down and edit.
    EXPECT_EQ(order(f.PPomoce),
              (std::vector<TWinControl*>{f.CkLiteryNaEkranie, f.CkBrakujaceSamogloski, f.CkRozsypankaLiterowa,
                                         f.CkBrakujaceLitery, f.UDBrakujaceLitery, f.EBrakujaceLitery}));
    // Within a row the order is box, up-down, edit. Hidden boxes such as CkCzasTreningu keep their
    // position in the list, so showing or hiding one does not renumber the others.
    EXPECT_EQ(order(f.PUstawieniaPodstawowe),
              (std::vector<TWinControl*>{f.CkPoziom, f.UDPoziom, f.EPoziom, f.CkCzasTreningu, f.UDCzasTreningu,
                                         f.ECzasTreningu, f.CkCzasReakcji, f.UDCzasReakcji, f.ECzasReakcji,
                                         f.CkLiczbaPoprawek, f.UDLiczbaPoprawek, f.ELiczbaPoprawek, f.CBInfoPanel,
                                         f.CBSzybkosc}));
    // The groups follow in the order they were built.
    EXPECT_EQ(order(f.Panel_KolvarieDremata),
              (std::vector<TWinControl*>{f.PUstawieniaPodstawowe, f.PMaterial, f.PPomoce, f.PPodpowiedzi,
                                         f.POpcjeZadania, f.PRegulacjaPoziomuTrudnosci, f.PInformacjaZwrotna,
                                         f.PInformacjaOBledzie, f.PUrzadzenia}));
}

// The snapshot keys: "KolvarieDremata" and the member's name; numbers only
// for the controls the snapshot does not list.
TEST_F(PanelLayout, NamesCarryTheModulePrefix) {
    const AnsiString prefix = "KolvarieDremata";
    const struct {
        TControl* c;
        const char* name;
    } named[] = {
        {f.CkPoziom, "CkPoziom"},
        {f.LPoziom, "LPoziom"},
        {f.EPoziom, "EPoziom"},
        {f.UDPoziom, "UDPoziom"},
        {f.LCzasTreningu, "LCzasTreningu"},
        {f.UDCzasReakcji, "UDCzasReakcji"},
        {f.ELiczbaPoprawek, "ELiczbaPoprawek"},
        {f.CBInfoPanel, "CBInfoPanel"},
        {f.LSzybkosc, "LSzybkosc"},
        {f.CBSzybkosc, "CBSzybkosc"},
        {f.PRegulacjaPoziomuTrudnosci, "PRegulacjaPoziomuTrudnosci"},
        {f.UDPoziomWyzszy, "UDPoziomWyzszy"},
        {f.EPoziomNizszy, "EPoziomNizszy"},
        {f.EPoziomAktualny, "EPoziomAktualny"},
        {f.CkEkran, "CkEkran"},
        {f.CkInformacjaSluchowa, "CkInformacjaSluchowa"},
        {f.RBAnaliza, "RBAnaliza"},
        {f.RBZdania, "RBZdania"},
        {f.EZW, "EZW"},
        {f.CkPoziomMaterial, "CkPoziomMaterial"},
        {f.UDPoziomMaterial, "UDPoziomMaterial"},
        {f.EBrakujaceLitery, "EBrakujaceLitery"},
        {f.CkRozsypankaLiterowa, "CkRozsypankaLiterowa"},
        {f.CkUsunBezCofniecia, "CkUsunBezCofniecia"},
    };
    for (const auto& n : named) EXPECT_EQ(n.c->Name(), prefix + n.name);

    std::set<int> numbers;
    // A std::function, because the lambda calls itself for nested parents and a plain auto lambda
    // cannot name itself that way.
    std::function<void(TWinControl*)> walk = [&](TWinControl* parent) {
        for (int i = 0; i < parent->ControlCount; ++i) {
            TControl* c = parent->Controls[i];
            const std::string name = c->GetName().c_str();
            // ASSERT in a lambda returns from this call of walk only, not from the test, so the
            // checks after the walk still run. It also keeps substr below from being used on a
            // name without the prefix.
            ASSERT_EQ(name.rfind("KolvarieDremata", 0), 0u) << name;
            // "KolvarieDremata" has 15 characters, 8 + 7; this number has to change together with
            // the prefix.
            const std::string rest = name.substr(15);
            if (rest.find_first_not_of("0123456789") == std::string::npos) {
                // insert reports false in second when the number is already in the set, so a
                // number given to two controls fails here.
                EXPECT_TRUE(numbers.insert(std::stoi(rest)).second) << name;
                // Numbered names are allowed for panels, shapes and labels. An edit, box or
                // up-down with a number instead of its member's name would have no stable key in
                // the snapshot.
                const std::string kind = c->ClassName().c_str();
                EXPECT_TRUE(kind == "TPanel" || kind == "TShape" || kind == "TLabel") << name << " " << kind;
            }
            if (auto* w = dynamic_cast<TWinControl*>(c)) walk(w);
        }
    };
    walk(f.Panel_KolvarieDremata);
    // Numbered from 0 without a gap, and the counter stands after the last.
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(*numbers.begin(), 0);
    // The numbers are distinct and start at 0, so the largest equals the count minus one exactly
    // when none is skipped: 0, 1, 3 has three entries but ends at 3, not at 2.
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size()) - 1);
    // The counter holds the next free number, so after 0 to n - 1 have been given out it stands at
    // n.
    EXPECT_EQ(f.nameCounter, static_cast<int>(numbers.size()));
}

// Every settings control belongs to the host's application and lies in the
// form's panel, so destroying the form destroys them all, once.
TEST_F(PanelLayout, ControlsBelongToTheApplicationAndDieWithTheForm) {
    // Filled before the form is destroyed, since afterwards there is no panel left to walk
    // through.
    std::vector<TControl*> all;
    std::function<void(TWinControl*)> walk = [&](TWinControl* parent) {
        for (int i = 0; i < parent->ControlCount; ++i) {
            all.push_back(parent->Controls[i]);
            if (auto* w = dynamic_cast<TWinControl*>(parent->Controls[i])) walk(w);
        }
    };
    walk(f.Panel_KolvarieDremata);
    // The sum is 9 groups with a panel, shape and title each (27), the 3 band shapes, the 58 rows
    // of the places table and the 4 up-downs of the basic group that appear only among the pairs.
    // A new control changes this number and the one at the end.
    EXPECT_EQ(all.size(), 92u);
    for (TControl* c : all) EXPECT_EQ(c->Owner(), &application) << c->GetName().c_str();

    // Counts destroyed components. FreeNotification asks a component to call Notification on the
    // watcher when it goes, and which one it was does not matter here.
    struct Watcher : TComponent {
        using TComponent::TComponent;
        void Notification(TComponent*) override { ++gone; }
        int gone = 0;
    } watcher(nullptr);
    for (TControl* c : all) watcher.FreeNotification(c);
    // A TWinControl destroys its child controls, so the form takes the panel and the panel takes
    // the rest, although the application owns them. From here on the pointers in all dangle and
    // only the watcher's count may be read.
    form.reset();
    // An exact count catches both directions: fewer means that a control outlived the form, more
    // means that one was reported twice.
    EXPECT_EQ(watcher.gone, 92);
}

}  // namespace
