// The test support's modal runner: a script acts inside a modal form's loop,
// and a form the script never closes fails the test instead of hanging it.
#include "Forms.h"
#include "ModalRunner.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The log's length tells the two closes apart. At the first it holds show, modal and close, so its
// size is 3 and the close is refused; at the second it holds five entries and the close goes
// through.
TEST(ModalRunner, RunsTheScriptInsideTheLoopUntilTheFormCloses) {
    TForm form(nullptr);
    std::vector<std::string> log;
    form.OnShow = [&](TObject*) { log.push_back("show"); };
    form.OnClose = [&](TObject*, TCloseAction& action) {
        log.push_back("close");
        if (log.size() == 3) action = caNone;  // the first close is refused
    };
    // The result is mrYes because the refused mrOk does not end the loop. The fifth step must not
    // run, so its text is absent from the expected log.
    EXPECT_EQ(RunModal(&form, Steps({
                                  [&] { log.push_back(form.Modal() ? "modal" : "not modal"); },
                                  [&] { form.ModalResult = mrOk; },
                                  [&] { log.push_back("open again"); },
                                  [&] { form.ModalResult = mrYes; },
                                  [&] { log.push_back("after the end"); },
                              })),
              mrYes);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "modal", "close", "open again", "close"}));
    EXPECT_FALSE(form.Visible());
}

// OnClose refuses every close here, so only the step limit can end the loop.
TEST(ModalRunner, AFormTheScriptNeverClosesFailsAndIsClosed) {
    TForm form(nullptr);
    form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };  // keeps refusing
    int steps = 0;
    int result = mrNone;
    // The limit of 5 is passed explicitly to keep the run short. The expected failure is caught
    // here, so it does not fail this test.
    EXPECT_NONFATAL_FAILURE(result = RunModal(
                                &form, [&] { ++steps; }, 5),
                            "still open after 5 steps");
    EXPECT_EQ(steps, 5);
    // The run still returns mrCancel and hides the form, although the handler answers caNone.
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(form.Visible());
}

TEST(ModalRunner, ARaisingStepFailsAndEndsTheRun) {
    TForm form(nullptr);
    int steps = 0;
    EXPECT_NONFATAL_FAILURE(RunModal(&form,
                                     [&] {
                                         // Counted before the throw, so a second run of the step
                                         // would show as 2.
                                         ++steps;
                                         throw Exception("Brak pliku.");
                                     }),
                            "A step raised: Brak pliku.");
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(form.Modal());
}

TEST(ModalRunner, DrivesAFormTheCallUnderTestOpens) {
    std::vector<std::string> log;
    // The form is created inside the call, so the test holds no pointer to it and the script gets
    // it as a parameter.
    auto open = [&] {
        auto* dialog = new TForm(nullptr);
        dialog->Caption = "Pytanie";
        int result = dialog->ShowModal();
        // The result is read before this, as the form must not be touched afterwards.
        dialog->Free();  // gone before the runner's loop stops
        log.push_back("freed");
        return result;
    };
    EXPECT_EQ(RunModalOpenedBy(open,
                               [&](TForm* form) {
                                   log.push_back(form->Caption().c_str());
                                   form->ModalResult = mrNo;
                               }),
              mrNo);
    EXPECT_EQ(log, (std::vector<std::string>{"Pytanie", "freed"}));
}
