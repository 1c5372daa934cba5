// Check boxes, radio buttons, buttons, labels, edits and combo boxes.
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <vector>

TEST(CheckBox, CheckedRaisesOnClickAtOnceAndOnlyOnChange) {
    TPanel panel(nullptr);
    auto* a = new TCheckBox(&panel);
    auto* b = new TCheckBox(&panel);
    std::vector<std::string> log;
    // Two boxes that keep exactly one of them on, each setting the other from
    // its handler: the chain of the level modes.
    a->OnClick = [&](TObject*) {
        log.push_back(std::string("a") + (a->Checked ? "1" : "0"));
        b->Checked = !a->Checked;
        log.push_back("a-end");
    };
    b->OnClick = [&](TObject*) {
        log.push_back(std::string("b") + (b->Checked ? "1" : "0"));
        a->Checked = !b->Checked;
        log.push_back("b-end");
    };
    a->Checked = true;
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a-end"}));  // b was already off
    log.clear();
    a->Checked = false;  // b's handler runs inside a's, and finds a settled
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1", "b-end", "a-end"}));
    EXPECT_FALSE(a->Checked);
    EXPECT_TRUE(b->Checked);
    log.clear();
    b->Checked = true;  // the same value raises nothing
    EXPECT_TRUE(log.empty());
}

TEST(CheckBox, AHandlerMayDetachAndReattachItselfWhileItRuns) {
    TPanel panel(nullptr);
    TCheckBox* boxes[3];
    for (auto*& box : boxes) box = new TCheckBox(&panel);
    int runs = 0;
    TNotifyEvent exclusive;
    exclusive = [&](TObject* sender) {
        ++runs;
        bool state = static_cast<TCheckBox*>(sender)->Checked;
        for (auto* box : boxes) box->OnClick = nullptr;
        for (auto* box : boxes) box->Checked = false;
        static_cast<TCheckBox*>(sender)->Checked = state;
        for (auto* box : boxes) box->OnClick = exclusive;
    };
    for (auto* box : boxes) box->OnClick = exclusive;
    boxes[0]->Checked = true;
    boxes[1]->Checked = true;
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(boxes[0]->Checked);
    EXPECT_TRUE(boxes[1]->Checked);
    EXPECT_FALSE(boxes[2]->Checked);
}

TEST(CheckBox, AUserClickTogglesThenRaisesOnClick) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->Parent = &form;
    bool seen = false;
    box->OnClick = [&](TObject*) { seen = box->Checked; };
    form.Show();
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(box->Checked);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(static_cast<QCheckBox*>(box->Widget())->isChecked());
    box->Checked = false;  // the program's change shows on the screen
    EXPECT_FALSE(static_cast<QCheckBox*>(box->Widget())->isChecked());
}

// The settings groups colour their boxes: the colour fills the whole box
// around its indicator and caption.
TEST(CheckBox, ColorFillsTheBox) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 60);
    auto* box = new TCheckBox(&form);
    auto* radio = new TRadioButton(&form);
    for (TCheckedButton* b : std::initializer_list<TCheckedButton*>{box, radio}) {
        b->Parent = &form;
        b->Caption = "a";
        b->Color = clRed;
    }
    box->SetBounds(0, 0, 150, 17);
    radio->SetBounds(0, 30, 150, 17);
    form.Show();
    const QImage image = form.Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(140, 8), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(140, 38), QColor(255, 0, 0));
}

// Every change of colour, of the control's own or its font's, reaches its
// widget, also one back to a colour it had before, and through a parent's.
TEST(CheckBox, ColourChangesReachTheWidget) {
    TPanel panel(nullptr);
    auto* box = new TCheckBox(&panel);
    box->Parent = &panel;
    auto colours = [&] {
        const QPalette p = box->Widget()->palette();
        return std::pair{p.color(QPalette::Window), p.color(QPalette::WindowText)};
    };
    box->Color = clRed;
    box->Font->Color = clBlue;
    EXPECT_EQ(colours(), std::pair(QColor(255, 0, 0), QColor(0, 0, 255)));
    box->Color = clGreen;
    box->Color = clRed;
    EXPECT_EQ(colours().first, QColor(255, 0, 0));
    box->ParentColor = true;
    box->ParentFont = true;
    panel.Color = clYellow;
    panel.Font->Color = clGreen;
    EXPECT_EQ(colours(), std::pair(QColor(255, 255, 0), QColor(0, 128, 0)));
}

TEST(RadioButton, CheckingOneUnchecksItsSiblingsOnly) {
    TPanel group(nullptr), other(nullptr);
    auto* zdania = new TRadioButton(&group);
    auto* pary = new TRadioButton(&group);
    auto* elsewhere = new TRadioButton(&other);
    zdania->Parent = &group;
    pary->Parent = &group;
    elsewhere->Parent = &other;
    std::vector<TObject*> clicks;
    for (auto* r : {zdania, pary, elsewhere}) r->OnClick = [&](TObject* s) { clicks.push_back(s); };
    elsewhere->Checked = true;
    zdania->Checked = true;
    pary->Checked = true;
    EXPECT_FALSE(zdania->Checked);
    EXPECT_TRUE(pary->Checked);
    EXPECT_TRUE(elsewhere->Checked);  // another parent
    // Only becoming checked raises OnClick; being unchecked raises nothing.
    EXPECT_EQ(clicks, (std::vector<TObject*>{elsewhere, zdania, pary}));
}

TEST(RadioButton, ClickingTheCheckedOneChangesNothing) {
    TForm form(nullptr);
    auto* a = new TRadioButton(&form);
    auto* b = new TRadioButton(&form);
    a->Parent = &form;
    b->Parent = &form;
    b->Top = 30;
    a->Checked = true;
    int clicks = 0;
    a->OnClick = [&](TObject*) { ++clicks; };
    b->OnClick = [&](TObject*) { ++clicks; };
    form.Show();
    QTest::mouseClick(a->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(a->Checked);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(b->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(b->Checked);
    EXPECT_FALSE(a->Checked);
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ClickRunsOnClickEvenDisabledAndHiddenAndSetsTheModalResult) {
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->Parent = &form;
    button->Enabled = false;
    button->Visible = false;
    button->ModalResult = mrOk;
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ModalResult(), mrOk);
    // A disabled button takes no clicks of the user.
    form.Show();
    button->Visible = true;
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Label, AutoSizeTakesTheTextExtentInItsFont) {
    // Measures of the framework's fonts at 96 ppi (Liberation Sans for Arial
    // and MS Sans Serif, DejaVu Sans for Verdana); the same offscreen and on
    // an X server. An empty caption measures as one blank.
    struct Case {
        const char* font;
        int height;
        TFontStyles style;
        const char* text;
        int width, lineHeight;
    } cases[] = {
        {"Arial", -13, TFontStyles() << fsUnderline, "Ustawienia podstawowe", 138, 15},
        {"Arial", -13, TFontStyles(), "", 4, 15},
        {"Arial", -13, TFontStyles(), "Łódź", 28, 15},
        {"Arial", -51, TFontStyles() << fsBold, "GOTOWE", 232, 57},
        {"MS Sans Serif", -11, TFontStyles(), "Tempo", 33, 12},
        {"Verdana", -20, TFontStyles(), "Ż", 14, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TLabel label(nullptr);  // no parent: measured all the same
        label.Font->Name = c.font;
        label.Font->Height = c.height;
        label.Font->Style = c.style;
        label.Caption = c.text;
        EXPECT_EQ(label.Width(), c.width);
        EXPECT_EQ(label.Height(), c.lineHeight);
    }
}

TEST(Label, ReMeasuresOnEveryFontChangeAndKeepsItsSizeWithoutAutoSize) {
    TLabel label(nullptr);
    label.Font->Name = "Arial";
    label.Caption = "PROSZĘ POPRAWIĆ";
    std::vector<int> widths;
    for (int size = 8; size <= 40; size += 8) {
        label.Font->Size = size;
        widths.push_back(label.Width);
    }
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_LT(widths.front() * 4, widths.back());
    label.AutoSize = false;
    int w = label.Width;
    label.Caption = "x";
    EXPECT_EQ(label.Width(), w);
    label.Width = 160;  // set explicitly while auto-sizing: it holds until the next change
    EXPECT_EQ(label.Width(), 160);
}

TEST(Font, SizeAndHeightConvertAtNinetySixPixelsPerInch) {
    TFont font;
    struct {
        int height, size;
    } cases[] = {{-51, 38}, {-45, 34}, {-13, 10}, {-11, 8}, {-1, 1}};
    for (auto c : cases) {
        font.Height = c.height;
        EXPECT_EQ(font.Size(), c.size);
        font.Size = c.size;
        EXPECT_EQ(font.Height(), c.height) << c.size;
    }
}

// A disabled edit or button writes its text in grey, so the user sees that
// it takes no input; enabled again, the font colour comes back.
TEST(Control, DisabledTextIsGrey) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 60);
    auto* edit = new TEdit(&form);
    auto* radio = new TRadioButton(&form);
    edit->Parent = &form;
    radio->Parent = &form;
    edit->Text = "WWWW";
    radio->Caption = "WWWW";
    edit->SetBounds(0, 0, 150, 21);
    radio->SetBounds(0, 30, 150, 17);
    form.Show();
    // The darkest pixel of each control's text.
    auto darkest = [&] {
        const QImage image = form.Widget()->grab().toImage();
        std::vector<int> result;
        for (const TControl* c : std::initializer_list<const TControl*>{edit, radio}) {
            int dark = 255;
            for (int y = c->Top + 2; y < c->Top + c->Height - 2; ++y)
                for (int x = c->Left + 20; x < c->Left + 60; ++x) dark = std::min(dark, qGray(image.pixel(x, y)));
            result.push_back(dark);
        }
        return result;
    };
    for (const int dark : darkest()) EXPECT_LT(dark, 60);
    edit->Enabled = false;
    radio->Enabled = false;
    for (const int dark : darkest()) EXPECT_GE(dark, 100);
}

TEST(Edit, TextIsTheUsersAndHeightFollowsTheFont) {
    TForm form(nullptr);
    form.Font->Name = "Arial";
    form.Font->Size = 10;
    auto* edit = new TEdit(&form);
    edit->Parent = &form;
    EXPECT_EQ(edit->Height(), 15 + 8);
    edit->Ctl3D = false;
    EXPECT_EQ(edit->Height(), 15 + 6);  // the -2 that centres it on a 17-pixel check box
    bool entered = false;
    edit->OnEnter = [&](TObject*) { entered = true; };
    edit->Text = "Łódź";
    EXPECT_EQ(edit->Text(), "Łódź");
    form.Show();
    edit->SetFocus();
    EXPECT_TRUE(entered);
    QTest::keyClicks(edit->Widget(), " 7");
    EXPECT_EQ(edit->Text(), "Łódź 7");
    // Letters the user types come back as code page bytes; what the code
    // page lacks becomes "?".
    edit->Text = "";
    for (QChar ch : QString::fromUtf16(u"ąŻ€ñ")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit->Widget(), &press);
    }
    EXPECT_EQ(edit->Text(), "ąŻ€?");
    static_cast<QLineEdit*>(edit->Widget())->setText(QString::fromUtf16(u"Lo\u0301dz\u0301"));  // pasted decomposed
    EXPECT_EQ(edit->Text(), "Lódź");
}

TEST(ComboBox, ItemsAndItemIndexAndTextOfTheSelectedItem) {
    TPanel panel(nullptr);
    panel.Font->Name = "Arial";
    panel.Font->Size = 10;
    auto* combo = new TComboBox(&panel);
    combo->Parent = &panel;
    combo->Style = csDropDownList;
    combo->Font->Size = 9;
    combo->Height = 24;  // the height follows the font
    EXPECT_EQ(combo->Height(), TextExtentOf(*combo->Font, "x").cy + 8);
    for (const char* item : {"brak", "poziom", "wszystko"}) combo->Items->Add(item);
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->ItemIndex = 1;
    EXPECT_EQ(combo->Text(), "poziom");
    EXPECT_EQ(combo->Items->Count(), 3);
    EXPECT_EQ(combo->Items->Strings[2], "wszystko");
}

// A csDropDown box takes typing once it is shown; a csDropDownList box never
// makes a line edit. Either follows a later change of style.
TEST(ComboBox, OnlyADropDownBoxHasALineEdit) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* typed = new TComboBox(&form);
    typed->Parent = &form;
    auto* list = new TComboBox(&form);
    list->Parent = &form;
    list->Style = csDropDownList;
    auto widget = [](TComboBox* box) { return static_cast<QComboBox*>(box->Widget()); };
    form.Show();
    EXPECT_TRUE(widget(typed)->isEditable());
    EXPECT_TRUE(widget(list)->findChildren<QLineEdit*>().isEmpty());  // none made, not even for a while
    typed->Style = csDropDownList;
    list->Style = csDropDown;
    EXPECT_FALSE(widget(typed)->isEditable());
    EXPECT_TRUE(widget(list)->isEditable());
}

// The module's group boxes place their first row of children just below the
// caption: at 18 in the tempo dialog (default font), at 16 in the training
// summary (8-point font).
TEST(GroupBox, TheCaptionSitsOnTheFrameAboveTheFirstRowOfChildren) {
    struct {
        const char* what;
        int fontHeight;  // 0: the default font
        int firstChildTop;
    } cases[] = {{"tempo dialog", 0, 18}, {"training summary", -11, 16}};
    const QColor frameColour(160, 160, 160);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(nullptr);
        form.SetBounds(0, 0, 220, 140);
        auto* group = new TGroupBox(&form);
        group->Parent = &form;
        group->SetBounds(8, 28, 176, 85);
        if (c.fontHeight) group->Font->Height = c.fontHeight;
        group->Caption = "Tempo";
        form.Show();
        QImage image = group->Widget()->grab().toImage();
        // The frame's top line: the first row of the middle column that is
        // not background.
        const QColor background = image.pixelColor(image.width() / 2, image.height() / 2);
        int frameTop = -1;
        for (int y = 0; y < image.height() && frameTop < 0; ++y)
            if (image.pixelColor(image.width() / 2, y) != background) frameTop = y;
        ASSERT_GE(frameTop, 0);
        EXPECT_EQ(image.pixelColor(image.width() / 2, frameTop), frameColour);
        EXPECT_LT(frameTop + 1, c.firstChildTop);                    // the frame's two lines lie above the children
        EXPECT_EQ(image.pixelColor(3, frameTop), frameColour);       // the line left of the caption
        EXPECT_NE(image.pixelColor(7, frameTop), frameColour);       // broken by the caption
        EXPECT_EQ(image.pixelColor(0, frameTop + 10), frameColour);  // the left side runs down
        bool captionDrawn = false;
        for (int x = 8; x < 30; ++x) captionDrawn = captionDrawn || image.pixelColor(x, frameTop).value() < 100;
        EXPECT_TRUE(captionDrawn);  // dark text across the line
    }
}
