// Forms: modal showing and closing, dialog keys, maximising, the screen.
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ModalRunner.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Runs `step` once the modal loop that is about to start is running.
void inModalLoop(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

void pressKey(TForm& form, Qt::Key key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.Widget();
    QTest::keyClick(target, key);
}

}  // namespace

TEST(Form, ShowModalRaisesOnShowFirstAndReturnsTheModalResult) {
    TForm form(nullptr);
    std::vector<std::string> log;
    form.OnShow = [&](TObject*) { log.push_back(form.Modal() ? "show modal" : "show"); };
    form.OnClose = [&](TObject*, TCloseAction& action) {
        log.push_back("close");
        EXPECT_EQ(action, caHide);
    };
    inModalLoop([&] {
        log.push_back("loop");
        form.ModalResult = mrOk;
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"show modal", "loop", "close"}));
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Modal());
}

TEST(Form, CloseWhileModalWaitsForTheRunningHandler) {
    TForm form(nullptr);
    std::vector<std::string> log;
    form.OnClose = [&](TObject*, TCloseAction&) { log.push_back("close"); };
    // Closing from OnShow: the rest of OnShow still runs, the loop ends at once.
    form.OnShow = [&](TObject*) {
        form.Close();
        log.push_back("after close");
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"after close", "close"}));

    log.clear();
    form.OnShow = nullptr;
    inModalLoop([&] {
        form.Close();
        log.push_back("handler ends");
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"handler ends", "close"}));

    log.clear();
    form.Show();  // not modal: OnClose runs at once
    form.Close();
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"close", "returned"}));
    EXPECT_FALSE(form.Visible());
}

TEST(Form, ACloseHandlerMayKeepTheFormOpen) {
    TForm form(nullptr);
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        if (++closes == 1) action = caNone;
    };
    inModalLoop([&] {
        form.ModalResult = mrOk;  // refused by the handler
        inModalLoop([&] { form.ModalResult = mrCancel; });
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 2);
}

TEST(Form, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    TForm form(nullptr);
    form.BorderStyle = bsDialog;
    auto* edit = new TEdit(&form);
    edit->Parent = &form;
    auto* ok = new TButton(&form);
    ok->Parent = &form;
    ok->ModalResult = mrOk;
    ok->Default = true;
    auto* cancel = new TButton(&form);
    cancel->Parent = &form;
    cancel->ModalResult = mrCancel;
    cancel->Cancel = true;
    struct {
        Qt::Key key;
        TModalResult result;
    } cases[] = {{Qt::Key_Return, mrOk}, {Qt::Key_Enter, mrOk}, {Qt::Key_Escape, mrCancel}};
    for (auto c : cases) {
        inModalLoop([&] {
            ASSERT_TRUE(edit->Focused());
            pressKey(form, c.key);
        });
        EXPECT_EQ(form.ShowModal(), c.result);
    }
    // The close box means Cancel.
    inModalLoop([&] { form.Widget()->close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(Form, MaximisingCoversTheScreenAndRaisesOnResizeAtOnce) {
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.SetBounds(10, 10, 300, 200);
    std::vector<std::pair<int, int>> sizes;
    form.OnResize = [&](TObject*) { sizes.emplace_back(form.Width(), form.Height()); };
    form.OnShow = [&](TObject*) {
        form.WindowState = wsMaximized;
        EXPECT_EQ(sizes.size(), 1u);  // inside the setter, still in OnShow
    };
    form.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_EQ(Screen->Height(), 768);
    EXPECT_EQ(form.Width(), 1024);
    EXPECT_EQ(form.ClientWidth(), 1024);
    EXPECT_EQ(form.Height(), 768);
    EXPECT_EQ(form.ClientHeight(), 768);
    EXPECT_EQ(form.Widget()->geometry(), QRect(0, 0, 1024, 768));
    // The window system's own report of the size changes nothing more.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1024, 768}}));
    form.WindowState = wsMaximized;  // already: no event
    EXPECT_EQ(sizes.size(), 1u);
    form.WindowState = wsNormal;
    EXPECT_EQ(form.Width(), 300);
}

TEST(Form, ShowModalOnAVisibleFormIsRefused) {
    TForm form(nullptr);
    form.Show();
    EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST(Form, AnExceptionInOnShowLeavesShowModalWithTheFormHidden) {
    TForm form(nullptr);
    form.OnShow = [](TObject*) { throw Exception("show failed"); };
    EXPECT_THROW(form.ShowModal(), Exception);
    EXPECT_FALSE(form.Modal());
    EXPECT_FALSE(form.Visible());
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form.Close();  // the form is no longer modal: closes at once
    EXPECT_EQ(closes, 1);
    form.OnShow = nullptr;
    EXPECT_EQ(RunModal(&form, [&] { form.ModalResult = mrOk; }), mrOk);  // and can be shown modally again
}

TEST(Form, AFailingCloseHandlerIsShownAndTheFormStaysUsable) {
    DialogResponder responder;
    TForm form(nullptr);
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) {
        if (++closes == 1) throw Exception("Nie zapisano wyników.");
    };
    EXPECT_EQ(RunModal(&form, Steps({
                                  [&] { form.Widget()->close(); },  // the close box; OnClose fails
                                  [&] {
                                      EXPECT_TRUE(form.Visible());  // still open, for another try
                                      form.ModalResult = mrOk;
                                  },
                              })),
              mrOk);
    ASSERT_EQ(responder.shown.size(), 1u);
    EXPECT_EQ(responder.shown[0].text, "Nie zapisano wyników.");
    EXPECT_EQ(responder.shown[0].kind, mtError);
    EXPECT_FALSE(form.Visible());
    // One failed close blocks no later showing.
    EXPECT_EQ(RunModal(&form, [&] { form.ModalResult = mrCancel; }), mrCancel);
    EXPECT_EQ(closes, 3);
}

namespace {

// After QCoreApplication::exit every event loop returns at once until the
// application's own loop has run and ended; the test's process goes on.
void endQuitting() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace

TEST(Form, TheApplicationQuittingEndsShowModalWithCancel) {
    TForm form(nullptr);
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    inModalLoop([] { QCoreApplication::exit(0); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Widget()->isVisible());
    // While the application is quitting a new modal showing ends at once.
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 0);  // given up, not closed
    endQuitting();
    EXPECT_EQ(RunModal(&form, [&] { form.ModalResult = mrOk; }), mrOk);
    EXPECT_EQ(closes, 1);
}

TEST(Form, OnDestroyRunsWhileTheFormIsWhole) {
    struct Window : TForm {
        explicit Window(TComponent* owner) : TForm(owner) {
            OnDestroy = [this](TObject*) { seen = label->Caption().c_str(); };
            label = new TLabel(this);
            label->Caption = "alive";
        }
        TLabel* label;
        std::string seen;
        std::string* out = nullptr;
        ~Window() override { *out = seen; }
    };
    std::string seen;
    auto* app = new TApplication();
    Window* window;
    app->CreateForm(window);
    EXPECT_EQ(window->Owner(), app);
    window->out = &seen;
    delete app;  // the owner frees the window, OnDestroy first
    EXPECT_EQ(seen, "alive");
}

namespace {

// A main form that lays itself out in its constructor, as the module's does.
struct MainForm : TForm {
    static inline MainForm* reference = nullptr;
    static inline bool fail = false;
    explicit MainForm(TComponent* owner) : TForm(owner) {
        seenInConstructor = reference;
        OnResize = [this](TObject*) { seenInResize = reference; };
        WindowState = wsMaximized;
        if (fail) throw Exception("Brak zasobów.");
    }
    MainForm* seenInConstructor = nullptr;
    MainForm* seenInResize = nullptr;
};

}  // namespace

TEST(Application, CreateFormPublishesTheFormBeforeItsConstructorRuns) {
    TApplication app;
    app.CreateForm(MainForm::reference);
    ASSERT_NE(MainForm::reference, nullptr);
    EXPECT_EQ(MainForm::reference->seenInConstructor, MainForm::reference);
    EXPECT_EQ(MainForm::reference->seenInResize, MainForm::reference);  // the handler the layout raised
    EXPECT_EQ(MainForm::reference->Owner(), &app);

    MainForm::fail = true;  // a constructor that fails leaves no dangling reference
    EXPECT_THROW(app.CreateForm(MainForm::reference), Exception);
    MainForm::fail = false;
    EXPECT_EQ(MainForm::reference, nullptr);
}

TEST(Application, ShowExceptionShowsTheMessageInAnErrorBox) {
    DialogResponder responder;
    Exception error("Błąd.");
    Application->ShowException(&error);
    ASSERT_EQ(responder.shown.size(), 1u);
    EXPECT_EQ(responder.shown[0].text, "Błąd.");
    EXPECT_EQ(responder.shown[0].kind, mtError);
}

TEST(Application, AnExceptionInAnEventHandlerIsShownAndTheLoopGoesOn) {
    DialogResponder responder;
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->Parent = &form;
    button->OnClick = [](TObject*) { throw Exception("handler failed"); };
    inModalLoop([&] {
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        form.ModalResult = mrOk;
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    ASSERT_EQ(responder.shown.size(), 1u);
    EXPECT_EQ(responder.shown[0].text, "handler failed");
}

TEST(Framework, ShutdownTakesItsObjectsOutOfTheApplicationAndRestartsOnUse) {
    auto makeControl = [] {
        auto* form = new TForm(nullptr);  // a control starts the framework's application-wide watch
        auto* edit = new TEdit(form);
        edit->Parent = form;
        form->Show();
        return form;
    };
    makeControl()->Free();  // whatever Qt makes for itself on first use is made now
    ShutdownFramework();
    const QObjectList bare = qApp->children();

    TForm* form = makeControl();
    Screen->Cursor = crNone;
    EXPECT_NE(qApp->children(), bare);
    form->Free();
    ShutdownFramework();
    EXPECT_EQ(qApp->children(), bare);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the host's pointer shows again
    EXPECT_EQ(Screen->Cursor(), crDefault);
    ShutdownFramework();  // twice is harmless
    EXPECT_EQ(qApp->children(), bare);

    // A control made afterwards watches AltGr again.
    form = makeControl();
    std::vector<bool> alt;
    form->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        if (key == 'A') alt.push_back(shift.Contains(ssAlt));
    };
    for (auto [type, key] : {std::pair{QEvent::KeyPress, int(Qt::Key_AltGr)},
                             {QEvent::KeyPress, int(Qt::Key_A)},
                             {QEvent::KeyRelease, int(Qt::Key_A)},
                             {QEvent::KeyRelease, int(Qt::Key_AltGr)}}) {
        QKeyEvent event(type, key, {}, key == Qt::Key_A ? 38 : 108, 0, 0);
        QApplication::sendEvent(form->Widget(), &event);
    }
    EXPECT_EQ(alt, std::vector<bool>{true});
    form->Free();
}

TEST(Form, DeletingAFormWhoseOnDestroyNeverRanIsReported) {
    bool ran = false;
    auto* freed = new TForm(nullptr);
    freed->OnDestroy = [&](TObject*) { ran = true; };
    testing::internal::CaptureStderr();
    freed->Free();
    EXPECT_TRUE(ran);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
#ifdef NDEBUG  // a debug build stops at the delete instead
    auto* deleted = new TForm(nullptr);
    deleted->Name = "Okno";
    deleted->OnDestroy = [](TObject*) {};
    testing::internal::CaptureStderr();
    delete deleted;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("A form (Okno) was destroyed with delete"),
              std::string::npos);
#endif
}

TEST(Form, BorderWidthInsetsTheClientAreaAndEverythingInIt) {
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.SetBounds(0, 0, 200, 120);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    panel->SetBounds(0, 0, 50, 30);
    panel->BevelOuter = bvNone;
    panel->Color = clRed;
    auto* label = new TLabel(&form);
    label->Parent = &form;
    label->AutoSize = false;
    label->Transparent = false;
    label->SetBounds(0, 60, 40, 20);
    label->Color = clLime;
    std::vector<std::pair<TObject*, TPoint>> downs;
    for (TControl* c : std::initializer_list<TControl*>{&form, label})
        c->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int x, int y) {
            downs.push_back({sender, {x, y}});
        };
    TPoint clientOfPointer;
    form.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
        clientOfPointer = form.ScreenToClient(Mouse->CursorPos);
    };
    form.BorderWidth = 8;  // after the children are placed, as the settings form sets it
    form.Show();
    EXPECT_EQ(form.ClientWidth(), 184);
    EXPECT_EQ(form.ClientHeight(), 104);
    EXPECT_EQ(form.Width(), 200);
    EXPECT_EQ(panel->Widget()->geometry(), QRect(8, 8, 50, 30));
    QImage image = form.Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(4, 4), QColor(240, 240, 240));  // the border is the form's own
    EXPECT_EQ(image.pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(8, 68), QColor(0, 255, 0));  // a graphic child moves in as well
    EXPECT_EQ(image.pixelColor(7, 68), QColor(240, 240, 240));

    for (QPoint at : {QPoint(9, 69), QPoint(20, 100)})
        QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].first, label);
    EXPECT_EQ((std::pair{downs[0].second.x, downs[0].second.y}), (std::pair{1, 1}));
    EXPECT_EQ(downs[1].first, &form);
    EXPECT_EQ((std::pair{downs[1].second.x, downs[1].second.y}), (std::pair{12, 92}));  // client coordinates
    EXPECT_EQ((std::pair{clientOfPointer.x, clientOfPointer.y}), (std::pair{12, 92}));

    panel->Align = alClient;  // fills the client area, not the whole form
    EXPECT_EQ(panel->Widget()->geometry(), QRect(8, 8, 184, 104));
    form.BorderWidth = 0;
    EXPECT_EQ(panel->Widget()->geometry(), QRect(0, 0, 200, 120));
}

TEST(Form, AutoSizeFitsTheClientAreaToTheVisibleChildren) {
    // A dialog whose buttons sit below its panel: with AutoSize on, neither
    // the size it was built with nor one set later may cut the buttons off.
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.BorderWidth = 8;
    auto child = [&](int left, int top, int width, int height) {
        auto* panel = new TPanel(&form);
        panel->Parent = &form;
        panel->SetBounds(left, top, width, height);
        return panel;
    };
    child(0, 0, 608, 385);
    child(528, 393, 80, 25);
    child(700, 500, 50, 50)->Visible = false;  // a hidden child takes no room
    form.SetBounds(0, 0, 650, 420);
    EXPECT_EQ(form.Width(), 650);  // not yet asked to fit

    form.AutoSize = true;
    EXPECT_EQ((std::pair{form.ClientWidth(), form.ClientHeight()}), (std::pair{608, 418}));
    EXPECT_EQ((std::pair{form.Width(), form.Height()}), (std::pair{624, 434}));
    form.Width = 650;
    form.Height = 420;
    EXPECT_EQ((std::pair{form.Width(), form.Height()}), (std::pair{624, 434}));

    form.AutoSize = false;
    form.Width = 650;
    EXPECT_EQ(form.Width(), 650);
}
