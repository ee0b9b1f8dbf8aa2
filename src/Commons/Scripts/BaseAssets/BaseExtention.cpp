/*
 * Answers questions about the end of a text, the size and insets of the screen, and the objects
 * below a scene object. The functions keep no state of their own; the screen is read afresh on
 * each call, so a changed screen shows in the next answer.
 */
#include "Commons/Scripts/BaseAssets/BaseExtention.h"

#include "engine/graphics/Screen.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace {

// The page is fitted whole into the screen, so the smaller ratio is the scale. On a screen 2 pages
// wide and 3 pages high, 30 pixels are 15 units.
float ToCanvasUnits(float pixels) {
    const Vec2 size = Screen::Get().Size();
    return pixels / std::min(size.x / engine::PAGE_WIDTH, size.y / engine::PAGE_HEIGHT);
}

} // namespace

std::string BaseExtention::SubstringRight(const std::string& text, int length) {
    // Decoded first so that length counts code points, not bytes, and no character is cut in half.
    const std::u32string characters = engine::DecodeUtf8(text);
    if (length < 0 || length > std::ssize(characters))
        throw std::out_of_range(fmt::format(R"("{}" has no last {} characters)", text, length));
    return engine::EncodeUtf8(characters.substr(characters.size() - static_cast<std::size_t>(length)));
}

bool BaseExtention::IsTabletA() {
    const Vec2 inches = Screen::Get().Size() / Screen::Get().dpi;
    return std::hypot(inches.x, inches.y) >= 7;
}

bool BaseExtention::IsTabletB() {
    // A screen of 1536 by 2048 gives 1.33 and passes; 1080 by 1920 gives 1.78 and does not.
    const Vec2 size = Screen::Get().Size();
    return size.y / size.x <= 1.61F;
}

float BaseExtention::TopInset() {
    return ToCanvasUnits(Screen::Get().topInset);
}

float BaseExtention::BottomInset() {
    return ToCanvasUnits(Screen::Get().bottomInset);
}

ObjectList BaseExtention::GetChildren(const SceneObject& parent) {
    ObjectList children;
    for (const auto& child : parent.Children())
        children.emplace_back(*child);
    return children;
}

ObjectList BaseExtention::GetAllChildren(SceneObject& parent, bool includeInactive) {
    ObjectList found;
    parent.Visit([&](SceneObject& object) {
        if (&object != &parent && (includeInactive || object.IsActiveInWorld()))
            found.emplace_back(object);
    });
    // Stable, so objects of the same name stay in the order of the visit.
    std::ranges::stable_sort(found, {}, [](const Ref<SceneObject>& object) { return object->name; });
    return found;
}
