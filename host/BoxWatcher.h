// Message boxes seen from outside the module: the module's framework copy
// shows its boxes as Qt message boxes with their own event loop, so the host
// (and the tests) read and answer them from a timer of their own.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

struct SeenBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// The fields of the module's diagnostics box ("Poziom abs.", "Nr ćwicz.",
// "Prawidłowe" …), labels and values trimmed; the answer word loses its
// angle brackets.
std::map<QString, QString> parseDiagnostics(const QString& text);

class BoxWatcher : public QObject {
public:
    // Looks for an open box every `intervalMs` while it lives.
    explicit BoxWatcher(int intervalMs = 20);

    // Each box is recorded, handed to `onBox`, then closed with its first
    // button.
    std::vector<SeenBox> seen;
    std::function<void(const SeenBox&)> onBox;

private:
    void look();
    QTimer timer_;
};
