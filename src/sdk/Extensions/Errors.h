#pragma once

#include <stdexcept>
#include <string>

// The kinds of error that the extensions raise, each under the standard kind that is nearest to it.

namespace com::mirvok::orvanes {

struct ArgumentError : std::invalid_argument {
    explicit ArgumentError(const std::string& message, std::string paramName = "")
        : invalid_argument(message), paramName(std::move(paramName)) {}

    std::string paramName;
};

/// An argument is a null pointer, an empty optional or an empty `any`.
struct ArgumentNullError : ArgumentError {
    explicit ArgumentNullError(const std::string& paramName) : ArgumentError(paramName + " is empty", paramName) {}
};

struct ArgumentOutOfRangeError : ArgumentError {
    ArgumentOutOfRangeError(const std::string& paramName, long long actualValue, const std::string& message)
        : ArgumentError(message, paramName), actualValue(actualValue) {}

    long long actualValue;
};

struct InvalidOperationError : std::logic_error {
    using logic_error::logic_error;
};

struct NotSupportedError : std::logic_error {
    explicit NotSupportedError(const std::string& message = "the operation is not supported") : logic_error(message) {}
};

struct ObjectDisposedError : InvalidOperationError {
    explicit ObjectDisposedError(std::string objectName)
        : InvalidOperationError(""), objectName(std::move(objectName)) {}

    std::string objectName;
};

struct KeyNotFoundError : std::out_of_range {
    KeyNotFoundError() : out_of_range("the key is not in the dictionary") {}
};

/// A stored table whose lengths, indexes or chains do not hold together.
struct DamagedTableError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct IOError : std::runtime_error {
    explicit IOError(const std::string& message = "") : runtime_error(message) {}
};

struct EndOfStreamError : IOError {};

struct DirectoryNotFoundError : IOError {};

struct FileNotFoundError : IOError {
    explicit FileNotFoundError(std::string fileName) : IOError("File not found"), fileName(std::move(fileName)) {}

    std::string fileName;
};

} // namespace com::mirvok::orvanes
