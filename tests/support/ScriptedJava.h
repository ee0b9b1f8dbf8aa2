#pragma once

#include "engine/platform/JavaBridge.h"

#include <functional>

namespace support {

/// A Java side that notes every call and lets the test answer it.
class ScriptedJava final : public engine::JavaBridge {
public:
    struct Invocation {
        std::string className;
        std::string method;
        engine::JavaArguments arguments;

        bool operator==(const Invocation&) const = default;
    };

    /// What every static field holds.
    static inline const engine::JavaObject ACTIVITY{"Activity", 1};

    engine::JavaObject Construct(const std::string& className) override {
        calls.push_back({className, "<init>", {}});
        return {className};
    }
    engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const engine::JavaArguments& arguments) override {
        const Invocation call{className, method, arguments};
        calls.push_back(call);
        return answer ? answer(call) : engine::JavaValue{};
    }
    engine::JavaValue Call(const engine::JavaObject& object, const std::string& method,
                           const engine::JavaArguments& arguments) override {
        return CallStatic(object.className, method, arguments);
    }
    engine::JavaValue GetStatic(const std::string&, const std::string&) override { return ACTIVITY; }

    std::vector<Invocation> calls;
    /// May throw a JavaError. Without it, every call answers null.
    std::function<engine::JavaValue(const Invocation&)> answer;
};

} // namespace support
