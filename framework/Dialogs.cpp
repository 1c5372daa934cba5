#include "Dialogs.h"

#include "QtConversion.h"

#include <QApplication>
#include <QMessageBox>

namespace {

DialogResponder* responder = nullptr;

struct ButtonChoice {
    TMsgDlgBtn button;
    QMessageBox::StandardButton qt;
    int result;
};

constexpr ButtonChoice kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

QMessageBox::Icon iconOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QMessageBox::Warning;
        case mtError:
            return QMessageBox::Critical;
        case mtInformation:
            return QMessageBox::Information;
        case mtConfirmation:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

DialogResponder::DialogResponder(int AAnswer) : answer(AAnswer), previous_(responder) { responder = this; }

DialogResponder::~DialogResponder() { responder = previous_; }

int DialogResponder::respond(const DialogRecord& record) {
    shown.push_back(record);
    if (onShow) onShow(record);
    return answer;
}

int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    if (responder) return responder->respond({message, type, buttons});
    QMessageBox box(iconOf(type), QApplication::applicationDisplayName(), ToQString(message));
    // The text is shown as it stands: a typed "<b>" in an edit's message is
    // no markup.
    box.setTextFormat(Qt::PlainText);
    int escapeResult = mrCancel;
    bool first = true;
    for (const ButtonChoice& choice : kButtons) {
        if (!buttons.Contains(choice.button)) continue;
        box.addButton(choice.qt);
        if (first) escapeResult = choice.result;
        first = false;
    }
    if (first) box.addButton(QMessageBox::Ok);
    int clicked = box.exec();
    for (const ButtonChoice& choice : kButtons)
        if (clicked == choice.qt) return choice.result;
    return escapeResult;
}

void ShowMessage(const AnsiString& message) { MessageDlg(message, mtCustom, TMsgDlgButtons() << mbOK, 0); }
