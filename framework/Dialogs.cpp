#include "Dialogs.h"

#include "QtConversion.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>

namespace {

DialogResponder* responder = nullptr;

struct ButtonChoice {
    TMsgDlgBtn button;
    QMessageBox::StandardButton qt;
    int result;
    const char16_t* caption;  // the module's users read Polish, whatever Qt's language
};

constexpr ButtonChoice ButtonChoices[] = {
    {mbYes, QMessageBox::Yes, mrYes, u"Tak"},
    {mbNo, QMessageBox::No, mrNo, u"Nie"},
    {mbOK, QMessageBox::Ok, mrOk, u"OK"},
    {mbCancel, QMessageBox::Cancel, mrCancel, u"Anuluj"},
    {mbAbort, QMessageBox::Abort, mrAbort, u"Przerwij"},
    {mbRetry, QMessageBox::Retry, mrRetry, u"Ponów"},
    {mbIgnore, QMessageBox::Ignore, mrIgnore, u"Ignoruj"},
};

// Pieces of a word wider than any line, each as wide as a line, while
// `lines` holds no more than `maxLines`.
void breakWord(const QString& word, const QFont& font, int width, qsizetype maxLines, QStringList& lines) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    QTextLayout layout(word, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() <= maxLines; line = layout.createLine()) {
        line.setLineWidth(width);
        lines << word.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
}

// The lines of one paragraph, broken at blanks only: a line takes words
// while they fit `width`; a wider word stands on a line of its own when it
// fits `widest`, and only a word wider still is broken inside.
void wrapParagraph(const QString& paragraph, const QFont& font, int width, int widest, qsizetype maxLines,
                   QStringList& lines) {
    const QFontMetrics metrics(font);
    const qsizetype before = lines.size();
    const qsizetype n = paragraph.size();
    qsizetype lineStart = -1, lineEnd = 0;  // the line being filled, none while -1
    for (qsizetype pos = 0; lines.size() <= maxLines;) {
        while (pos < n && paragraph[pos] == u' ') ++pos;
        if (pos == n) break;
        qsizetype wordEnd = paragraph.indexOf(u' ', pos);
        if (wordEnd < 0) wordEnd = n;
        if (lineStart >= 0 && metrics.horizontalAdvance(paragraph.mid(lineStart, wordEnd - lineStart)) <= width) {
            lineEnd = wordEnd;
        } else {
            if (lineStart >= 0) lines << paragraph.mid(lineStart, lineEnd - lineStart);
            lineStart = -1;
            const QString word = paragraph.mid(pos, wordEnd - pos);
            const int advance = metrics.horizontalAdvance(word);
            if (advance <= width) {
                lineStart = pos;
                lineEnd = wordEnd;
            } else if (advance <= widest) {
                lines << word;
            } else {
                breakWord(word, font, width, maxLines, lines);
            }
        }
        pos = wordEnd;
    }
    if (lineStart >= 0) lines << paragraph.mid(lineStart, lineEnd - lineStart);
    if (lines.size() == before) lines << QString();
}

// The message in lines no wider than the box's text may be, and no more
// lines than the screen holds; a longer text ends with an ellipsis. Qt sizes
// a box to its text, and a long message (a paste of thousands of characters
// into an edit comes back in one) would put the box and its buttons off the
// screen.
QString fitToScreen(const QString& message, const QFont& font) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Within Qt's own width for a box (half the screen, at most 500) beside
    // the icon and the margins, so that Qt does not wrap the lines again; the
    // rest of the height is left for the title, the margins and the buttons.
    const int width = std::min(available.width() / 2, 500) - 100;
    // Qt widens a box up to this for a line it cannot wrap: the screen's
    // width on small screens, else 480 less, at most 1000.
    const int widest = (available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000)) - 100;
    QFontMetrics metrics(font);
    const int maxLines = std::max(1, (available.height() - 200) / metrics.lineSpacing());
    QStringList lines;
    for (const QString& paragraph : message.split(u'\n')) {
        wrapParagraph(paragraph, font, width, widest, maxLines, lines);
        if (lines.size() > maxLines) break;
    }
    if (lines.size() > maxLines) {
        lines.resize(maxLines);
        lines.last() = metrics.elidedText(lines.last() + u'\u2026', Qt::ElideRight, width);
    }
    return lines.join(u'\n');
}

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
    QMessageBox box(iconOf(type), QApplication::applicationDisplayName(), QString());
    // The text is shown as it stands: a typed "<b>" in an edit's message is
    // no markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(fitToScreen(ToQString(message), box.font()));
    if (buttons.Empty()) buttons << mbOK;
    int escapeResult = mrCancel;
    bool first = true;
    for (const ButtonChoice& choice : ButtonChoices) {
        if (!buttons.Contains(choice.button)) continue;
        box.addButton(choice.qt)->setText(QString::fromUtf16(choice.caption));
        if (first) escapeResult = choice.result;
        first = false;
    }
    int clicked = box.exec();
    for (const ButtonChoice& choice : ButtonChoices)
        if (clicked == choice.qt) return choice.result;
    return escapeResult;
}

void ShowMessage(const AnsiString& message) { MessageDlg(message, mtCustom, TMsgDlgButtons() << mbOK, 0); }
