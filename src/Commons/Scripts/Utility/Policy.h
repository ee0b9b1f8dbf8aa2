#pragma once

#include "Commons/Scripts/EngineNames.h"

/// Makes its object's button open the privacy policy.
class Policy : public Component {
public:
    static void OnBtnPolicy();

protected:
    void OnStart() override;
};
