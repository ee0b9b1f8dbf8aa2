#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Rect.h"

/// A panel with parts that must stand clear of a notch or a system bar.
struct SafeAreaPanel {
    bool useSafeArea = false;
    std::vector<engine::Ref<engine::Rect>> safeHeader;
    std::vector<engine::Ref<engine::Rect>> safeFooter;

    void LoadSafeArea(engine::Fields& fields) {
        fields.Optional("useSafeArea", useSafeArea);
        fields.Optional("safeHeader", safeHeader);
        fields.Optional("safeFooter", safeFooter);
    }
};
