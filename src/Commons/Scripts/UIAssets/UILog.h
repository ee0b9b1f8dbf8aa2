#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The window that shows the backlog.
class UILog : public Component {
public:
    Ref<Button> closeButton;
    Ref<Label> logLabel;
    /// Shown in place of the backlog while it holds nothing yet.
    Ref<SceneObject> emptyNote;

    void Load(Fields& fields) override;

    void Init() const;
    void LogShow() const;
    void LogClose() const { Object().SetActive(false); }

protected:
    void OnStart() override { Init(); }
};
