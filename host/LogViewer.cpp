/*
 * Shows the day's log file in a read-only dialog. The constructor builds the widgets and loads the
 * text once; the refresh button runs the same reload, which reads the whole file again.
 */
#include "LogViewer.h"

#include "DateTime.h"
#include "FileSystem.h"
#include "HostText.h"
#include "QtConversion.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LogViewer::LogViewer(QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtext(u"Dziennik ćwiczenia – dzisiaj"));
    resize(820, 420);
    auto layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_);
    auto buttons = new QDialogButtonBox(this);
    QPushButton* refresh = buttons->addButton(qtext(u"&Odśwież"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(qtext(u"&Zamknij"), QDialogButtonBox::RejectRole);
    connect(refresh, &QPushButton::clicked, this, &LogViewer::reload);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last, because reload writes into text_.
    reload();
}

QString LogViewer::folder() { return ToQString(ProgramDirectory() + "/Log/zol_KolvarieDremata"); }

// The date is taken on each call, so a refresh after midnight turns to the new day's file.
QString LogViewer::todaysFile() { return folder() + u'/' + ToQString(DateToStr(Date())) + qtext(u".log"); }

void LogViewer::reload() {
    QFile file(todaysFile());
    if (!file.open(QIODevice::ReadOnly)) {
        // The message replaces any text shown before and names the path that was tried.
        text_->setPlainText(qtext(u"Brak dziennika z dzisiaj: ") + todaysFile());
        return;
    }
    QByteArray bytes = file.readAll();
    // The module writes code page 1250 with CR LF line ends.
    text_->setPlainText(ToQString(AnsiString(bytes.constData(), static_cast<int>(bytes.size()))).remove(u'\r'));
    // The log's end, with the latest entries, is scrolled into view.
    text_->moveCursor(QTextCursor::End);
}
