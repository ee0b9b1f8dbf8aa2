/*
 * Resolves a written path to one object. Find takes the objects that bear the path's last name,
 * rates each with FitOf, and widens the scope from the starting object up to the root until
 * something fits. The best rating wins, and a tie for it is an error.
 */
#include "engine/scene/NameIndex.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Declared best first, as Find sorts by this order.
enum class Fit { Whole, Unbroken, Loose };

bool IsUnder(const SceneObject& object, const SceneObject& ancestor) {
    return object.Parent() && (object.Parent() == &ancestor || IsUnder(*object.Parent(), ancestor));
}

/// How well `path` describes an object that bears its last name, if at all.
std::optional<Fit> FitOf(std::string_view path, const SceneObject& object, const SceneObject& scope) {
    // Steps are matched upwards from the last. For "A/C", an object at A/B/C skips B, so its fit
    // is Loose.
    bool unbroken = true;
    const SceneObject* above = object.Parent();
    for (std::size_t slash = path.rfind('/'); slash != path.npos; above = above->Parent()) {
        path = path.substr(0, slash);
        slash = path.rfind('/');
        for (; above && above->name != path.substr(slash + 1); above = above->Parent())
            unbroken = false;
        if (!above)
            return std::nullopt;
    }
    // Whole means that the path's first step stands directly under the scope.
    return !unbroken ? Fit::Loose : above == &scope ? Fit::Whole : Fit::Unbroken;
}

} // namespace

SceneObject& NameIndex::Find(const Value& name, const SceneObject& from, const SceneObject* ignored) const {
    if (name.text.empty())
        name.Fail("an object's name is expected here");
    const auto namesakes = objects.find(name.text.substr(name.text.rfind('/') + 1));
    for (const SceneObject* scope = &from; scope && namesakes != objects.end(); scope = scope->Parent()) {
        std::vector<std::pair<Fit, SceneObject*>> found;
        for (SceneObject* object : namesakes->second)
            if (const auto fit = FitOf(name.text, *object, *scope);
                fit && object != ignored && IsUnder(*object, *scope))
                found.emplace_back(*fit, object);
        // The nearest scope with a fit settles it, even if a wider one holds a better fit.
        if (found.empty())
            continue;
        std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
        if (found.size() > 1 && found[0].first == found[1].first)
            name.Fail(name.text + " fits both " + found[0].second->Path() + " and " + found[1].second->Path());
        return *found[0].second;
    }
    name.Fail("unknown object " + name.text);
}

} // namespace engine
