/*
 * Runs a headless game for one test and turns errors left in its log into test failures; Load
 * replaces the world's scene, which Object then searches by name.
 */
#include "support/TestApplication.h"

#include <gtest/gtest.h>

namespace support {

engine::ComponentTable EngineComponents() {
    engine::ComponentTable table;
    engine::AddEngineComponents(table);
    return table;
}

TestApplication::TestApplication(engine::ComponentTable components, headless::Options options)
    : HeadlessApplication({.components = std::move(components)}, std::move(options)) {}

TestApplication::~TestApplication() {
    // Quits first, so that errors logged while quitting count too, and does so here because java,
    // a member of this class, is gone once the destructor ends.
    Quit();
    for (const std::string& error : Errors())
        ADD_FAILURE() << "logged an error: " << error;
}

void TestApplication::Load(const std::string& yaml, const std::string& sceneName) {
    engine::World::Get().ReplaceScene(sceneName, engine::SceneLoader::Get().BuildFromText(yaml));
    Step();
}

engine::SceneObject& TestApplication::Object(std::string_view name) {
    engine::SceneObject* found = nullptr;
    engine::World::Get().Root().Visit([&](engine::SceneObject& object) {
        if (!found && object.name == name)
            found = &object;
    });
    if (!found)
        throw std::runtime_error("there is no object named " + std::string(name));
    return *found;
}

} // namespace support
