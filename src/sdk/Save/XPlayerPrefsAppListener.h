#pragma once

#include "sdk/Framework/SingletonMono.h"
#include "sdk/Save/XPlayerPrefs.h"

namespace com::mirvok::orvanes {

/// Saves XPlayerPrefs when the application quits, and when it loses the focus while it is paused.
class XPlayerPrefsAppListener final : public SingletonMono<XPlayerPrefsAppListener> {
public:
    void Init() { XPlayerPrefs::Init(); }
    void NormalSave() { XPlayerPrefs::Save(); }
    /// It listens for as long as it exists.
    void HookListener() {}

protected:
    void OnStart() override {
        Object().KeepAcrossScenes();
        Init();
    }
    void OnPause(bool paused) override { isPause = paused; }
    void OnFocus(bool focused) override {
        if (!focused && isPause)
            NormalSave();
    }
    void OnQuit() override { NormalSave(); }

private:
    bool isPause = false;
};

} // namespace com::mirvok::orvanes
