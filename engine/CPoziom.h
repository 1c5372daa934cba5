// One difficulty level: its items in material order, held by value.
#pragma once

#include <vector>

template <typename Item>
class CPoziom {
public:
    CPoziom() = default;
    CPoziom(const CPoziom&) = default;
    CPoziom(CPoziom&&) noexcept = default;
    CPoziom& operator=(const CPoziom& other) {
        if (this != &other) {
            clear();
            for (const Item& item : other.items) add(item);
        }
        return *this;
    }

    void clear() { items.clear(); }
    int size() const noexcept { return static_cast<int>(items.size()); }
    void add(const Item& item) { items.push_back(item); }

    // The first item equal to the one at the index (an index of the level),
    // so of equal items the earliest is always the one handed out.
    const Item& findAt(int index) const {
        const Item& wanted = items[static_cast<std::size_t>(index)];
        for (const Item& item : items) {
            if (item == wanted) return item;
        }
        return wanted;
    }

    std::vector<Item> items;
};
