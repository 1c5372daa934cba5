#include "BoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

std::map<QString, QString> parseDiagnostics(const QString& text) {
    // The box lays its text out in lines of its own width: a line without
    // "=" continues the value before it (the values read here are numbers
    // and single words, so the pieces join without a blank).
    std::vector<std::pair<QString, QString>> lines;
    for (const QString& line : text.split(u'\n')) {
        qsizetype eq = line.indexOf(u'=');
        if (eq >= 0)
            lines.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        else if (!lines.empty())
            lines.back().second += line.trimmed();
    }
    std::map<QString, QString> fields;
    for (auto& [label, value] : lines) {
        if (value.startsWith(u'<') && value.endsWith(u'>')) value = value.mid(1, value.size() - 2);
        // Two lines are labelled "Poziom"; the first one is kept.
        fields.try_emplace(label, value);
    }
    return fields;
}

BoxWatcher::BoxWatcher(int intervalMs) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::answerOpenBox);
    timer_.start();
}

bool BoxWatcher::answerOpenBox() {
    auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    SeenBox record{box->text(), box->icon(), static_cast<int>(box->buttons().size())};
    seen.push_back(record);
    if (seen.size() > Kept) seen.pop_front();
    ++answered;
    if (onBox) onBox(record);
    answerBox(box);
    return true;
}

void answerBox(QMessageBox* box) {
    if (!box->buttons().isEmpty())
        box->buttons().first()->click();
    else
        box->reject();
}

bool closeFrontWindow() {
    QWidget* front = QApplication::activeModalWidget();
    if (!front) return false;
    if (auto box = qobject_cast<QMessageBox*>(front))
        answerBox(box);
    else
        front->close();
    return true;
}
