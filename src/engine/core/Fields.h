#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/core/Value.h"

#include <functional>
#include <map>
#include <optional>

namespace engine {

/// Finds the object that a value names, or fails on that value.
using ObjectLookup = std::function<SceneObject&(const Value& name)>;

/// One value on its way into a member. A type becomes readable from scene files by an overload of Decode, by a method
/// `Load(Fields&)` if it is a record, or by a function `EnumNames(T)` that lists its names in order if it is an enum.
struct Field {
    const Value& value;
    const ObjectLookup& findObject;

    Field Inner(const Value& inner) const { return {inner, findObject}; }
    /// These fail if the value is of another kind. A value left out counts as an empty one of any kind.
    const std::string& Text() const;
    const std::vector<Value>& List() const;
    const Value& Map() const;
};

/// The fields of one component or record, as its scene file gives them.
class Fields {
public:
    explicit Fields(const Field& source);

    /// Reads a field if it is given, and answers whether it was.
    template <class T>
    bool Optional(std::string_view name, T& member) {
        const Value* value = Take(name);
        if (value)
            Decode(source.Inner(*value), member);
        return value != nullptr;
    }

    template <class T>
    void Required(std::string_view name, T& member) {
        if (!Optional(name, member))
            Fail("the field " + std::string(name) + " is missing");
    }

    [[noreturn]] void Fail(std::string_view reason) const { source.value.Fail(reason); }
    /// Fails on the first field that nobody has asked for.
    void RejectUnknown() const;

private:
    const Value* Take(std::string_view name);

    Field source;
    std::vector<bool> taken;
};

void Decode(const Field& field, bool& out);
void Decode(const Field& field, int& out);
void Decode(const Field& field, float& out);
void Decode(const Field& field, std::string& out);
/// `[x, y]`, or `{page: [x, y]}` for the world point of a page pixel.
void Decode(const Field& field, Vec2& out);
/// The same, with a third number that may be left out.
void Decode(const Field& field, Vec3& out);
void Decode(const Field& field, Color& out);
void Decode(const Field& field, Ref<SceneObject>& out);

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

template <std::derived_from<Component> T>
void Decode(const Field& field, Ref<T>& out) {
    const SceneObject& object = field.findObject(field.value);
    out = object.Find<T>();
    if (!out)
        field.value.Fail(object.Path() + " has no " + ShortTypeName(typeid(T)));
}

template <class T>
requires std::is_enum_v<T>
void Decode(const Field& field, T& out) {
    int index = 0;
    for (const std::string_view name : EnumNames(T{})) {
        if (name == field.Text()) {
            out = static_cast<T>(index);
            return;
        }
        ++index;
    }
    field.value.Fail(field.Text() + " is no " + ShortTypeName(typeid(T)));
}

template <class T>
requires requires(T record, Fields fields) {
    record.Load(fields);
}
void Decode(const Field& field, T& out) {
    Fields fields(field);
    out.Load(fields);
    fields.RejectUnknown();
}

template <class T>
void Decode(const Field& field, std::optional<T>& out) {
    Decode(field, out.emplace());
}

template <class T>
void Decode(const Field& field, std::vector<T>& out) {
    out.clear();
    for (const Value& item : field.List())
        Decode(field.Inner(item), out.emplace_back());
}

/// A map that keeps its order, with keys of any readable type.
template <class Key, class T>
void Decode(const Field& field, std::vector<std::pair<Key, T>>& out) {
    const Value& map = field.Map();
    out.assign(map.keys.size(), {});
    for (std::size_t i = 0; i < out.size(); ++i) {
        Decode(field.Inner(map.keys[i]), out[i].first);
        Decode(field.Inner(map.items[i]), out[i].second);
    }
}

template <class T, class Less>
void Decode(const Field& field, std::map<std::string, T, Less>& out) {
    const Value& map = field.Map();
    for (std::size_t i = 0; i < map.keys.size(); ++i)
        Decode(field.Inner(map.items[i]), out[map.keys[i].text]);
}

} // namespace engine
