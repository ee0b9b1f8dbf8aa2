#pragma once

#include "Commons/Scripts/UIAssets/ExitPanel.h"

/// The last panel of an ending. Its object has a canvas group.
class UIResult : public ExitPanel {
public:
    /// The ending scene shows the one that was reached.
    Ref<SceneObject> ending01;
    Ref<SceneObject> ending02;

    void Load(Fields& fields) override;
    void Init() override;
    /// Fades the panel in over `time` seconds, and only then lets it be pressed.
    Routine ResultShow(float time);
};
