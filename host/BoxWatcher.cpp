#include "BoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

std::map<QString, QString> parseDiagnostics(const QString& text) {
    std::map<QString, QString> fields;
    for (const QString& line : text.split(u'\n')) {
        qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.startsWith(u'<') && value.endsWith(u'>')) value = value.mid(1, value.size() - 2);
        // Two lines are labelled "Poziom"; the first one is kept.
        fields.try_emplace(line.left(eq).trimmed(), value);
    }
    return fields;
}

BoxWatcher::BoxWatcher(int intervalMs) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::look);
    timer_.start();
}

void BoxWatcher::look() {
    auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    SeenBox record{box->text(), box->icon(), static_cast<int>(box->buttons().size())};
    seen.push_back(record);
    if (onBox) onBox(record);
    if (!box->buttons().isEmpty())
        box->buttons().first()->click();
    else
        box->reject();
}
