// The control bar's status area: whether it is built, its width by the bar's
// width, its rows' fonts and places by the window's height, its modes and
// the texts written to its rows.
#include "ControlPanel.h"

#include "Forms.h"

#include <gtest/gtest.h>

namespace {

struct Status : ::testing::Test {
    // A window of the given height with a bar an eighth of it along its bottom.
    void build(int windowWidth, int windowHeight, int mode) {
        form.SetBounds(0, 0, windowWidth, windowHeight);
        bar = std::make_unique<ControlPanel>(nullptr, "none.dat");
        bar->Parent = &form;
        bar->SetBounds(0, windowHeight - windowHeight / 8, windowWidth, windowHeight / 8);
        bar->setPanelInfoMode(mode);
        bar->setLayout(ControlPanel::ExerciseLayout, false, false, 30, true, true);
    }
    std::vector<TLabel*> rowLabels() const {
        return {bar->LabelNazwa,         bar->LabelModuleName, bar->LabelCzasMiniony, bar->LabelTimeExpired,
                bar->LabelCzasPozostaly, bar->LabelTimeLeft,   bar->LabelPoziomTrudn, bar->LabelLevel,
                bar->LabelPoprawne,      bar->LabelCorrect,    bar->LabelBledne,      bar->LabelFailed};
    }

    TForm form{nullptr};
    std::unique_ptr<ControlPanel> bar;
};

TEST_F(Status, ItsWidthFollowsTheBarsWidth) {
    struct {
        int width, areaWidth;
    } cases[] = {{800, 160}, {801, 133}, {1024, 170}, {1025, 146}, {1280, 182}, {1281, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        build(c.width, 768, 2);
        ASSERT_NE(bar->PanelInfo, nullptr);
        EXPECT_EQ(bar->PanelInfo->Name(), AnsiString("PanelInfo"));
        EXPECT_EQ(bar->PanelInfo->Left, 8);
        EXPECT_EQ(bar->PanelInfo->Top, 8);
        EXPECT_EQ(bar->PanelInfo->Height, 96 - 16);
        EXPECT_EQ(bar->PanelInfo->Width, c.areaWidth);
        EXPECT_EQ(bar->PanelInfo->Color, static_cast<TColor>(0xD1A883));
    }
}

// The row font and the row tops change at window heights 600 and 768; the
// large level number is four times the row size, always bold.
TEST_F(Status, RowsTakeTheirFontAndPlaceFromTheWindowsHeight) {
    struct {
        int windowHeight;
        const char* font;
        int size;
        bool bold;
        int tops[6];
    } cases[] = {
        // bar 75, area 59: 75 / 64 + 9 (row - 1)
        {600, "Arial", 7, false, {1, 10, 19, 28, 37, 46}},
        // bar 75, area 59: 75 / 32 + 9 (row - 1)
        {601, "MS Sans Serif", 8, false, {2, 11, 20, 29, 38, 47}},
        // bar 96, area 80: 96 / 32 + 12 (row - 1)
        {768, "MS Sans Serif", 8, false, {3, 15, 27, 39, 51, 63}},
        // bar 96, area 80: 96 / 16 + 80 (row - 1) / 7
        {769, "MS Sans Serif", 8, true, {6, 17, 28, 40, 51, 63}},
    };
    const int valueLefts[] = {60, 100, 100, 136, 136, 136};
    const TColor valueColours[] = {clBlue, clBlue, clBlue, clBlue, clGreen, clRed};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowHeight);
        build(1024, c.windowHeight, 2);
        const auto labels = rowLabels();
        const int areaWidth = bar->PanelInfo->Width;
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE(row + 1);
            TLabel* caption = labels[2 * row];
            TLabel* value = labels[2 * row + 1];
            for (TLabel* l : {caption, value}) {
                EXPECT_EQ(l->Parent, bar->PanelInfo);
                EXPECT_EQ(l->Owner, bar->PanelInfo);
                EXPECT_EQ(l->Font->Name(), AnsiString(c.font));
                EXPECT_EQ(l->Font->Size, c.size);
                EXPECT_EQ(l->Font->Style().Contains(fsBold), c.bold);
                EXPECT_EQ(l->Top, c.tops[row]);
            }
            EXPECT_EQ(caption->Left, 8);
            EXPECT_EQ(value->Left, valueLefts[row]);
            EXPECT_EQ(value->Width, areaWidth - valueLefts[row] - 2);
            EXPECT_FALSE(value->AutoSize);
            EXPECT_EQ(value->Font->Color, valueColours[row]);
        }
        EXPECT_EQ(bar->LabelNazwa->Caption(), AnsiString("Moduł:"));
        EXPECT_EQ(bar->LabelBledne->Caption(), AnsiString("Odp. błędne:"));
        TLabel* number = bar->LabelLevelNumber;
        EXPECT_EQ(number->Font->Size, 4 * c.size);
        EXPECT_TRUE(number->Font->Style().Contains(fsBold));
        EXPECT_EQ(number->Font->Name(), AnsiString("Arial"));
        EXPECT_EQ(number->Left, 4);
        EXPECT_EQ(number->Width, areaWidth - 8);
        EXPECT_EQ(number->Top, bar->PanelInfo->Height / 2 - number->Height / 2);
        EXPECT_EQ(number->Alignment, taCenter);
    }
}

TEST_F(Status, ModesShowTheRowsTheLevelNumberOrNoArea) {
    build(1024, 768, -1);  // counts as the level number alone
    EXPECT_EQ(bar->panelInfoMode, 1);
    for (TLabel* l : rowLabels()) EXPECT_FALSE(l->Visible);
    EXPECT_TRUE(bar->LabelLevelNumber->Visible);
    bar->applyPanelInfoMode(2);
    for (TLabel* l : rowLabels()) EXPECT_TRUE(l->Visible);
    EXPECT_FALSE(bar->LabelLevelNumber->Visible);
    bar->applyPanelInfoMode(3);  // no such mode: nothing changes
    EXPECT_TRUE(bar->LabelNazwa->Visible);
    bar->applyPanelInfoMode(0);
    for (TLabel* l : rowLabels()) EXPECT_FALSE(l->Visible);
    EXPECT_FALSE(bar->LabelLevelNumber->Visible);
    EXPECT_TRUE(bar->PanelInfo->Visible);
    // A mode set after the layout waits for the next one.
    bar->setPanelInfoMode(0);
    EXPECT_NE(bar->PanelInfo, nullptr);
    bar->setLayout(ControlPanel::ExerciseLayout, false, false, 30, true, true);
    EXPECT_EQ(bar->PanelInfo, nullptr);
    for (TLabel* l : rowLabels()) EXPECT_EQ(l, nullptr);
    EXPECT_EQ(bar->ControlCount, 3);
    bar->setPanelInfoText(ControlPanel::InfoModule, "x");  // no area: nothing to write
}

TEST_F(Status, EachRowsTextGoesToItsValueLabel) {
    build(1024, 768, 2);
    TLabel* values[] = {bar->LabelModuleName, bar->LabelTimeExpired, bar->LabelTimeLeft,   bar->LabelLevel,
                        bar->LabelCorrect,    bar->LabelFailed,      bar->LabelLevelNumber};
    for (int row = 0; row <= 8; ++row) bar->setPanelInfoText(row, IntToStr(row));
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(values[row - 1]->Caption(), IntToStr(row));
    EXPECT_EQ(bar->LabelNazwa->Caption(), AnsiString("Moduł:"));
    EXPECT_EQ(bar->LabelLevel->Name(), AnsiString("LabelLevel"));
}

}  // namespace
