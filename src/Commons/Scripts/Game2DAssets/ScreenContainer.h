#pragma once

#include "Commons/Scripts/EngineNames.h"

#include <map>

/// What the main screens and the zoom views have in common: their children wait off the page until they are moved onto
/// it, and one more child keeps taps away from them while it is active.
class ScreenContainer : public Component {
public:
    /// The grid in which scene files park the children: its pitch in world units, and its columns.
    static constexpr float SORT_MARGIN = 20.48F;
    static constexpr int SORT_HORIZONTAL_LIMIT = 8;

    /// Groups of objects that scripts look up by name.
    std::map<std::string, ObjectList> objectList;
    /// The child "Blocker"; set by Init. Of several, the last: a scene that adds one lays it over those it includes.
    Ref<SceneObject> blocker;

    void Load(Fields& fields) override;

    /// A list of `objectList`, or one entry of it. They raise, naming it, if the scene lacks it.
    const ObjectList& List(const std::string& key) const;
    SceneObject& Entry(const std::string& key, std::size_t index) const;

protected:
    /// The last direct child named "Blocker". Raises if there is none.
    SceneObject& FindBlocker() const;
};
