/*
 * Takes a snapshot of the process's resource use from Qt, the allocator and /proc, and formats it
 * as one line.
 */
#include "ProcessStats.h"

#include <malloc.h>
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

ProcessStats ProcessStats::now() {
    ProcessStats s;
    s.widgets = static_cast<int>(QApplication::allWidgets().size());
    std::error_code ec;
    // The count includes the descriptor this iteration itself holds open. An error ends the loop
    // and leaves the count reached.
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != decltype(it)();
         it.increment(ec))
        ++s.fds;
    s.heap = mallinfo2().uordblks;
    std::ifstream status("/proc/self/status");
    // The kernel gives this figure in kB, hence the factor.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) s.rss = std::stoul(line.substr(6)) * 1024;
    return s;
}

std::string ProcessStats::text() const {
    std::ostringstream out;
    out << "widgets=" << widgets << " fds=" << fds << " heap=" << heap / 1024 << "KiB rss=" << rss / 1024 << "KiB";
    return out.str();
}
