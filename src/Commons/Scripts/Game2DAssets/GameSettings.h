#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/text/Alignment.h"

#include <map>

/// A scene's settings. A scene file may set any of them by name.
class GameSettings : public Component {
public:
    int STAGE_MAX = 8;
    /// The spreadsheet from which sheets are downloaded, where a load switch says so.
    std::string SHEET_ID;

    // The least that the bars stand back from the screen's edges, in the UI's units.
    int UI_HEADER_MARGIN = 0;
    int UI_FOOTER_MARGIN = 80;
    int UI_HEADER_TABMARGIN = 0;
    int UI_FOOTER_TABMARGIN = 80;
    /// How far the zoom view's close button is raised on a tablet.
    int UI_UPCLOSE_TABMARGIN = 80;

    // The children of an item box.
    std::string UI_ITEM_USE = "UseItem";
    std::string UI_ITEM_SELECT = "SelectItem";
    std::string UI_ITEM_DISABLED = "DisabledItem";

    /// Seconds for which the tap catcher is locked after a tap.
    float UI_INTERACT_WAIT = 0.1F;
    /// Seconds per typed character.
    float UI_TEXT_SPEED = 0.1F;
    /// Seconds between the presses of auto mode.
    float UI_TEXT_AUTOSPEED = 0.5F;
    Color UI_TEXT_BASECOLOR = engine::WHITE;
    /// Of texts that are shown at once, such as an item's description.
    engine::Alignment UI_TEXT_ITEMPOSITION = engine::Alignment::Top;
    /// The zoom view that shows nothing and only carries a text.
    std::string UP_TEXT_NAME = "TextUp";
    /// Seconds after a tap on an object in which the next one is ignored.
    float GIMMIC_TAP_SPAN = 0.05F;

    /// The panels hand SCENE_TITLE and SCENE_NEXT to the routing, which knows them only as "Title" and "Next".
    std::string SCENE_TITLE = "Title";
    std::string SCENE_SELECT = "Select";
    std::string SCENE_OPENING = "Opening";
    std::string SCENE_ENDING = "Ending";
    std::string SCENE_START = "Stage01";
    std::string SCENE_RESULT = "Result";
    std::string SCENE_NEXT = "Next";

    std::map<std::string, Color> CHARA_TEXT_COLORS;
    /// Whether dialogue shows portraits.
    bool CHARA_USE_SPRITE = false;
    /// The tints of the speaker's portrait and of the others.
    Color CHARA_SPOT_COLOR = engine::WHITE;
    Color CHARA_NONSPOT_COLOR = engine::GREY;

    // Sound ids.
    std::string SE_BUTTON_TAP = "btn_tap";
    std::string SE_BUTTON_CLOSE = "btn_close";
    std::string SE_BUTTON_MOVE = "btn_move";
    std::string SE_BUTTON_ITEM = "btn_item";
    std::string SE_UPSCREEN = "upscreen";
    std::string SE_ITEM_GET = "item_get";
    std::string SE_MOVE_DOOR = "door";
    std::string SE_KEYBOARD_KEY = "btn_key";
    std::string SE_KEYBOARD_ENTER = "btn_key";
    std::string SE_BUTTON_MENUSHOW = "btn_menu";
    std::string SE_BUTTON_MENUCLOSE = "btn_close";
    std::string SE_BUTTON_MENUTITLE = "btn_menu";
    std::string SE_BUTTON_MENUSELECT = "btn_menu";
    std::string SE_BUTTON_MENUNEXT = "btn_menu";
    std::string SE_BUTTON_HINTSHOW = "btn_menu";
    std::string SE_BUTTON_HINTCLOSE = "btn_close";
    std::string SE_BUTTON_HINTTAB = "btn_tap";
    std::string SE_BUTTON_CLEAR = "btn_tap";
    std::string SE_BUTTON_TITLESTART = "btn_menu";
    std::string SE_BUTTON_TITLELOAD = "btn_menu";
    std::string SE_BUTTON_SELECT = "btn_tap";
    std::string SE_BUTTON_SELECTTITLE = "btn_tap";

    void Load(Fields& fields) override;

    /// The speaker's own colour, or the base colour.
    Color TextColorOf(const std::string& speaker) const;
};
