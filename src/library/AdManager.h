#pragma once

#include "library/Singleton.h"

/// Shows the start-up splash, "UI Root/AppInitBg", and in the title scene fades it away.
class AdManager : public Singleton<AdManager> {
public:
    Ref<SceneObject> AppInitBgObj;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine SetUp();
};
