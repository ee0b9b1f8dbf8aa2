/*
 * Runs each SDK test in an application of its own on a temporary content folder, into which only
 * the fonts are linked from the built content; data assets are those that the test writes itself.
 */
#pragma once

#include "engine/storage/Files.h"
#include "sdk/SdkComponents.h"
#include "support/ScriptedPhone.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace com::mirvok::orvanes {

using namespace engine;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

/// An application on a scripted phone, with the SDK's components and with data assets of the test's own.
struct SdkTest : testing::Test {
    static ComponentTable Components() {
        ComponentTable table = support::EngineComponents();
        AddSdkComponents(table);
        return table;
    }

    headless::Options WithoutData() const {
        create_directory_symlink(desktop::ContentFolder() / "fonts", content.Path() / "fonts");
        return {.content = content.Path()};
    }

    void WriteAsset(const std::string& address, std::string_view text) const {
        WriteFileAtomically(content.Path() / "data" / address, text, Durability::Cached);
    }

    std::vector<std::string> Infos() { return app.log.Take(LogLevel::Info); }

    // Declared before the application, because WithoutData links the fonts into this folder while
    // app is being initialised. The phone comes last, as it needs app.java.
    TemporaryFolder content;
    support::TestApplication app{Components(), WithoutData()};
    support::ScriptedPhone phone{app.java};
};

} // namespace com::mirvok::orvanes
