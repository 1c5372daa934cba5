// SIGTERM, SIGHUP and SIGINT end the host as its menu's "Zakończ" does: a
// training under way is closed through its window's own close rules, so the
// module hands its record over once and writes its closing log lines, and
// the module is finalised before the host exits. The handler only writes the
// signal's number into a pipe; the event loop reads it (any loop, also the
// training's own), so nothing but that write runs inside the handler.
// SIGKILL cannot be caught: a training it ends leaves no record and no
// closing lines.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class QuitSignals : public QObject {
public:
    // Installs the handlers; `onSignal` runs in the event loop, once per
    // signal received. One instance at a time.
    explicit QuitSignals(std::function<void(int)> onSignal);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal received first, or 0.
    int received() const { return received_; }

private:
    void read();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    int received_ = 0;
};
