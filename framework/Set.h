// A small set of enumeration values, as the window framework passes shift
// states and font styles: `TShiftState() << ssShift`, `Shift.Contains(ssAlt)`.
#pragma once

#include <cstdint>
#include <type_traits>

template <class E>
class Set {
public:
    constexpr Set() noexcept = default;

    constexpr Set& operator<<(E e) noexcept {
        bits_ |= bit(e);
        return *this;
    }
    constexpr Set& operator>>(E e) noexcept {
        bits_ &= ~bit(e);
        return *this;
    }
    constexpr Set operator<<(E e) const noexcept { return Set(*this) << e; }
    constexpr Set operator>>(E e) const noexcept { return Set(*this) >> e; }
    constexpr bool Contains(E e) const noexcept { return (bits_ & bit(e)) != 0; }
    constexpr bool Empty() const noexcept { return bits_ == 0; }
    constexpr friend bool operator==(Set a, Set b) noexcept = default;
    // For a property holding a set: `Font->Style = Font->Style << fsBold`.
    template <class P>
    requires(!std::is_same_v<P, Set> && std::is_convertible_v<const P&, Set>) friend Set operator<<(const P& p, E e) {
        return Set(p) << e;
    }
    template <class P>
    requires(!std::is_same_v<P, Set> && std::is_convertible_v<const P&, Set>) friend Set operator>>(const P& p, E e) {
        return Set(p) >> e;
    }

private:
    static constexpr std::uint32_t bit(E e) noexcept { return std::uint32_t{1} << static_cast<int>(e); }
    std::uint32_t bits_ = 0;
};
