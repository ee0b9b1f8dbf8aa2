#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A handle to an object on the Java side. The bridge that gave it out chooses the id.
struct JavaObject {
    std::string className;
    int id = 0;

    bool operator==(const JavaObject&) const = default;
};

using JavaBytes = std::vector<std::uint8_t>;

/// What crosses the bridge. The empty alternative is Java's null, and the result of a void method.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, JavaBytes, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// The Java side threw, lacks the class or member, or answered with another type than expected.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The way to a phone's Java plug-ins, by class and member name. Every failure is a JavaError. This base class is a
/// machine with no Java classes at all; a host overrides what it can answer.
class JavaBridge : public Service<JavaBridge> {
public:
    /// The engine's own Java class, and its static field that holds the current activity.
    static constexpr const char* PLAYER_CLASS = "engine.Player";
    static constexpr const char* ACTIVITY_FIELD = "activity";

    virtual ~JavaBridge() = default;

    /// A new object, from the constructor without arguments.
    virtual JavaObject Construct(const std::string& className);
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments);
    virtual JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments);
    virtual JavaValue GetStatic(const std::string& className, const std::string& field);
};

/// The value as the type that the caller expects of it.
template <class T>
T JavaCast(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JavaError("a Java value is not of the expected type");
}

} // namespace engine
