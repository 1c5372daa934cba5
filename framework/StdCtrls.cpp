/*
 * Each control keeps its own state and mirrors it to Qt: the label and the group box paint
 * themselves, while the others own a hosted Qt widget and cast Widget() back to its type. A setter
 * stores the value, then updates the widget, measures again or asks for a repaint. A user's click
 * travels the other way, from the Qt signal through ButtonClicked to Click. Edit text, combo items
 * and checked states are set with the widget's signals blocked.
 */
#include "StdCtrls.h"

#include "ControlWidget.h"
#include "Forms.h"
#include "QtConversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

// ---- TStrings --------------------------------------------------------------

AnsiString TStrings::GetStrings(int index) const {
    // An index outside the list gives an empty text, so the -1 of IndexOf may be passed straight
    // in.
    return index >= 0 && index < GetCount() ? items_[index] : AnsiString();
}

int TStrings::Add(const AnsiString& text) {
    items_.push_back(text);
    // The handler runs with the new text already in the list, before the caller gets its index:
    // adding to a list of two returns 2.
    changed();
    return GetCount() - 1;
}

void TStrings::Clear() {
    items_.clear();
    changed();
}

int TStrings::IndexOf(const AnsiString& text) const {
    for (int i = 0; i < GetCount(); ++i)
        if (items_[i] == text) return i;
    return -1;
}

void TStrings::changed() {
    // The local copy keeps the callable alive while it runs, even if the handler reassigns
    // OnChange.
    if (auto handler = OnChange) handler(this);
}

// ---- TLabel ----------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetParentColor(true);
    adjustBounds();
}

void TLabel::adjustBounds() {
    if (!autoSize_) return;
    TSize extent = TextExtentOf(*GetFont(), GetText().IsEmpty() ? AnsiString(" ") : GetText());
    SetBounds(GetLeft(), GetTop(), extent.cx, extent.cy);
}

void TLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    adjustBounds();
}

void TLabel::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

// The alignment shows only where the label is larger than its text; at the extent measured by
// adjustBounds there is no spare room to move in.
void TLabel::SetAlignment(TAlignment value) {
    alignment_ = value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout value) {
    layout_ = value;
    Invalidate();
}

void TLabel::FontChanged() {
    // Measuring comes first, so the base class reacts to the change with the new bounds in place.
    adjustBounds();
    TGraphicControl::FontChanged();
}

void TLabel::TextChanged() {
    adjustBounds();
    TGraphicControl::TextChanged();
}

void TLabel::SetTextOnTop(bool value) {
    textOnTop_ = value;
    Invalidate();
}

void TLabel::Paint() {
    if (!transparent_) GetCanvas()->Painter()->fillRect(QRect(0, 0, GetWidth(), GetHeight()), ToQColor(GetColor()));
    // HasTopLayer reports the same flag, so the text belongs either to this pass or to PaintTop,
    // not to both.
    if (!textOnTop_) paintText();
}

void TLabel::PaintTop() { paintText(); }

void TLabel::paintText() {
    // Qt::TextShowMnemonic is left out, so "&" is not taken as a shortcut mark. One horizontal and
    // one vertical flag are added: taCenter with tlBottom gives AlignHCenter and AlignBottom.
    int flags = Qt::TextSingleLine;
    flags |= alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    DrawTextInArea(*GetCanvas()->Painter(), QRect(0, 0, GetWidth(), GetHeight()), flags, ToQFont(*GetFont()),
                   ToQColor(GetFont()->Color), ToQString(GetText()));
}

// ---- Buttons ---------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TButtonControl::AttachButton(QAbstractButton* button) {
    AttachWidget(button);
    // The button is also the context object, so the connection ends with it. ButtonClicked is
    // virtual, which lets checked buttons settle their state before Click runs.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { GuardHandler([this] { ButtonClicked(); }); });
}

void TButtonControl::TextChanged() {
    if (auto button = static_cast<QAbstractButton*>(Widget())) button->setText(ToQString(GetText()));
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    InitBounds(75, 25);
    auto* button = new Hosted<QPushButton>(this);
    // Qt makes push buttons in a dialog auto-default, so that Enter presses the focused one; with
    // this off, SetDefault alone decides.
    button->setAutoDefault(false);
    AttachButton(button);
}

void TButton::SetDefault(bool value) {
    default_ = value;
    static_cast<QPushButton*>(Widget())->setDefault(value);
}

void TButton::Click() {
    // The nearest form up the parent chain gets the result, also through nested group boxes. It is
    // set before OnClick, so a handler can still change it; mrNone leaves the form's value alone.
    if (ModalResult != mrNone)
        for (TWinControl* c = GetParent(); c; c = c->GetParent())
            if (auto form = dynamic_cast<TForm*>(c)) {
                form->ModalResult = ModalResult;
                break;
            }
    TButtonControl::Click();
}

// The false return for an unchanged value is what ends repeated or mutual settings: callers go on
// to siblings and OnClick only after a true.
bool TCheckedButton::StoreChecked(bool value) {
    if (value == checked_) return false;
    checked_ = value;
    auto button = static_cast<QAbstractButton*>(Widget());
    QSignalBlocker block(button);
    button->setChecked(value);
    return true;
}

void TCheckedButton::ButtonClicked() {
    // The Qt button has already changed its state; the control takes it over
    // as the program would, raising OnClick by the same rules.
    bool shown = static_cast<QAbstractButton*>(Widget())->isChecked();
    // The widget goes back to the stored state so that SetChecked sees a real change. Clicking a
    // clear check box gives shown true and checked_ false; SetChecked(true) then stores it, shows
    // it and calls Click once. A click on a checked radio button compares true with true and
    // stops.
    static_cast<QAbstractButton*>(Widget())->setChecked(checked_);
    SetChecked(shown);
}

void TCheckedButton::ColorChanged() {
    // Qt buttons fill with their Button role; Color sets the Window role.
    Widget()->setBackgroundRole(QPalette::Window);
    Widget()->setAutoFillBackground(true);
    TButtonControl::ColorChanged();
}

TCheckBox::TCheckBox(TComponent* AOwner) : TCheckedButton(AOwner) {
    InitBounds(97, 17);
    AttachButton(new Hosted<QCheckBox>(this));
}

void TCheckBox::SetChecked(bool value) {
    if (StoreChecked(value)) Click();
}

namespace {

// A radio button that a click only ever checks: the framework, not Qt,
// unchecks the others.
class RadioWidget : public Hosted<QRadioButton> {
public:
    using Hosted::Hosted;

protected:
    // Qt calls this on a click, before it emits clicked. The default would toggle, and without
    // auto-exclusion a second click would clear the button.
    void nextCheckState() override { setChecked(true); }
};

}  // namespace

TRadioButton::TRadioButton(TComponent* AOwner) : TCheckedButton(AOwner) {
    InitBounds(113, 17);
    auto* button = new RadioWidget(this);
    // Qt's own exclusion would uncheck sibling widgets without touching their checked_, and the
    // two states would drift apart.
    button->setAutoExclusive(false);
    AttachButton(button);
}

void TRadioButton::SetChecked(bool value) {
    // StoreChecked must come first in the test, so that an uncheck is stored before the early
    // return. That return also keeps the sibling calls below from raising OnClick or going round
    // again: with A checked, checking B stores B, clears A silently, then runs B's OnClick.
    if (!StoreChecked(value) || !value) return;
    if (TWinControl* parent = GetParent())
        for (int i = 0; i < parent->ControlCount; ++i)
            if (auto sibling = dynamic_cast<TRadioButton*>(parent->Controls[i]); sibling && sibling != this)
                sibling->SetChecked(false);
    Click();
}

// ---- TEdit -----------------------------------------------------------------

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetColor(clWhite);
    SetTabStop(true);
    InitBounds(121, 21);
    AttachWidget(new Hosted<QLineEdit>(this));
    // This has to follow AttachWidget, because adjustHeight does nothing without a widget.
    adjustHeight();
}

// The text lives in the line edit alone; the control keeps no copy that could fall behind the
// typing.
AnsiString TEdit::GetText() const { return FromQString(static_cast<QLineEdit*>(Widget())->text()); }

void TEdit::SetText(AnsiString text) {
    auto edit = static_cast<QLineEdit*>(Widget());
    QSignalBlocker block(edit);
    edit->setText(ToQString(text));
}

void TEdit::SetReadOnly(bool value) {
    readOnly_ = value;
    static_cast<QLineEdit*>(Widget())->setReadOnly(value);
}

void TEdit::SetCtl3D(bool value) {
    ctl3D_ = value;
    adjustHeight();
}

void TEdit::SetAutoSize(bool value) {
    autoSize_ = value;
    adjustHeight();
}

void TEdit::adjustHeight() {
    // Only the height of "0" is used, so any one-line text would serve. A line height of 13 gives
    // 21 with Ctl3D and 19 without.
    if (autoSize_ && HasWidget()) SetHeight(TextExtentOf(*GetFont(), "0").cy + (ctl3D_ ? 8 : 6));
}

void TEdit::FontChanged() {
    TWinControl::FontChanged();
    adjustHeight();
}

// ---- TComboBox -------------------------------------------------------------

namespace {

// A csDropDown box gets its line edit when it is shown: the line edit and
// its completer are most of what a combo box costs to make, and boxes are
// mostly made csDropDownList once they are in place, after Qt has already
// polished them (it does so on setVisible, shown parents or not).
class ComboWidget final : public Hosted<QComboBox> {
public:
    using Hosted<QComboBox>::Hosted;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Style is read at the moment of showing, so changes made while the box was hidden
            // take effect here, before Qt handles the event.
            if (auto* box = static_cast<const TComboBox*>(control())) setEditable(box->Style == csDropDown);
        }
        return Hosted<QComboBox>::event(event);
    }
};

}  // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<TStrings>()) {
    SetColor(clWhite);
    SetTabStop(true);
    InitBounds(145, 21);
    auto* combo = new ComboWidget(this);
    AttachWidget(combo);
    items_->OnChange = [this](TObject*) { itemsChanged(); };
    // The 0 is ignored: the override works out the height from the font.
    SetBounds(GetLeft(), GetTop(), GetWidth(), 0);
}

// The handler captures this, and items_ outlives the destructor's body, so it is detached first.
TComboBox::~TComboBox() { items_->OnChange = nullptr; }

void TComboBox::itemsChanged() {
    auto combo = static_cast<QComboBox*>(Widget());
    QSignalBlocker block(combo);
    // The index is read before clear() resets it, and set again at the end because Qt selects the
    // first item added to an empty box. The position is kept, not the text: index 2 survives an
    // added item, but becomes -1 once fewer than three remain.
    int index = combo->currentIndex();
    combo->clear();
    for (int i = 0; i < items_->Count; ++i) combo->addItem(ToQString(items_->Strings[i]));
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

int TComboBox::GetItemIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
    auto combo = static_cast<QComboBox*>(Widget());
    QSignalBlocker block(combo);
    // Any index outside the items clears the selection.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    auto combo = static_cast<QComboBox*>(Widget());
    // A hidden box without a line edit only remembers the style, and ComboWidget applies it on
    // show. One that already has a line edit must change now, to drop it for csDropDownList.
    if (combo->isVisible() || combo->isEditable()) combo->setEditable(style == csDropDown);
}

AnsiString TComboBox::GetText() const { return FromQString(static_cast<QComboBox*>(Widget())->currentText()); }

void TComboBox::SetBounds(int left, int top, int width, int) {
    TWinControl::SetBounds(left, top, width, TextExtentOf(*GetFont(), "0").cy + 8);
}

void TComboBox::FontChanged() {
    TWinControl::FontChanged();
    SetBounds(GetLeft(), GetTop(), GetWidth(), 0);
}

// ---- TGroupBox -------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetParentColor(true);
    InitBounds(185, 105);
    AttachPlainWidget();
}

void TGroupBox::PaintWindow(QPainter& painter) {
    TWinControl::PaintWindow(painter);
    // The etched frame starts half a caption's height down and the caption
    // sits on its top line, so children placed below the caption's height
    // lie inside the frame. (Qt's group box puts its frame under the title,
    // through the first row of children.)
    QFont font = ToQFont(*GetFont());
    QFontMetrics metrics(font);
    // With a caption 13 pixels high the frame starts at 6, and a control 105 high has 99 left for
    // it.
    int top = metrics.height() / 2;
    QRect frame(0, top, GetWidth(), GetHeight() - top);
    painter.setPen(QColor(160, 160, 160));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. At width 185 the
    // grey outline covers columns 0 to 183 and the white one 1 to 184, which gives the etched look
    // without leaving the control.
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    if (GetText().IsEmpty()) return;
    QString caption = ToQString(GetText());
    QRect text(8, 0, metrics.horizontalAdvance(caption), metrics.height());
    // This must follow the frame: it wipes the top line behind the caption, with two pixels to
    // spare on either side.
    painter.fillRect(text.adjusted(-2, 0, 2, 0), ToQColor(GetColor()));
    painter.setFont(font);
    painter.setPen(ToQColor(GetEnabled() ? GetFont()->Color : clGrayText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
