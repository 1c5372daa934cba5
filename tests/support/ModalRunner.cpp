#include "ModalRunner.h"

#include "ControlWidget.h"
#include "Forms.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <memory>

namespace {

// Drives the form `target` names (null while there is none yet) while
// `open` runs.
int drive(const std::function<int()>& open, const std::function<TForm*()>& target,
          const std::function<void(TForm*)>& step, int maxSteps) {
    int steps = 0;
    bool givenUp = false;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        TForm* form = target();
        if (!form || !form->Modal() || form->ModalResult != mrNone) return;  // not open yet, or closing
        if (!givenUp && steps == maxSteps)
            ADD_FAILURE() << "The modal form is still open after " << maxSteps << " steps.";
        // A failed step has already said why; the form is closed by force,
        // past an OnClose that would keep it.
        givenUp = givenUp || steps == maxSteps || ::testing::Test::HasFatalFailure();
        if (givenUp) {
            form->OnClose = nullptr;
            form->ModalResult = mrCancel;
            return;
        }
        ++steps;
        try {
            step(form);
        } catch (const std::exception& error) {  // also the framework's Exception
            ADD_FAILURE() << "A step raised: " << error.what();
            givenUp = true;
        }
    });
    turns.start();
    return open();
}

}  // namespace

int RunModal(TForm* form, std::function<void()> step, int maxSteps) {
    return drive([form] { return form->ShowModal(); }, [form] { return form; }, [&](TForm*) { step(); }, maxSteps);
}

int RunModalOpenedBy(std::function<int()> open, std::function<void(TForm*)> step, int maxSteps) {
    // The first modal form that opens is the one driven; it may be freed
    // inside `open` once it has closed, and then its widget is gone or
    // detached from it.
    QPointer<QWidget> widget;
    bool found = false;
    auto formOf = [](QWidget* w) -> TForm* {
        ControlWidget* host = w ? ControlWidget::of(w) : nullptr;
        return host ? dynamic_cast<TForm*>(host->control()) : nullptr;
    };
    auto target = [&]() -> TForm* {
        if (!found && formOf(QApplication::activeModalWidget())) {
            widget = QApplication::activeModalWidget();
            found = true;
        }
        return formOf(widget);
    };
    return drive(open, target, step, maxSteps);
}

std::function<void()> Steps(std::vector<std::function<void()>> steps) {
    auto next = std::make_shared<std::size_t>(0);
    return [steps = std::move(steps), next] {
        if (*next < steps.size()) steps[(*next)++]();
    };
}
