/*
 * Converts parsed scene values into C++ members and fails on the value that does not fit. A Field
 * checks the kind of its value, and the Decode overloads build on that, calling one another for
 * the parts of a vector. Fields wraps a map and marks each entry that is asked for. RejectUnknown
 * relies on those marks, so it must come after all fields have been read.
 */
#include "engine/core/Fields.h"

#include <charconv>

namespace engine {
namespace {

const Value& OfKind(const Value& value, Value::Kind kind, std::string_view complaint) {
    if (value.kind != kind && value.kind != Value::Kind::Nothing)
        value.Fail(complaint);
    return value;
}

// The number must use up the whole text: "12px" stops at the p and is refused, as is an empty
// text. `out` may have been written even then.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& out, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base...);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

const std::string& Field::Text() const {
    return OfKind(value, Value::Kind::Text, "a single value is expected here").text;
}

const std::vector<Value>& Field::List() const {
    return OfKind(value, Value::Kind::List, "a list is expected here").items;
}

const Value& Field::Map() const {
    return OfKind(value, Value::Kind::Map, "a map is expected here");
}

Fields::Fields(const Field& source) : source(source), taken(source.Map().keys.size()) {}

// Find points into `items`, so the distance from its start is the entry's index, which `taken` and
// `keys` share.
const Value* Fields::Take(std::string_view name) {
    const Value* value = source.value.Find(name);
    if (value)
        taken[static_cast<std::size_t>(value - source.value.items.data())] = true;
    return value;
}

void Fields::RejectUnknown() const {
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i])
            source.value.keys[i].Fail("unknown field " + source.value.keys[i].text);
}

void Decode(const Field& field, bool& out) {
    if (field.Text() != "true" && field.Text() != "false")
        field.value.Fail("true or false is expected here");
    out = field.Text() == "true";
}

void Decode(const Field& field, int& out) {
    if (!ParseWhole(field.Text(), out))
        field.value.Fail("a whole number is expected here");
}

void Decode(const Field& field, float& out) {
    if (!ParseWhole(field.Text(), out))
        field.value.Fail("a number is expected here");
}

void Decode(const Field& field, std::string& out) {
    out = field.Text();
}

// The page form decodes its inner pair first and then converts it: page [0, 0] becomes (-6.4,
// 9.6), and [640, 960] the origin.
void Decode(const Field& field, Vec2& out) {
    if (const Value* pixel = field.value.Find("page")) {
        Decode(field.Inner(*pixel), out);
        out = PageToWorld(out);
        return;
    }
    if (field.List().size() != 2)
        field.value.Fail("two numbers are expected here");
    for (int axis = 0; axis < 2; ++axis)
        Decode(field.Inner(field.List()[axis]), out[axis]);
}

void Decode(const Field& field, Vec3& out) {
    if (field.value.kind == Value::Kind::List && field.List().size() == 3) {
        for (int axis = 0; axis < 3; ++axis)
            Decode(field.Inner(field.List()[axis]), out[axis]);
        return;
    }
    // Without a third number `out` keeps the depth it came with, so a member's default survives.
    Vec2 flat;
    Decode(field, flat);
    out = Vec3(flat, out.z);
}

// Six digits are shifted up to make room for a full alpha: "#ff8000" becomes 0xFF8000FF, which
// gives red 1, green 128/255, blue 0 and alpha 1. The size test comes before text[0], so an empty
// text is refused without being indexed.
std::optional<Color> ParseColor(std::string_view text) {
    std::uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseWhole(text.substr(1), bits, 16))
        return std::nullopt;
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Decode(const Field& field, Color& out) {
    const std::optional<Color> color = ParseColor(field.Text());
    if (!color)
        field.value.Fail(R"(a colour is expected here, as "#rrggbb" or "#rrggbbaa" in quotes)");
    out = *color;
}

void Decode(const Field& field, Ref<SceneObject>& out) {
    out = field.findObject(field.value);
}

} // namespace engine
