/*
 * Finds pixels at which a press lands on a wanted object, from a PressMap built afresh in each
 * call, so a result describes the screen at that moment. Both forms of PixelReaching hand Reach a
 * test for the object that is meant. Reach returns the first pixel it finds, or works out why
 * there is none and raises that.
 */
#include "headless/Targets.h"

#include "engine/core/World.h"
#include "engine/input/PressMap.h"

namespace headless {
namespace {

using engine::PressMap;
using engine::SceneObject;

bool IsNamed(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return object.name == path;
    if (object.name != path.substr(slash + 1))
        return false;
    // Ancestors may be left out: "Menu/Close" matches a Close under Panel under Menu, since the
    // rest of the path is tried against each ancestor in turn, not just the parent.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (IsNamed(*above, path.substr(0, slash)))
            return true;
    return false;
}

engine::Vec2 Reach(const std::string& name, const std::function<bool(const SceneObject&)>& isMeant) {
    const PressMap map;
    std::string obstacle;
    for (const PressMap::Area& area : map.Areas()) {
        if (!isMeant(*area.object) || area.Bounds().IsEmpty())
            continue;
        if (const auto pixel = map.PixelReaching(area))
            return *pixel;
        if (const SceneObject* cover = map.At(area.Bounds().Middle()).Receiver(); cover && obstacle.empty())
            obstacle = cover->Path();
    }
    if (!obstacle.empty())
        throw std::runtime_error(name + " is covered by " + obstacle);

    // No area gave a pixel or a cover, so the object tree is searched, just to choose the right
    // message.
    bool exists = false;
    bool active = false;
    engine::World::Get().Root().Visit([&](const SceneObject& object) {
        if (isMeant(object)) {
            exists = true;
            active |= object.IsActiveInWorld();
        }
    });
    if (!exists)
        throw std::runtime_error("there is no object named " + name);
    throw std::runtime_error(name + (active ? " is off the screen or takes no presses now" : " is not active"));
}

} // namespace

std::vector<Target> ReachableTargets() {
    const PressMap map;
    std::vector<Target> targets;
    for (const PressMap::Area& area : map.Areas())
        if (const auto pixel = map.PixelReaching(area))
            targets.push_back({area.object->name, *pixel});
    return targets;
}

engine::Vec2 PixelReaching(const std::string& name) {
    return Reach(name, [&](const SceneObject& object) { return IsNamed(object, name); });
}

engine::Vec2 PixelReaching(const SceneObject& object) {
    return Reach(object.Path(), [&](const SceneObject& other) { return &other == &object; });
}

} // namespace headless
