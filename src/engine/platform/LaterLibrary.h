#pragma once

#include <string>

namespace engine {

/// A shared library that is opened by the first look-up in it, and stays open. Every library that a program links is
/// loaded before it starts, and some cost a launch milliseconds for what it seldom calls. Only the library's header
/// is then needed at build time.
class LaterLibrary {
public:
    /// `file` is the name of the library with its major version, such as "libcurl.so.4".
    explicit LaterLibrary(std::string file) : file(std::move(file)) {}

    /// Raises std::runtime_error if the library or the function is missing. Use it as
    /// `library.Find<decltype(&name)>("name")`, which names the function's type and links nothing.
    template <class Function>
    Function Find(const char* name) const {
        return reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string file;
    mutable void* handle = nullptr;
};

} // namespace engine
