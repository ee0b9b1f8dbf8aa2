/*
 * Builds the table through which scene files reach C++ component types by name. Engine and SDK
 * types are entered by their own functions; the library, the framework, the samples and the game
 * follow, each type under a key that repeats its name. The compiler does not compare key and type,
 * so renaming a class leaves the old key behind until it is changed by hand. ScenesOf calls this
 * for the game and the samples alike, so both programs know the same types.
 */
#include "app/Components.h"

#include "Commons/Scripts/BaseAssets/AssetManager.h"
#include "Commons/Scripts/BaseAssets/CameraSizeUpdater.h"
#include "Commons/Scripts/Game2DAssets/DragMoveObject.h"
#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/Game2DAssets/GameSettings.h"
#include "Commons/Scripts/Game2DAssets/GameUpscreen.h"
#include "Commons/Scripts/Game2DAssets/GimmicChange.h"
#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"
#include "Commons/Scripts/Game2DAssets/GimmicEventTrigger.h"
#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"
#include "Commons/Scripts/Game2DAssets/GimmicReplace.h"
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"
#include "Commons/Scripts/Game2DAssets/ItemSettings.h"
#include "Commons/Scripts/Game2DAssets/SetActiveEvent.h"
#include "Commons/Scripts/Game2DAssets/SpriteController.h"
#include "Commons/Scripts/GameData.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/ScriptTemplate.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/TextAssets/TextController.h"
#include "Commons/Scripts/UIAssets/ImageGroup.h"
#include "Commons/Scripts/UIAssets/SafeEdge.h"
#include "Commons/Scripts/UIAssets/UICharacter.h"
#include "Commons/Scripts/UIAssets/UIClear.h"
#include "Commons/Scripts/UIAssets/UIFade.h"
#include "Commons/Scripts/UIAssets/UIHint.h"
#include "Commons/Scripts/UIAssets/UIInteract.h"
#include "Commons/Scripts/UIAssets/UIItem.h"
#include "Commons/Scripts/UIAssets/UIJoint.h"
#include "Commons/Scripts/UIAssets/UILog.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/UIAssets/UIMenu.h"
#include "Commons/Scripts/UIAssets/UIMove.h"
#include "Commons/Scripts/UIAssets/UIProgressBar.h"
#include "Commons/Scripts/UIAssets/UIResult.h"
#include "Commons/Scripts/UIAssets/UIText.h"
#include "Commons/Scripts/UIAssets/UITransition.h"
#include "Commons/Scripts/Utility/GoogleSheetLoader.h"
#include "Commons/Scripts/Utility/Policy.h"
#include "Samples/Scripts/SampleManager.h"
#include "Samples/Scripts/SampleSelectManager.h"
#include "Samples/Scripts/SampleTitleManager.h"
#include "game/Scripts/YorunEnding.h"
#include "game/Scripts/YorunGalaryManager.h"
#include "game/Scripts/YorunGimmicBook.h"
#include "game/Scripts/YorunGimmicCup.h"
#include "game/Scripts/YorunGimmicMaicrowave.h"
#include "game/Scripts/YorunOpening.h"
#include "game/Scripts/YorunSelectManager.h"
#include "game/Scripts/YorunStage01.h"
#include "game/Scripts/YorunStage02.h"
#include "game/Scripts/YorunStage03.h"
#include "game/Scripts/YorunStage04.h"
#include "game/Scripts/YorunStage05.h"
#include "game/Scripts/YorunStage06.h"
#include "game/Scripts/YorunStage07.h"
#include "game/Scripts/YorunStage08.h"
#include "game/Scripts/YorunTitleManager.h"
#include "library/AdManager.h"
#include "library/AppInit.h"
#include "library/BgAds.h"
#include "library/BootController.h"
#include "library/CSVReader/HttpCsvLoader.h"
#include "library/DrawCanvas/Draw.h"
#include "library/DrawCanvas/DrawSurface.h"
#include "library/FadeManagerLib.h"
#include "library/HintController.h"
#include "library/MainController.h"
#include "library/ServiceButtons.h"
#include "library/StageManager.h"
#include "library/Utilitie.h"
#include "library/WaitAdview.h"
#include "library/db/QueryManager.h"
#include "library/db/Stage_query.h"
#include "library/myFade.h"
#include "sdk/SdkComponents.h"

namespace app {

// Each call builds a fresh table and hands it over by value. A new component needs its header
// above and one line here, with the key spelt as the scene files write it.
engine::ComponentTable Components() {
    engine::ComponentTable table;
    engine::AddEngineComponents(table);
    com::mirvok::orvanes::AddSdkComponents(table);

    // The library.
    table.Add<AdManager>("AdManager");
    table.Add<AppInit>("AppInit");
    table.Add<BgAds>("BgAds");
    // One of the two types by which ScenesOf recognises what runs a scene; GameManager is the
    // other.
    table.Add<BootController>("BootController");
    table.Add<Draw>("Draw");
    table.Add<DrawSurface>("DrawSurface");
    table.Add<FadeManagerLib>("FadeManagerLib");
    table.Add<HintController>("HintController");
    table.Add<HttpCsvLoader>("HttpCsvLoader");
    table.Add<MainController>("MainController");
    table.Add<QueryManager>("QueryManager");
    // No header above is named after Report, Review or Sns, so search for the types rather than
    // for a file name.
    table.Add<Report>("Report");
    table.Add<Review>("Review");
    table.Add<Sns>("Sns");
    table.Add<StageManager>("StageManager");
    table.Add<Stage_query>("Stage_query");
    table.Add<Utilitie>("Utilitie");
    table.Add<WaitAdview>("WaitAdview");
    table.Add<myFade>("myFade");
    table.Add<myFadeSprite>("myFadeSprite");

    // The scene framework.
    table.Add<AssetManager>("AssetManager");
    table.Add<CameraSizeUpdater>("CameraSizeUpdater");
    table.Add<DragMoveObject>("DragMoveObject");
    table.Add<GameData>("GameData");
    // The runsScene test in ScenesOf also matches classes derived from this one, but each derived
    // manager still needs an entry of its own here.
    table.Add<GameManager>("GameManager");
    table.Add<GameScreen>("GameScreen");
    table.Add<GameSettings>("GameSettings");
    table.Add<GameUpscreen>("GameUpscreen");
    table.Add<GimmicChange>("GimmicChange");
    table.Add<GimmicDrag>("GimmicDrag");
    table.Add<GimmicEventTrigger>("GimmicEventTrigger");
    table.Add<GimmicKeyboard>("GimmicKeyboard");
    table.Add<GimmicReplace>("GimmicReplace");
    // SampleManager::Load requires a pad, a changer and a keyboard, so GimmicTenkey, GimmicChange
    // and GimmicKeyboard must stay available to its scene.
    table.Add<GimmicTenkey>("GimmicTenkey");
    // Both of its fields are optional, so a scene may list it bare; without a sheetID it sends no
    // request.
    table.Add<GoogleSheetLoader>("GoogleSheetLoader");
    table.Add<ImageGroup>("ImageGroup");
    table.Add<ItemSettings>("ItemSettings");
    // Expects a Button on the same object, to whose click it subscribes on start.
    table.Add<Policy>("Policy");
    table.Add<SafeEdge>("SafeEdge");
    table.Add<ScriptTemplate>("ScriptTemplate");
    table.Add<SetActiveEvent>("SetActiveEvent");
    table.Add<SoundManager>("SoundManager");
    table.Add<SpriteController>("SpriteController");
    // UIText expects this on its own object, so a dialogue window names both.
    table.Add<TextController>("TextController");
    table.Add<UICharacter>("UICharacter");
    table.Add<UIClear>("UIClear");
    table.Add<UIFade>("UIFade");
    table.Add<UIHint>("UIHint");
    table.Add<UIInteract>("UIInteract");
    table.Add<UIItem>("UIItem");
    table.Add<UIJoint>("UIJoint");
    table.Add<UILog>("UILog");
    table.Add<UIManager>("UIManager");
    table.Add<UIMenu>("UIMenu");
    table.Add<UIMove>("UIMove");
    table.Add<UIProgressBar>("UIProgressBar");
    table.Add<UIResult>("UIResult");
    table.Add<UIText>("UIText");
    // Init fetches a TransitionEffect and an Image from the same object, so the scene has to list
    // those beside it.
    table.Add<UITransition>("UITransition");

    // The samples.
    table.Add<SampleManager>("SampleManager");
    // Adds nothing to SelectScene, yet needs its entry, because a scene names the concrete type
    // and SelectScene itself is not entered here.
    table.Add<SampleSelectManager>("SampleSelectManager");
    table.Add<SampleTitleManager>("SampleTitleManager");

    // The game.
    table.Add<YorunEnding>("YorunEnding");
    // The keys follow the class names to the letter, here and for YorunGimmicMaicrowave.
    table.Add<YorunGalaryManager>("YorunGalaryManager");
    table.Add<YorunGimmicBook>("YorunGimmicBook");
    table.Add<YorunGimmicCup>("YorunGimmicCup");
    table.Add<YorunGimmicMaicrowave>("YorunGimmicMaicrowave");
    table.Add<YorunOpening>("YorunOpening");
    table.Add<YorunSelectManager>("YorunSelectManager");
    table.Add<YorunTitleManager>("YorunTitleManager");

    // The stages.
    table.Add<YorunStage01>("YorunStage01");
    // Each stage is a class of its own, so a further one needs its own header and entry.
    table.Add<YorunStage02>("YorunStage02");
    table.Add<YorunStage03>("YorunStage03");
    table.Add<YorunStage04>("YorunStage04");
    table.Add<YorunStage05>("YorunStage05");
    table.Add<YorunStage06>("YorunStage06");
    table.Add<YorunStage07>("YorunStage07");
    table.Add<YorunStage08>("YorunStage08");
    return table;
}

} // namespace app
