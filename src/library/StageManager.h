#pragma once

#include "engine/core/Fields.h"
#include "library/Singleton.h"

/// Holds the stage number by which FadeManagerLib decides on an interstitial.
class StageManager : public Singleton<StageManager> {
public:
    int stageno = 0;

    void Load(Fields& fields) override { fields.Optional("stageno", stageno); }

protected:
    void OnCreate() override { CheckInstance(); }
    void OnStart() override { Object().KeepAcrossScenes(); }
};
