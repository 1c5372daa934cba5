/*
 * Carries signals from the handler through a non-blocking pipe to a socket notifier, whose slot
 * calls the given function in the event loop.
 */
#include "QuitSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace {

// At file scope because a signal handler receives no object pointer; -1 marks an end that is not
// open.
int pipeEnds[2] = {-1, -1};
constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

void onSignal(int number) {
    // Only async-signal-safe calls here; a full pipe drops the byte, and a
    // byte already waiting ends the host as well.
    int saved = errno;
    unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    // Without a pipe no handler is installed, and the signals keep their previous effect.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::read);
    struct sigaction action {};
    action.sa_handler = ::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : Handled) sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // Default handling returns before the pipe closes, so the handler cannot write to a closed
    // descriptor.
    for (int number : Handled) std::signal(number, SIG_DFL);
    delete notifier_;
    for (int& end : pipeEnds) {
        if (end >= 0) close(end);
        end = -1;
    }
}

void QuitSignals::read() {
    unsigned char byte = 0;
    // Drains the pipe; being non-blocking, it ends the loop once empty.
    while (::read(pipeEnds[0], &byte, 1) == 1) {
        if (!received_) received_ = byte;
        onSignal_(byte);
    }
}
