#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a content file; its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a scene file, which remembers where it was written.
struct Value {
    enum class Kind { Nothing, Text, List, Map };

    Kind kind = Kind::Nothing;
    std::string text;
    std::vector<Value> keys;  ///< Of a map, in the order written.
    std::vector<Value> items; ///< Of a list, or of a map beside its keys.
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// A map's item, or null.
    const Value* Find(std::string_view key) const;
    /// Raises a ContentError.
    [[noreturn]] void Fail(std::string_view reason) const;
};

} // namespace engine
