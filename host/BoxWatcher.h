// Message boxes seen from outside the module: the module's framework copy
// shows its boxes as Qt message boxes with their own event loop, so the host
// (and the tests) read and answer them from a timer of their own.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>

struct SeenBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// The fields of the module's diagnostics box ("Poziom abs.", "Nr ćwicz.",
// "Prawidłowe" …), labels and values trimmed; the answer word loses its
// angle brackets.
std::map<QString, QString> parseDiagnostics(const QString& text);

// Answers a box with its first button (a box without one is rejected).
void answerBox(QMessageBox* box);
// Closes the window in front: a box is answered, any other modal window is
// closed by its close box, as a click on it would, so that it closes by its
// own close rules. False when no modal window is open.
bool closeFrontWindow();

class BoxWatcher : public QObject {
public:
    // Looks for an open box every `intervalMs` while it lives.
    explicit BoxWatcher(int intervalMs = 20);

    // Answers the box in front now, as the timer would; false when none is
    // open.
    bool answerOpenBox();

    // Each box is recorded, handed to `onBox`, then closed with its first
    // button. Only the last `Kept` are kept, so that a long run does not
    // grow; `answered` counts them all.
    static constexpr std::size_t Kept = 16;
    std::deque<SeenBox> seen;
    std::size_t answered = 0;
    std::function<void(const SeenBox&)> onBox;

private:
    QTimer timer_;
};
