// What a long run watches for growth: live widgets, open files, heap in use
// and resident memory.
#pragma once

#include <cstddef>
#include <string>

struct ProcessStats {
    int widgets = 0;
    int fds = 0;
    std::size_t heap = 0;  // bytes in use by malloc
    std::size_t rss = 0;   // bytes resident

    static ProcessStats now();
    std::string text() const;
};
