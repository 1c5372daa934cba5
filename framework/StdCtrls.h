// The standard controls: labels, buttons, edits, check boxes, radio buttons,
// combo boxes and group boxes, and the string list their items live in.
#pragma once

#include "Controls.h"
#include "Graphics.h"

#include <vector>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TStrings : public TObject {
public:
    int GetCount() const { return static_cast<int>(items_.size()); }
    AnsiString GetStrings(int index) const;
    ZOL_READONLY_PROPERTY(TStrings, int, Count);
    IndexedProperty<TStrings, AnsiString, &TStrings::GetStrings> Strings{this};
    AnsiString operator[](int index) const { return GetStrings(index); }

    int Add(const AnsiString& text);
    void Clear();
    // 0-based place of the first equal text, -1 when absent.
    int IndexOf(const AnsiString& text) const;

    TNotifyEvent OnChange;

private:
    void changed();
    std::vector<AnsiString> items_;
};

// A text on its parent. With AutoSize (the default) the label takes the
// extent of its caption in its font: the advance width and the line height,
// an empty caption measuring as one blank. It re-measures at once when the
// caption or the font changes, also without a parent. "&" is shown as it is:
// material texts may hold it.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TTextLayout GetLayout() const { return layout_; }
    void SetLayout(TTextLayout value);
    ZOL_PROPERTY(TLabel, bool, AutoSize);
    ZOL_PROPERTY(TLabel, bool, Transparent);
    ZOL_PROPERTY(TLabel, TAlignment, Alignment);
    ZOL_PROPERTY(TLabel, TTextLayout, Layout);
    // The text drawn above the graphic siblings and the background in the
    // label's place, so that siblings reaching over the label (a neighbour's
    // frame) leave its text whole. A framework addition; off by default.
    bool GetTextOnTop() const { return textOnTop_; }
    void SetTextOnTop(bool value);
    ZOL_PROPERTY(TLabel, bool, TextOnTop);
    bool HasTopLayer() const override { return textOnTop_; }

protected:
    void Paint() override;
    void PaintTop() override;
    void FontChanged() override;
    void TextChanged() override;

private:
    void adjustBounds();
    void paintText();

    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool textOnTop_ = false;
};

// Base of the Qt-button controls: a click, by the user or by Click(), runs
// OnClick.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* AOwner);

protected:
    // Connects the Qt button's click to the control.
    void AttachButton(class QAbstractButton* button);
    virtual void ButtonClicked() { Click(); }
    void TextChanged() override;
};

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* AOwner);

    TModalResult ModalResult = mrNone;
    bool GetDefault() const { return default_; }
    void SetDefault(bool value);
    ZOL_PROPERTY(TButton, bool, Default);
    // Esc presses the Cancel button of the window.
    bool Cancel = false;

    // Sets the window's ModalResult to the button's, then runs OnClick; also
    // for a disabled or hidden button, as the program's own call.
    void Click() override;

private:
    bool default_ = false;
};

// Check boxes and radio buttons keep their own Checked state.
class TCheckedButton : public TButtonControl {
public:
    using TButtonControl::TButtonControl;
    bool GetChecked() const { return checked_; }
    virtual void SetChecked(bool value) = 0;
    ZOL_PROPERTY(TCheckedButton, bool, Checked);

protected:
    // Stores the state and shows it; false when it was already so.
    bool StoreChecked(bool value);
    void ButtonClicked() override;
    void ColorChanged() override;

private:
    bool checked_ = false;
};

// Setting Checked to a new value raises OnClick at once, before the setter
// returns (a handler may set other boxes in turn); the same value raises
// nothing. A click of the user toggles the box, then raises OnClick.
class TCheckBox : public TCheckedButton {
public:
    explicit TCheckBox(TComponent* AOwner);
    void SetChecked(bool value) override;
};

// Checking a radio button unchecks the radio buttons that share its parent,
// then raises its OnClick; unchecking raises nothing, and clicking the
// checked one changes nothing.
class TRadioButton : public TCheckedButton {
public:
    explicit TRadioButton(TComponent* AOwner);
    void SetChecked(bool value) override;
};

// A one-line edit. Text is whatever the user typed; setting it raises no
// event. With AutoSize its height follows the font: the line height plus the
// frame (8 pixels with Ctl3D, 6 without).
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    AnsiString GetText() const override;
    void SetText(AnsiString text) override;
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool GetCtl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    ZOL_PROPERTY(TEdit, bool, ReadOnly);
    ZOL_PROPERTY(TEdit, bool, Ctl3D);
    ZOL_PROPERTY(TEdit, bool, AutoSize);

protected:
    bool ColorsTextArea() const override { return true; }
    void FontChanged() override;

private:
    void adjustHeight();
    bool readOnly_ = false;
    bool ctl3D_ = true;
    bool autoSize_ = true;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// A drop-down list. Its height follows the font (the line height plus 8),
// whatever Height is set to, as the platform's combo boxes do.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TStrings* GetItems() const { return items_.get(); }
    ZOL_READONLY_PROPERTY(TComboBox, TStrings*, Items);
    int GetItemIndex() const;
    void SetItemIndex(int index);
    ZOL_PROPERTY(TComboBox, int, ItemIndex);
    TComboBoxStyle GetStyle() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    ZOL_PROPERTY(TComboBox, TComboBoxStyle, Style);
    bool Ctl3D = true;

    // The selected item's text (the typed text for csDropDown).
    AnsiString GetText() const override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    bool ColorsTextArea() const override { return true; }
    void FontChanged() override;

private:
    void itemsChanged();
    std::unique_ptr<TStrings> items_;
    TComboBoxStyle style_ = csDropDown;
};

// A frame with a caption on its top line; children are placed in its whole
// area, as in a panel.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

    void PaintWindow(QPainter& painter) override;

protected:
    void TextChanged() override { Invalidate(); }
    void EnabledChanged() override {
        TWinControl::EnabledChanged();
        Invalidate();
    }
};
