#include "NamedPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

NamedPipe::NamedPipe(std::string APath, bool readEnd) : path_(std::move(APath)), readEnd_(readEnd) {
    if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path_);
    thread_ = std::thread([this] { partner(); });
}

NamedPipe::~NamedPipe() {
    stopping_ = true;
    // The partner may be waiting in open() for the other end: meet it there
    // until it has seen the stop. Without a partner waiting, the
    // non-blocking open of a writer fails and the loop tries again.
    while (!done_) {
        const int fd = open(path_.c_str(), (readEnd_ ? O_WRONLY : O_RDONLY) | O_NONBLOCK);
        if (fd >= 0) close(fd);
        std::this_thread::yield();
    }
    thread_.join();
    unlink(path_.c_str());
}

std::string NamedPipe::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void NamedPipe::partner() {
    while (!stopping_) {
        // Blocks until the other end is opened, by the code under test or by
        // the destructor.
        const int fd = open(path_.c_str(), readEnd_ ? O_RDONLY : O_WRONLY);
        if (fd < 0) continue;
        if (readEnd_) {
            char buffer[4096];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.append(buffer, static_cast<std::size_t>(n));
            }
        }
        close(fd);
    }
    done_ = true;
}

const NotAFile NotFiles[3] = {
    {"a named pipe", [](const std::string& path, bool readEnd) { return std::make_unique<NamedPipe>(path, readEnd); }},
    {"a folder",
     [](const std::string& path, bool) {
         std::filesystem::create_directory(path);
         return nullptr;
     }},
    {"/dev/zero",
     [](const std::string& path, bool) {
         std::filesystem::create_symlink("/dev/zero", path);
         return nullptr;
     }},
};
