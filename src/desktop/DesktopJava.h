#pragma once

#include "engine/platform/JavaBridge.h"

namespace desktop {

/// Answers the publisher's Java utilities with the nearest thing that a desktop has, through the Host. What has no
/// counterpart here, such as advertisements and the rating prompt, fails as a missing class would.
class DesktopJava final : public engine::JavaBridge {
public:
    engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const engine::JavaArguments& arguments) override;
    engine::JavaValue Call(const engine::JavaObject& object, const std::string& method,
                           const engine::JavaArguments& arguments) override;
    engine::JavaValue GetStatic(const std::string& className, const std::string& field) override;
};

} // namespace desktop
