#include "Classes.h"

#include <algorithm>
#include <cstring>

void TMemoryStream::SetSize(std::size_t size) {
    bytes_.resize(size);
    Position = std::min(Position, size);
}

void TMemoryStream::Clear() noexcept {
    bytes_.clear();
    bytes_.shrink_to_fit();
    Position = 0;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) noexcept {
    std::size_t n = Position < bytes_.size() ? std::min(count, bytes_.size() - Position) : 0;
    if (n) std::memcpy(buffer, bytes_.data() + Position, n);
    Position += n;
    return n;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (Position + count > bytes_.size()) bytes_.resize(Position + count);
    if (count) std::memcpy(bytes_.data() + Position, buffer, count);
    Position += count;
}
