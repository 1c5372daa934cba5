// Message boxes and their test responder.
#include "Dialogs.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

TEST(Dialogs, TheResponderRecordsEveryBoxAndAnswersIt) {
    DialogResponder responder(mrCancel);
    std::vector<AnsiString> whileOpen;
    responder.onShow = [&](const DialogRecord& r) { whileOpen.push_back(r.text); };
    EXPECT_EQ(MessageDlg("Wartość poza zakresem: 150.\nDopuszczalny zakres to: 1 - 100.", mtError,
                         TMsgDlgButtons() << mbCancel, 0),
              mrCancel);
    ShowMessage("Błąd.\tx");
    ASSERT_EQ(responder.shown.size(), 2u);
    EXPECT_EQ(responder.shown[0].text, "Wartość poza zakresem: 150.\nDopuszczalny zakres to: 1 - 100.");
    EXPECT_EQ(responder.shown[0].kind, mtError);
    EXPECT_TRUE(responder.shown[0].buttons.Contains(mbCancel));
    EXPECT_EQ(responder.shown[1].kind, mtCustom);
    EXPECT_EQ(whileOpen.size(), 2u);
    {
        DialogResponder inner(mrOk);  // nests, and gives the outer one back
        ShowMessage("inner");
        EXPECT_EQ(inner.shown.size(), 1u);
    }
    ShowMessage("outer");
    EXPECT_EQ(responder.shown.size(), 3u);
}

TEST(Dialogs, ARealBoxIsModalShowsTheTextAsItStandsAndReturnsTheButton) {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Cancel)->click();
    });
    // What the user typed into an edit comes back in the message: markup in
    // it is text, not formatting.
    EXPECT_EQ(MessageDlg("Nieprawidłowa wartość: <b>5</b>.\nMusi być", mtError, TMsgDlgButtons() << mbCancel, 0),
              mrCancel);
    EXPECT_EQ(text, QString::fromUtf16(u"Nieprawidłowa wartość: <b>5</b>.\nMusi być"));
    EXPECT_EQ(format, Qt::PlainText);
}
