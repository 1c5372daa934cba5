// Message boxes and their test responder.
#include "Dialogs.h"
#include "Forms.h"
#include "QtConversion.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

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

namespace {

// Runs `inBox` on the real box MessageDlg opens, then closes it with `close`.
int withRealBox(const AnsiString& message, TMsgDlgButtons buttons, std::function<void(QMessageBox&)> inBox,
                QMessageBox::StandardButton close) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inBox(*box);
        box->button(close)->click();
    });
    return MessageDlg(message, mtError, buttons, 0);
}

}  // namespace

TEST(Dialogs, StandardButtonsSpeakPolish) {
    const struct {
        TMsgDlgBtn button;
        QMessageBox::StandardButton qt;
        const char16_t* caption;
    } buttons[] = {
        {mbYes, QMessageBox::Yes, u"Tak"},
        {mbNo, QMessageBox::No, u"Nie"},
        {mbOK, QMessageBox::Ok, u"OK"},
        {mbCancel, QMessageBox::Cancel, u"Anuluj"},
        {mbAbort, QMessageBox::Abort, u"Przerwij"},
        {mbRetry, QMessageBox::Retry, u"Ponów"},
        {mbIgnore, QMessageBox::Ignore, u"Ignoruj"},
    };
    TMsgDlgButtons all;
    for (const auto& b : buttons) all << b.button;
    EXPECT_EQ(withRealBox(
                  "Błąd.", all,
                  [&](QMessageBox& box) {
                      for (const auto& b : buttons) {
                          ASSERT_NE(box.button(b.qt), nullptr);
                          EXPECT_EQ(box.button(b.qt)->text(), QString::fromUtf16(b.caption));
                      }
                  },
                  QMessageBox::Retry),
              mrRetry);
    // With no button named the box has OK, which its close box also means.
    QString only;
    EXPECT_EQ(
        withRealBox(
            "Błąd.", TMsgDlgButtons(), [&](QMessageBox& box) { only = box.buttons().at(0)->text(); }, QMessageBox::Ok),
        mrOk);
    EXPECT_EQ(only, u"OK");
}

// Lines break at blanks: every word of the message stands whole on one line
// of the box, a word wider than a line's usual width too (the module's
// error boxes on a screen of 800 x 600), as long as the box can be widened
// for it on the screen.
TEST(Dialogs, LinesBreakAtBlanksOnly) {
    const char* const messages[] = {
        "Błąd. Moduł: \nzol_KolvarieDremata:KolvarieDremataDll:ShowExerForm.",
        "Błąd.\nzol_KolvarieDremata:CThisScenario:propertiesFromForm.",
        "Nieprawidłowa wartość: abc.\nMusi być liczbą całkowitą z zakresu od 1 do 100, a tu jest coś innego niż "
        "liczba, więc pole dostaje z powrotem swój poprzedni tekst.",
    };
    // The words, one blank between them: what the lines hold once joined.
    const auto words = [](const QString& text) {
        return text.split(QRegularExpression(QString::fromUtf16(u"\\s+")), Qt::SkipEmptyParts).join(u' ').toStdString();
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        QString shown;
        withRealBox(
            message, TMsgDlgButtons() << mbOK, [&](QMessageBox& box) { shown = box.text(); }, QMessageBox::Ok);
        EXPECT_EQ(words(shown), words(ToQString(message))) << shown.toStdString();
    }
}

// A paste of thousands of characters into an edit comes back in its error
// message: the box stays on the screen with its button, the text wrapped and
// cut with an ellipsis.
TEST(Dialogs, ALongMessageFitsTheScreenWithItsButton) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"one unbroken word", std::string(10000, 'x')},
        {"words",
         [] {
             std::string s;
             while (s.size() < 10000) s += "słowo ";
             return s;
         }()},
        {"lines",
         [] {
             std::string s;
             while (s.size() < 10000) s += "wiersz\n";
             return s;
         }()},
    };
    const QRect screen(0, 0, Screen->Width, Screen->Height);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withRealBox(
                      AnsiString(c.text.c_str()), TMsgDlgButtons() << mbCancel,
                      [&](QMessageBox& box) {
                          EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.width() << "x" << box.height();
                          QAbstractButton* button = box.button(QMessageBox::Cancel);
                          QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
                          EXPECT_TRUE(screen.contains(onScreen));
                          EXPECT_TRUE(box.text().endsWith(u'\u2026'));
                          EXPECT_LT(box.text().size(), 10000);
                      },
                      QMessageBox::Cancel),
                  mrCancel);
    }
}
