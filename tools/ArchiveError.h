// The one error the archive tools raise: input the module's archive reader
// could not serve, or a file that cannot be read or written. The message is
// meant for the person running the build, in UTF-8.
#pragma once

#include <stdexcept>
#include <string>

class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const std::string& message) : std::runtime_error(message) {}
};
