// Owner and parent lifetimes, names, class names, child lists and stacking.
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Counts destructions, to see that each component dies exactly once.
int destroyed = 0;
class CountedPanel : public TPanel {
public:
    using TPanel::TPanel;
    ~CountedPanel() override { ++destroyed; }
};
class CountedLabel : public TLabel {
public:
    using TLabel::TLabel;
    ~CountedLabel() override { ++destroyed; }
};

}  // namespace

TEST(Component, OwnerAndParentEachFreeOnceAndListsForgetTheDead) {
    destroyed = 0;
    auto* owner = new TComponent(nullptr);
    auto* form = new TForm(nullptr);
    // Owned by one, parented by the other, as the settings controls are.
    auto* panel = new CountedPanel(owner);
    panel->Parent = form;
    auto* label = new CountedLabel(owner);
    label->Parent = panel;
    auto* formOwned = new CountedLabel(form);
    formOwned->Parent = panel;
    EXPECT_EQ(panel->ControlCount, 2);

    delete form;  // takes the panel and both labels with it
    EXPECT_EQ(destroyed, 3);
    delete owner;  // owns nothing alive any more
    EXPECT_EQ(destroyed, 3);

    destroyed = 0;
    auto* owner2 = new TComponent(nullptr);
    auto* parent = new TPanel(nullptr);
    auto* child = new CountedLabel(owner2);
    child->Parent = parent;
    delete owner2;  // the owner goes first: the child leaves its parent
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(parent->ControlCount, 0);
    delete parent;
    EXPECT_EQ(destroyed, 1);
}

TEST(Component, ChildrenDieLastFirst) {
    std::vector<int> order;
    struct Marked : TPanel {
        Marked(TComponent* o, std::vector<int>& AOut, int AN) : TPanel(o), out(AOut), n(AN) {}
        ~Marked() override { out.push_back(n); }
        std::vector<int>& out;
        int n;
    };
    auto* parent = new TPanel(nullptr);
    for (int i = 0; i < 3; ++i) (new Marked(nullptr, order, i))->Parent = parent;
    delete parent;
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

TEST(Component, NamesAreUniquePerOwnerIgnoringCase) {
    TComponent owner(nullptr), other(nullptr);
    auto* a = new TLabel(&owner);
    auto* b = new TLabel(&owner);
    auto* c = new TLabel(&other);
    a->Name = "CkPoziom";
    EXPECT_THROW(b->Name = "ckpoziom", EComponentError);
    EXPECT_EQ(b->Name(), "");
    c->Name = "CkPoziom";  // another owner
    a->Name = "CkPoziom";  // its own name again
    b->Name = "";
    auto* d = new TLabel(&owner);
    d->Name = "";  // the empty name may repeat
    a->Name = "KolvarieDremataCkPoziom";
    b->Name = "CkPoziom";  // free again after the rename
    EXPECT_EQ(b->Name(), "CkPoziom");
    delete b;
    d->Name = "CkPoziom";  // a destroyed component's name is free
    auto* e = new TLabel(&owner);
    EXPECT_THROW(e->Name = "CKPOZIOM", EComponentError);
    e->Name = "CkPoziomy";  // a longer name is another
    a->Name = "ŁąkaŚwięta";
    EXPECT_THROW(e->Name = "łąkaświęta", EComponentError);  // Polish letters too
}

namespace {
class TGotowe : public TPanel {
public:
    using TPanel::TPanel;
};
namespace inner {
class InfoPanel : public TGotowe {
public:
    using TGotowe::TGotowe;
};
}  // namespace inner
}  // namespace

TEST(Component, ClassNameIsTheDynamicClass) {
    TComponent owner(nullptr);
    struct Case {
        TComponent* object;
        const char* name;
    } cases[] = {
        {new TEdit(&owner), "TEdit"},
        {new TUpDown(&owner), "TUpDown"},
        {new TComboBox(&owner), "TComboBox"},
        {new TCheckBox(&owner), "TCheckBox"},
        {new TRadioButton(&owner), "TRadioButton"},
        {new TRadioGroup(&owner), "TRadioGroup"},
        {new TGroupBox(&owner), "TGroupBox"},
        {new TPanel(&owner), "TPanel"},
        {new TGotowe(&owner), "TGotowe"},
        {new inner::InfoPanel(&owner), "InfoPanel"},
        {&owner, "TComponent"},
        {Application, "TApplication"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.object->ClassName(), c.name);
}

TEST(Component, ChildListHoldsGraphicControlsFirstAndTabOrderShifts) {
    TPanel parent(nullptr);
    auto* box = new TCheckBox(nullptr);
    box->Parent = &parent;
    auto* shape = new TShape(nullptr);
    shape->Parent = &parent;
    auto* edit = new TEdit(nullptr);
    edit->Parent = &parent;
    auto* label = new TLabel(nullptr);
    label->Parent = &parent;
    ASSERT_EQ(parent.ControlCount, 4);
    EXPECT_EQ(parent.Controls[0], shape);
    EXPECT_EQ(parent.Controls[1], label);
    EXPECT_EQ(parent.Controls[2], box);
    EXPECT_EQ(parent.Controls[3], edit);

    EXPECT_EQ(box->TabOrder, 0);
    EXPECT_EQ(edit->TabOrder, 1);
    auto* third = new TCheckBox(nullptr);
    third->Parent = &parent;
    third->TabOrder = 0;  // inserts and shifts the others
    EXPECT_EQ(third->TabOrder, 0);
    EXPECT_EQ(box->TabOrder, 1);
    EXPECT_EQ(edit->TabOrder, 2);

    // Re-parenting moves the control with its own children.
    TPanel other(nullptr);
    auto* sub = new TPanel(nullptr);
    sub->Parent = &parent;
    (new TLabel(nullptr))->Parent = sub;
    sub->Parent = &other;
    EXPECT_EQ(parent.ControlCount, 5);
    EXPECT_EQ(other.ControlCount, 1);
    EXPECT_EQ(sub->ControlCount, 1);
    EXPECT_EQ(sub->Widget()->parentWidget(), other.Widget());
}

TEST(Component, FontAndColourFollowTheParentUntilSetOwn) {
    TPanel panel(nullptr);
    panel.Font->Name = "Arial";
    panel.Font->Size = 10;
    auto* label = new TLabel(nullptr);
    label->Parent = &panel;
    EXPECT_EQ(label->Font->Name(), "Arial");
    EXPECT_EQ(label->Font->Height(), -13);
    EXPECT_TRUE(label->ParentFont());
    panel.Font->Size = 12;  // still followed
    EXPECT_EQ(label->Font->Size(), 12);
    label->Font->Style = TFontStyles() << fsUnderline;  // now its own
    EXPECT_FALSE(label->ParentFont());
    panel.Font->Size = 14;
    EXPECT_EQ(label->Font->Size(), 12);

    panel.Color = 0xF0CAA6;
    EXPECT_EQ(label->Color(), 0xF0CAA6);  // labels take the parent's colour
    label->Color = 0xEEFCFF;
    panel.Color = clWhite;
    EXPECT_EQ(label->Color(), 0xEEFCFF);
}

TEST(Component, ClientAlignedChildrenFillTheParentInsideItsBevels) {
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 200, 100);
    panel.BevelOuter = bvNone;
    auto* shape = new TShape(nullptr);
    shape->Parent = &panel;
    shape->Align = alClient;
    EXPECT_EQ(shape->Width(), 200);
    EXPECT_EQ(shape->Height(), 100);
    panel.Width = 150;
    EXPECT_EQ(shape->Width(), 150);
    panel.BevelOuter = bvRaised;
    panel.BevelInner = bvLowered;
    EXPECT_EQ(shape->Left(), 2);
    EXPECT_EQ(shape->Width(), 146);
}

namespace {

// A shown form with a panel and graphic controls, for stacking and hits.
struct ControlStacking : ::testing::Test {
    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TLabel* info = new TLabel(&form);
    TShape* first = new TShape(&form);
    TShape* second = new TShape(&form);
    std::vector<TObject*> hits;

    void SetUp() override {
        form.SetBounds(0, 0, 300, 200);
        form.BorderStyle = bsNone;
        // The label is made after the panel and still lies beneath it.
        panel->Parent = &form;
        panel->SetBounds(0, 0, 100, 100);
        panel->Color = clBlue;
        info->Parent = &form;
        info->Caption = "INFO";
        info->SetBounds(10, 10, 50, 20);
        info->AutoSize = false;
        info->Transparent = false;
        info->Color = clRed;
        for (TShape* s : {first, second}) {
            s->Parent = &form;
            s->SetBounds(150, 50, 40, 40);
        }
        first->Brush->Color = clYellow;
        second->Brush->Color = clGreen;
        for (TControl* c : std::initializer_list<TControl*>{&form, panel, info, first, second})
            c->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { hits.push_back(s); };
        form.Show();
    }

    QColor pixel(int x, int y) { return form.Widget()->grab().toImage().pixelColor(x, y); }
    // Through the window, as the platform delivers clicks: to the widget under
    // the point.
    void click(int x, int y) { QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(x, y)); }
};

}  // namespace

TEST_F(ControlStacking, GraphicControlsLieBeneathWindowedSiblings) {
    EXPECT_EQ(pixel(20, 15), QColor(0, 0, 255));  // the panel covers the label
    click(20, 15);
    // A click over both reaches the panel's widget, not the label beneath.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], panel);
    info->BringToFront();  // reorders graphic controls only
    EXPECT_EQ(pixel(20, 15), QColor(0, 0, 255));
    panel->Visible = false;  // what lay beneath shows
    EXPECT_EQ(pixel(50, 25), QColor(255, 0, 0));
    click(20, 15);
    EXPECT_EQ(hits.back(), info);
}

TEST_F(ControlStacking, GraphicControlsStackByCreationAndReorder) {
    EXPECT_EQ(pixel(170, 70), QColor(0, 128, 0));
    click(170, 70);
    EXPECT_EQ(hits.back(), second);
    first->BringToFront();
    EXPECT_EQ(pixel(170, 70), QColor(255, 255, 0));
    click(170, 70);
    EXPECT_EQ(hits.back(), first);
    first->SendToBack();
    click(170, 70);
    EXPECT_EQ(hits.back(), second);
    second->Visible = false;  // hidden controls take no clicks
    click(170, 70);
    EXPECT_EQ(hits.back(), first);
    first->Enabled = false;  // nor do disabled ones: the form gets it
    click(170, 70);
    EXPECT_EQ(hits.back(), &form);
}

TEST_F(ControlStacking, MouseCoordinatesAreClientPixelsOfTheControlHit) {
    TPoint at;
    TPoint screen;
    second->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        at = {x, y};
        screen = Mouse->CursorPos;
    };
    click(155, 57);
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 7);
    TPoint client = second->ScreenToClient(screen);
    EXPECT_EQ(client.x, 5);
    EXPECT_EQ(client.y, 7);
}

namespace {

// A control derived straight from TWinControl, as the picture tile is: it
// makes no widget and paints its own face.
class BareTile : public TWinControl {
public:
    using TWinControl::TWinControl;
    void PaintWindow(QPainter& painter) override {
        painter.fillRect(0, 0, GetWidth(), GetHeight(), QColor(255, 0, 255));
    }
};

}  // namespace

TEST(Component, AControlDerivedStraightFromTWinControlPaintsTakesClicksAndStacks) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* tile = new BareTile(&form);
    tile->SetBounds(10, 10, 80, 60);
    tile->Parent = &form;
    auto* picture = new TShape(tile);  // a graphic child, as the tile's image
    picture->Parent = tile;
    picture->SetBounds(40, 10, 20, 20);
    picture->Brush->Color = clLime;
    auto* cover = new TPanel(&form);  // a windowed sibling made later lies on top
    cover->Parent = &form;
    cover->SetBounds(0, 0, 30, 30);
    cover->Color = clBlue;
    std::vector<TObject*> clicks;
    for (TControl* c : std::initializer_list<TControl*>{tile, picture, cover})
        c->OnClick = [&](TObject* sender) { clicks.push_back(sender); };
    form.Show();
    auto pixel = [&](int x, int y) { return form.Widget()->grab().toImage().pixelColor(x, y); };
    auto click = [&](int x, int y) {
        QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(x, y));
    };

    EXPECT_EQ(pixel(80, 60), QColor(255, 0, 255));  // its face
    EXPECT_EQ(pixel(55, 25), QColor(0, 255, 0));    // its graphic child
    EXPECT_EQ(pixel(20, 20), QColor(0, 0, 255));    // beneath the later sibling
    click(80, 60);
    click(55, 25);
    EXPECT_EQ(clicks, (std::vector<TObject*>{tile, picture}));
    tile->BringToFront();
    EXPECT_EQ(pixel(20, 20), QColor(255, 0, 255));
    click(20, 20);
    EXPECT_EQ(clicks.back(), tile);
    tile->SendToBack();
    click(20, 20);
    EXPECT_EQ(clicks.back(), cover);
}

TEST(Component, AHandlerMayFreeTheControlItRunsFor) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* button = new TButton(&form);
    button->Parent = &form;
    button->SetBounds(10, 10, 80, 25);
    bool ran = false;
    button->OnClick = [&](TObject* sender) {
        ran = true;
        delete static_cast<TButton*>(sender);
    };
    form.Show();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_EQ(form.ControlCount, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Component, AHandlerMayFreeTheParentOrTheWindowOfItsControl) {
    // Each case frees from inside a mouse event; the widgets that deliver it
    // must outlive the event.
    enum Victim { parentPanel, window };
    struct Case {
        const char* what;
        bool graphic;  // a label (painted by the panel), else a button
        bool onMouseDown;
        Victim victim;
    } cases[] = {
        {"label click frees its panel", true, false, parentPanel},
        {"label mouse-down frees the window", true, true, window},
        {"label click frees the window", true, false, window},
        {"button click frees its panel", false, false, parentPanel},
        {"button mouse-down frees the window", false, true, window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* form = new TForm(nullptr);
        form->SetBounds(0, 0, 300, 200);
        auto* panel = new TPanel(form);
        panel->Parent = form;
        panel->SetBounds(0, 0, 200, 100);
        TControl* target = c.graphic ? static_cast<TControl*>(new TLabel(form)) : new TButton(form);
        target->Parent = panel;
        if (auto label = dynamic_cast<TLabel*>(target)) label->AutoSize = false;
        target->SetBounds(10, 10, 80, 25);
        bool ran = false;
        auto freeIt = [&] {
            ran = true;
            if (c.victim == parentPanel)
                delete panel;
            else
                delete form;
        };
        if (c.onMouseDown)
            target->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { freeIt(); };
        else
            target->OnClick = [&](TObject*) { freeIt(); };
        form->Show();
        QTest::mouseClick(form->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(20, 15));
        EXPECT_TRUE(ran);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.victim == parentPanel) {
            EXPECT_EQ(form->ControlCount, 0);
            delete form;
        }
    }
}
