#include "Forms.h"

#include "ControlWidget.h"
#include "Dialogs.h"
#include "KeyTranslation.h"
#include "MMSystem.h"
#include "QtConversion.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cassert>
#include <cstdio>

namespace {

class FormWidget : public Hosted<QWidget> {
public:
    using Hosted::Hosted;

protected:
    void closeEvent(QCloseEvent* event) override {
        // The close box: the form decides, by its own close rules.
        event->ignore();
        if (auto form = static_cast<TForm*>(control())) GuardHandler([form] { form->Close(); });
    }
    void resizeEvent(QResizeEvent* event) override {
        Hosted::resizeEvent(event);
        report();
    }
    void moveEvent(QMoveEvent* event) override {
        Hosted::moveEvent(event);
        report();
    }

private:
    void report() {
        if (auto form = static_cast<TForm*>(control()); form && isWindow()) {
            QRect g = geometry();
            GuardHandler([&] { form->WindowGeometryChanged(g.x(), g.y(), g.width(), g.height()); });
        }
    }
};

QRect screenRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void GuardHandler(const std::function<void()>& run) {
    try {
        run();
    } catch (const Exception& error) {
        Application->ShowException(&error);
    } catch (const std::exception& error) {
        Exception wrapped(error.what());
        Application->ShowException(&wrapped);
    } catch (...) {
        Exception wrapped("");
        Application->ShowException(&wrapped);
    }
}

// ---- TForm -----------------------------------------------------------------

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    InitBounds(320, 240);
    SetVisible(false);
    auto* widget = new FormWidget(this);
    widget->setFocusPolicy(Qt::NoFocus);
    AttachWidget(widget);
    applyWindowFlags();
}

TForm::~TForm() {
    MarkDestroying();
    // C++ cannot run the handler from here, where the derived form is gone:
    // a plain `delete` of a form would silently skip what OnDestroy does (a
    // form's last save), so it is made loud.
    if (OnDestroy && !destroyRaised_) {
        std::fprintf(stderr, "A form (%s) was destroyed with delete: its OnDestroy never ran; free it with Free().\n",
                     GetName().c_str());
        assert(!"a form with an OnDestroy is freed with Free()");
    }
}

void TForm::BeforeDestruction() {
    destroyRaised_ = true;
    RaiseNotify(OnDestroy);
}

void TForm::applyWindowFlags() {
    if (GetParent()) return;
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
        case bsNone:
            flags |= Qt::FramelessWindowHint;
            break;
        case bsDialog:
            flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
        default:
            break;
    }
    bool shown = Widget()->isVisible();
    Widget()->setWindowFlags(flags);
    Widget()->setGeometry(GetLeft(), GetTop(), GetWidth(), GetHeight());
    if (shown) Widget()->show();
}

void TForm::SetAutoSize(bool value) {
    autoSize_ = value;
    if (value) SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TForm::SetBounds(int left, int top, int width, int height) {
    if (autoSize_) {
        int right = 0, bottom = 0;
        for (int i = 0; i < GetControlCount(); ++i) {
            const TControl* child = GetControls(i);
            if (!child->GetVisible()) continue;
            right = std::max(right, child->GetLeft() + child->GetWidth());
            bottom = std::max(bottom, child->GetTop() + child->GetHeight());
        }
        width = right + 2 * GetBorderWidth();
        height = bottom + 2 * GetBorderWidth();
    }
    TWinControl::SetBounds(left, top, width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
    if (value == borderStyle_) return;
    borderStyle_ = value;
    applyWindowFlags();
}

void TForm::TextChanged() { Widget()->setWindowTitle(ToQString(GetText())); }

void TForm::SetWindowState(TWindowState value) {
    if (value == windowState_) return;
    TWindowState old = windowState_;
    windowState_ = value;
    if (value == wsMaximized) {
        if (old == wsNormal) normalBounds_ = Rect(GetLeft(), GetTop(), GetLeft() + GetWidth(), GetTop() + GetHeight());
        QRect s = screenRect();
        SetBounds(s.x(), s.y(), s.width(), s.height());
    } else if (value == wsNormal && old == wsMaximized) {
        SetBounds(normalBounds_.Left, normalBounds_.Top, normalBounds_.Width(), normalBounds_.Height());
    } else if (value == wsMinimized) {
        Widget()->showMinimized();
    }
}

void TForm::WindowGeometryChanged(int left, int top, int width, int height) {
    // Only what the window system changed on its own; the form's own
    // settings have already been taken.
    SetBounds(left, top, width, height);
}

void TForm::VisibleChanged() {
    if (!HasWidget()) return;  // the constructor hides the form before it has one
    if (!GetVisible()) {
        Widget()->hide();
        return;
    }
    RaiseNotify(OnShow);
    if (!GetVisible() || Destroying()) return;
    if (Position == poScreenCenter) {
        QRect s = screenRect();
        SetBounds(s.x() + (s.width() - GetWidth()) / 2, s.y() + (s.height() - GetHeight()) / 2, GetWidth(),
                  GetHeight());
    }
    UpdateWidgetVisibility();
    Widget()->activateWindow();
    if (!FocusedControl()) SelectNext(true);
}

void TForm::SetModalResult(TModalResult value) {
    modalResult_ = value;
    if (value != mrNone && loop_) {
        loopEnded_ = true;
        loop_->exit();
    }
}

bool TForm::runClose(TCloseAction& action) {
    action = caHide;
    if (!Destroying())
        if (auto handler = OnClose) handler(this, action);
    return action != caNone;
}

bool TForm::closeModal() {
    // A close handler that fails keeps the form open, as one that refuses
    // does; its exception is shown like any handler's.
    bool closes = false;
    GuardHandler([&] {
        TCloseAction action;
        closes = runClose(action);
    });
    if (!closes) modalResult_ = mrNone;
    return closes;
}

TModalResult TForm::ShowModal() {
    if (GetVisible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    modal_ = true;
    modalResult_ = mrNone;
    Widget()->setWindowModality(Qt::ApplicationModal);
    // On every way out (a result, the application quitting, an exception
    // from OnShow) the form is hidden and can be shown modally again.
    struct Restore {
        TForm* form;
        ~Restore() {
            form->loop_ = nullptr;
            form->modal_ = false;
            form->Hide();
            form->Widget()->setWindowModality(Qt::NonModal);
        }
    } restore{this};
    Show();
    QEventLoop loop;
    loop_ = &loop;
    for (;;) {
        if (modalResult_ == mrNone) {
            loopEnded_ = false;
            loop.exec();
            // Ended by no result of ours: the application is quitting, and
            // every loop it runs from now on returns at once. The form gives
            // up without a close.
            if (!loopEnded_) {
                modalResult_ = mrCancel;
                break;
            }
        }
        if (modalResult_ != mrNone && closeModal()) break;
    }
    return modalResult_;
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    TCloseAction action;
    if (!runClose(action)) return;
    if (action == caMinimize)
        Widget()->showMinimized();
    else
        Hide();
    if (action == caFree)
        QMetaObject::invokeMethod(
            Widget(), [this] { Free(); }, Qt::QueuedConnection);
}

bool TForm::DialogKey(WORD key, TShiftState shift) {
    if (key != VK_RETURN && key != VK_ESCAPE) return TWinControl::DialogKey(key, shift);
    // Enter on a focused button presses that button; otherwise Enter presses
    // the Default button and Esc the Cancel button.
    if (key == VK_RETURN)
        if (auto focused = dynamic_cast<TButton*>(FocusedControl())) {
            focused->Click();
            return true;
        }
    for (TWinControl* control : TabOrderList()) {
        auto button = dynamic_cast<TButton*>(control);
        if (button && (key == VK_RETURN ? button->Default() : button->Cancel) && button->CanFocus()) {
            button->Click();
            return true;
        }
    }
    return false;
}

// ---- TApplication, TScreen -------------------------------------------------

void Forms::TApplication::ShowException(const Exception* error) {
    MessageDlg(error ? error->Message : AnsiString(), mtError, TMsgDlgButtons() << mbOK, 0);
}

void Forms::TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

int Forms::TScreen::GetWidth() const { return screenRect().width(); }
int Forms::TScreen::GetHeight() const { return screenRect().height(); }

void Forms::TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    if (cursor_ == crNone) QGuiApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor_ == crNone) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

void ShutdownFramework() {
    StopWatchingAltGr();
    if (qApp) Screen->Cursor = crDefault;
    // The module's sounds end with its forms: no device stays open, and no
    // audio thread runs, between a finalisation and the next sound.
    CloseSoundDevice();
}

namespace Forms {
// Made on first use and never destroyed: what they own lives until the
// process ends, after the Qt application is gone.
TApplication* Application = new TApplication();
TScreen* Screen = new TScreen();
}  // namespace Forms
