// The tempo dialog: its answer is the choice selected when it closes, however
// it is closed.
#include "ControlPanel.h"

#include "Forms.h"
#include "ModalRunner.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <functional>

namespace {

// The dialog while it is open, and its three choices.
struct Dialog {
    TForm* form = nullptr;
    std::vector<TRadioButton*> choices;
    TButton* ok = nullptr;
};

// Looks at the form's direct children and one level into group boxes. The choices keep their child
// order, so choices[0] is the first radio button of the group.
Dialog dialogOf(TForm* form) {
    Dialog d;
    d.form = form;
    for (int i = 0; i < form->ControlCount; ++i) {
        TControl* c = form->Controls[i];
        if (auto* button = dynamic_cast<TButton*>(c)) d.ok = button;
        if (auto* group = dynamic_cast<TGroupBox*>(c))
            for (int j = 0; j < group->ControlCount; ++j)
                d.choices.push_back(dynamic_cast<TRadioButton*>(static_cast<TControl*>(group->Controls[j])));
    }
    return d;
}

// Asks for the tempo, acting once inside the open dialog.
int answer(ControlPanel& bar, int current, std::function<void(Dialog&)> act) {
    // The second callback gets the form while askTempo is still waiting inside it; the result is
    // what askTempo returns once the dialog is closed.
    return RunModalOpenedBy([&] { return bar.askTempo(current); },
                            [&, acted = false](TForm* form) mutable {
                                // The flag lives in the callback, so later calls of it for this
                                // dialog do nothing and the next answer() starts afresh.
                                if (acted) return;
                                acted = true;
                                Dialog d = dialogOf(form);
                                act(d);
                            });
}

void pressEnter(Dialog& d) {
    // Falls back to the form itself when no widget has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : d.form->Widget();
    QTest::keyClick(target, Qt::Key_Return);
}

TEST(AskTempo, AnswersWithTheChoiceSelectedWhenTheDialogCloses) {
    ControlPanel bar(nullptr, "none.dat");
    const int topLevels = QApplication::topLevelWidgets().size();

    // Values count from 1, the vector from 0: asked with 2, the dialog opens with choices[1] on,
    // and choosing choices[2] answers 3.
    EXPECT_EQ(answer(bar, 2,
                     [](Dialog& d) {
                         EXPECT_EQ(d.form->Caption(), AnsiString("Przyspieszenie"));
                         EXPECT_EQ(d.form->Width, 200);
                         EXPECT_EQ(d.form->Height, 185);
                         // ASSERT_EQ stops only this lambda, before the indexing below could run
                         // past the vector.
                         ASSERT_EQ(d.choices.size(), 3u);
                         EXPECT_EQ(d.choices[0]->Caption(), AnsiString("wolne (domyślne)"));
                         EXPECT_EQ(d.choices[1]->Caption(), AnsiString("normalne"));
                         EXPECT_EQ(d.choices[2]->Caption(), AnsiString("szybkie"));
                         EXPECT_FALSE(d.choices[0]->Checked);
                         EXPECT_TRUE(d.choices[1]->Checked);
                         EXPECT_EQ(d.choices[0]->Parent->Width, 176);
                         d.choices[2]->Checked = true;
                         pressEnter(d);
                     }),
              3);
    EXPECT_EQ(answer(bar, 1, [](Dialog& d) { d.form->Widget()->close(); }), 1);  // the close box
    EXPECT_EQ(answer(bar, 0, [](Dialog& d) { d.form->Widget()->close(); }), 0);  // nothing chosen
    // 7 matches none of the choices, so nothing is selected and Enter answers 0.
    EXPECT_EQ(answer(bar, 7, [](Dialog& d) { pressEnter(d); }), 0);
    EXPECT_EQ(answer(bar, 3,
                     [](Dialog& d) {
                         // Checks that the button closes the dialog with the new choice, 1, and
                         // not with the 3 it was opened with.
                         d.choices[0]->Checked = true;
                         QTest::mouseClick(d.ok->Widget(), Qt::LeftButton);
                     }),
              1);
    // Nothing of the dialog outlives the call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Widgets queued for deferred deletion would still be counted here without the DeferredDelete
    // events sent above.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
}

}  // namespace
