/*
 * Joins the exit panel and the safe area lists with two sound toggles and a close button, all
 * three required.
 */
#pragma once

#include "Commons/Scripts/UIAssets/ExitPanel.h"
#include "Commons/Scripts/UIAssets/SafeAreaPanel.h"
#include "engine/ui/Toggle.h"

/// The options menu.
class UIMenu : public ExitPanel, public SafeAreaPanel {
public:
    /// On means audible.
    Ref<engine::Toggle> bgmToggle;
    Ref<engine::Toggle> seToggle;
    Ref<Button> closeButton;

    void Load(Fields& fields) override;
    void Init() override;
};
