// A growable block of bytes with a read position, as the archive reader hands
// entries to pictures and sounds.
#pragma once

#include <cstddef>
#include <vector>

class TMemoryStream {
public:
    void* Memory() noexcept { return bytes_.empty() ? nullptr : bytes_.data(); }
    const void* Memory() const noexcept { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::size_t Size() const noexcept { return bytes_.size(); }
    void SetSize(std::size_t size);
    void Clear() noexcept;

    std::size_t Position = 0;
    // Copies up to count bytes from the position on; returns how many.
    std::size_t Read(void* buffer, std::size_t count) noexcept;
    // Writes at the position, growing the block as needed.
    void Write(const void* buffer, std::size_t count);

private:
    std::vector<unsigned char> bytes_;
};
