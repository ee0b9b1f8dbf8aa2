// The opening and the endings, around their dialogues.

#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/UIAssets/UICharacter.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/UIAssets/UIResult.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/YorunStory.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace {

using engine::Preferences;
using testing::ElementsAre;

// Tests that visit several scenes call Enter again for each one, because the manager it returns is
// read from GameManager::instance after that load.
class Story : public testing::Test {
protected:
    // Runs even after a test that a failed ASSERT has cut short.
    void TearDown() override { player.CheckLog(); }

    /// The scene, with its dialogue open.
    YorunStory& Enter(const std::string& scene) {
        engine::World::Get().LoadScene(scene);
        player.Settle();
        // A cast to a reference throws std::bad_cast if the scene's manager is of another type, so
        // no test goes on with the wrong one.
        return dynamic_cast<YorunStory&>(*GameManager::instance);
    }

    /// As the press that closes the last line does it.
    void CloseDialogue(YorunStory& story) {
        story.UpscreenClose();
        story.EventButtonBack(true);
    }

    /// A press reaches the result's button, and the panel acts on it.
    bool CanLeave() const {
        const auto& targets = player.Look().targets;
        // Both halves matter: while the panel is up but not yet interactable this is false, which
        // tells being shown from being open.
        return UIManager::instance->uiResult->Object().Get<CanvasGroup>().interactable &&
               std::ranges::any_of(targets,
                                   [](const headless::Target& target) { return target.name == "ResultTitle"; });
    }

    static const SceneObject& Picture(const std::string& list, std::size_t index) {
        return GameManager::instance->screen->Entry(list, index);
    }
    /// Its alpha, or -1 while it is hidden.
    static float Shown(const std::string& list, std::size_t index) {
        // The -1 keeps a hidden picture apart from an active one at alpha 0, so an expected 0 also
        // proves that the picture is active.
        const SceneObject& picture = Picture(list, index);
        return picture.IsActive() ? picture.Get<SpriteRenderer>().color.a : -1;
    }

    playtest::Player player;
};

TEST_F(Story, TheOpeningLeavesForTheFirstStageOnlyOnce) {
    YorunStory& opening = Enter("Opening");
    EXPECT_EQ(player.Look().dialogue, "オープニング");
    std::vector<std::string> loaded;
    const engine::Tracked listener;
    // Subscribed after Enter, so the load of the opening itself is not among the names.
    engine::World::Get().sceneLoading.Subscribe(&listener, [&](std::string& name) { loaded.push_back(name); });
    CloseDialogue(opening);
    // This second press comes before any time passes, while the first is still being acted on; a
    // second load would add an entry and fail ElementsAre.
    opening.EventButtonBack(false);
    player.Settle();
    EXPECT_THAT(loaded, ElementsAre("Stage01"));
}

TEST_F(Story, TheBellInTheDarkRingsWithNoFaceLeftOver) {
    Enter("Opening");
    while (player.Look().text.find("ちりん") == std::string::npos) {
        // Ends the test if the dialogue closes or changes before the bell's line, where the loop
        // might otherwise never end.
        ASSERT_EQ(player.Look().dialogue, "オープニング");
        player.Tap("TapCatcher");
        player.Settle();
    }
    // The narrator's portrait is an empty frame; nobody else may still look on.
    for (const auto& portrait : UIManager::instance->uiText->textCharacter->Object().Children())
        EXPECT_TRUE(!portrait->IsActive() || portrait->name == "System_") << portrait->name;
}

TEST_F(Story, AnEndingIsRecordedAsItsDialogueBeginsAndKeepsTheOther) {
    for (const int ending : {1, 2}) {
        // Swaps the two: 1 gives 2, and 2 gives 1.
        const int other = 3 - ending;
        SCOPED_TRACE(ending);
        // For ending 1 the store starts with Ending at 2, Ending2 at 1 and no Ending1. Entering
        // must overwrite the first, add the last and leave Ending2 alone.
        Preferences::Get().SetInt("Ending", other);
        Preferences::Get().SetInt(fmt::format("Ending{}", other), 1);
        Preferences::Get().Remove(fmt::format("Ending{}", ending));
        Enter(fmt::format("Ending0{}", ending));
        EXPECT_EQ(player.Look().dialogue, fmt::format("エンド{}", ending));
        EXPECT_EQ(Preferences::Get().GetInt("Ending"), ending);
        EXPECT_EQ(Preferences::Get().GetInt("Ending1"), 1);
        EXPECT_EQ(Preferences::Get().GetInt("Ending2"), 1);
    }
}

TEST_F(Story, TheResultComesTenSecondsAfterTheLastLineAndOpensTwoLater) {
    for (const char* scene : {"Ending01", "Ending02"}) {
        SCOPED_TRACE(scene);
        YorunStory& ending = Enter(scene);
        CloseDialogue(ending);
        const SceneObject& result = UIManager::instance->uiResult->Object();
        // The waits add up from the close: 9.9 and 10.1 seconds bracket the panel's arrival, and
        // 12.1 falls just after it opens.
        player.Wait(9.9);
        EXPECT_FALSE(result.IsActive());
        player.Wait(0.2);
        EXPECT_TRUE(result.IsActive());
        EXPECT_FALSE(CanLeave());
        player.Wait(2);
        EXPECT_TRUE(CanLeave());
    }
}

TEST_F(Story, ThePrintWaitsUnseenUntilThePhotographIsTaken) {
    YorunStory& ending = Enter("Ending02");
    const char* const pictures = "Ev_Ending02";
    const auto layers = [&] {
        return std::vector{Shown(pictures, 0), Shown(pictures, 1), Shown(pictures, 2), Shown(pictures, 3)};
    };
    for (const char* change : {"change02", "change03"}) {
        // Raises the picture changes directly, without reading the dialogue up to them, and gives
        // each 2.1 seconds to finish.
        ending.EventTextShow(TextParam{.tapEvent = change});
        player.Wait(2.1);
    }
    // Only the fourth picture is opaque; the print, at index 2, is active but still clear.
    EXPECT_THAT(layers(), ElementsAre(0, 0, 0, 1));
    CloseDialogue(ending);
    // The print shows one second after the last line, then fades from the fourth second to the seventh.
    player.Wait(2.1);
    EXPECT_THAT(layers(), ElementsAre(0, 0, 1, 0));
    // Brings the time since the close to 7.2 seconds, just past the end of the fade.
    player.Wait(5.1);
    EXPECT_THAT(layers(), ElementsAre(0, 0, 0, 0));
}

} // namespace
