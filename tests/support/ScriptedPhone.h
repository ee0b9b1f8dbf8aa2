#pragma once

#include "engine/core/World.h"
#include "engine/platform/Host.h"
#include "support/ScriptedJava.h"

#include <algorithm>

namespace support {

/// Makes the host an Android phone whose Java side answers as the publisher's plug-ins do, and sends their messages.
class ScriptedPhone {
public:
    explicit ScriptedPhone(ScriptedJava& java) : java(java) {
        engine::Host::Get().info.platform = engine::Platform::Android;
        java.answer = [filesDirectory = engine::Host::Get().info.dataPath.string(),
                       state = state](const ScriptedJava::Invocation& call) -> engine::JavaValue {
            if (call.method == "GetInstance" || call.method == "with" || call.method == "getFilesDir")
                return engine::JavaObject{call.className};
            if (call.method == "getCanonicalPath")
                return filesDirectory;
            if (call.method == "isVideoAdReady")
                return state->videoReady;
            if (call.method == "readTextFileFromAssets")
                return state->gameConf;
            return {};
        };
    }

    void SetVideoReady(bool ready) const { state->videoReady = ready; }
    void SetGameConf(std::string json) const { state->gameConf = std::move(json); }

    /// The arguments of every call of that method so far.
    std::vector<engine::JavaArguments> CallsOf(std::string_view method) const {
        std::vector<engine::JavaArguments> found;
        for (const ScriptedJava::Invocation& call : java.calls)
            if (call.method == method)
                found.push_back(call.arguments);
        return found;
    }

    /// These arrive with the next frame.
    static void Report(std::string name) { engine::World::Get().PostMessage("OVADEngineMgr", {std::move(name)}); }
    static void TakeScreen(bool taken) {
        engine::World::Get().PostMessage("OrvanesAdMgr", {taken ? "SEND_GAME_PAUSE" : "SEND_GAME_LIVE"});
    }

private:
    struct State {
        bool videoReady = true;
        std::string gameConf;
    };

    ScriptedJava& java;
    /// Shared with the Java side, which still answers while the application quits.
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace support
