// The framework's exception types. Failures of input data and of the platform
// raise one of these; the module catches them where the host calls in and where
// a setting is converted, so none crosses into the host.
#pragma once

#include "AnsiString.h"

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const AnsiString& message) : Message(message) {}
    const char* what() const noexcept override { return Message.c_str(); }

    AnsiString Message;
};

// A text that does not convert to a number or a time.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The decimal separator of the Polish system the module runs on.
inline constexpr char DecimalSeparator = ',';
