// Properties as the window framework's classes expose them: a member that reads
// and writes like a field (`Box->Checked = true`, `int w = Label->Width`) but
// runs the class's getter and setter, so that writing a value has its effect
// at once (a control moves, a label re-measures, a check box raises OnClick).
//
// A property is bound to its object for life: it cannot be copied, so
// `auto w = Label->Width;` does not compile (write `int w = ...`). Assigning
// one property to another copies the value. Read the value with `p()` where a
// member of it is wanted: `Edit->Text().Length()`.
#pragma once

#include <type_traits>

template <class C, class T, T (C::*Get)() const, void (C::*Set)(T)>
class Property {
public:
    explicit Property(C* self) noexcept : self_(self) {}
    Property(const Property&) = delete;

    operator T() const { return (self_->*Get)(); }
    T operator()() const { return (self_->*Get)(); }
    // Object-valued properties (Font, Canvas, Picture) reach their members.
    T operator->() const requires std::is_pointer_v<T> { return (self_->*Get)(); }

    Property& operator=(const T& value) {
        (self_->*Set)(value);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other(); }
    template <class U>
    Property& operator+=(const U& d) {
        return *this = static_cast<T>((self_->*Get)() + d);
    }
    template <class U>
    Property& operator-=(const U& d) {
        return *this = static_cast<T>((self_->*Get)() - d);
    }

private:
    C* self_;
};

template <class C, class T, T (C::*Get)() const>
class ReadOnlyProperty {
public:
    explicit ReadOnlyProperty(C* self) noexcept : self_(self) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    operator T() const { return (self_->*Get)(); }
    T operator()() const { return (self_->*Get)(); }
    T operator->() const requires std::is_pointer_v<T> { return (self_->*Get)(); }

private:
    C* self_;
};

// Indexed read-only property: `Panel->Controls[i]`.
template <class C, class T, T (C::*Get)(int) const>
class IndexedProperty {
public:
    explicit IndexedProperty(C* self) noexcept : self_(self) {}
    IndexedProperty(const IndexedProperty&) = delete;
    T operator[](int index) const { return (self_->*Get)(index); }

private:
    C* self_;
};

// Declares property Name of type T on class C, read by GetName and written by
// SetName.
#define ZOL_PROPERTY(C, T, Name) \
    Property<C, T, &C::Get##Name, &C::Set##Name> Name { this }
#define ZOL_READONLY_PROPERTY(C, T, Name) \
    ReadOnlyProperty<C, T, &C::Get##Name> Name { this }
