// A named pipe made in place of a file, with a partner thread at its other
// end, so that code which opens the pipe and waits for a partner (the fault
// these pipes test for) goes on instead of hanging the test. Code that
// refuses the pipe at once leaves the partner with nothing.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class NamedPipe {
public:
    // The partner reads when `readEnd`: it takes what a writer writes into
    // the pipe. Otherwise it opens the pipe for writing and closes it again
    // at once, so a reader meets an empty file.
    NamedPipe(std::string APath, bool readEnd);
    // Removes the pipe, which must still be at its path.
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // Every byte written into the pipe so far.
    std::string received() const;

private:
    void partner();

    std::string path_;
    bool readEnd_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> done_{false};
    mutable std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

// What can stand at a file's path without being a regular file: a named
// pipe, a folder, a device (/dev/zero).
struct NotAFile {
    const char* what;
    // Puts it at the path; a pipe comes with its partner, which stays at
    // the other end while it lives (see NamedPipe for `readEnd`).
    std::function<std::unique_ptr<NamedPipe>(const std::string& path, bool readEnd)> make;
};
extern const NotAFile NotFiles[3];
