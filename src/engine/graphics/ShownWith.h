#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Draws its object's sprite only while another object is switched on (or, with `opposite`, off), so that a thing
/// drawn twice, once on a main screen and once in a close-up, always agrees with itself. It follows that object's own
/// flag, which holds while a closed close-up hides it together with its parents. With `drawn`, that object counts as
/// switched on only while its own renderer draws too, as for a thing that waits unseen until it is put in its place.
class ShownWith : public Component {
public:
    Ref<SceneObject> object;
    bool opposite = false;
    bool drawn = false;

    void Load(Fields& fields) override;

protected:
    void OnUpdate() override;
};

} // namespace engine
