#pragma once

#include "headless/HeadlessApplication.h"
#include "support/ScriptedJava.h"

namespace support {

/// The engine's own components, to which a test may add.
engine::ComponentTable EngineComponents();

/// A running application for one test, with an empty world, the built content and a data folder of its own:
///
///     support::TestApplication app;   // or app(app::Components())
///     app.Load("objects: {Door: {Collider: {}}}");
///     app.Tap("Door");
///     app.Wait(1);
///
/// An error in the log fails the test, unless the test has taken it with `Errors`.
class TestApplication : public headless::HeadlessApplication {
public:
    explicit TestApplication(engine::ComponentTable components = EngineComponents(), headless::Options options = {});
    ~TestApplication();

    /// Replaces the scene and runs one frame, so that it has started. A fault in the text raises ContentError.
    void Load(const std::string& yaml, const std::string& sceneName = "Test");

    /// The first object of that name, active or not. Raises if there is none.
    engine::SceneObject& Object(std::string_view name);
    template <class T>
    T& Get(std::string_view name) {
        return Object(name).Get<T>();
    }

    /// What was logged since the last call.
    std::vector<std::string> Errors() { return log.Take(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() { return log.Take(engine::LogLevel::Warning); }

    ScriptedJava java;
};

} // namespace support
