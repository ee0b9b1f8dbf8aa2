/*
 * Copies a scene's values over the defaults of the settings and looks up the colour of a speaker's
 * text.
 */
#include "Commons/Scripts/Game2DAssets/GameSettings.h"

#include "engine/core/Fields.h"

// Each key repeats its member's name, so renaming a member means changing the scene files that set
// it. A new setting needs both a member with a default and a line here; without the line, a
// scene's value does not reach it.
void GameSettings::Load(Fields& fields) {
    fields.Optional("STAGE_MAX", STAGE_MAX);
    fields.Optional("SHEET_ID", SHEET_ID);
    fields.Optional("UI_HEADER_MARGIN", UI_HEADER_MARGIN);
    fields.Optional("UI_FOOTER_MARGIN", UI_FOOTER_MARGIN);
    // The tablet margins are not derived from the plain ones: a scene that sets only
    // UI_FOOTER_MARGIN to 120 leaves UI_FOOTER_TABMARGIN at 80.
    fields.Optional("UI_HEADER_TABMARGIN", UI_HEADER_TABMARGIN);
    fields.Optional("UI_FOOTER_TABMARGIN", UI_FOOTER_TABMARGIN);
    fields.Optional("UI_UPCLOSE_TABMARGIN", UI_UPCLOSE_TABMARGIN);
    fields.Optional("UI_ITEM_USE", UI_ITEM_USE);
    fields.Optional("UI_ITEM_SELECT", UI_ITEM_SELECT);
    fields.Optional("UI_ITEM_DISABLED", UI_ITEM_DISABLED);
    fields.Optional("UI_INTERACT_WAIT", UI_INTERACT_WAIT);
    fields.Optional("UI_TEXT_SPEED", UI_TEXT_SPEED);
    fields.Optional("UI_TEXT_AUTOSPEED", UI_TEXT_AUTOSPEED);
    fields.Optional("UI_TEXT_BASECOLOR", UI_TEXT_BASECOLOR);
    fields.Optional("UI_TEXT_ITEMPOSITION", UI_TEXT_ITEMPOSITION);
    fields.Optional("UP_TEXT_NAME", UP_TEXT_NAME);
    fields.Optional("GIMMIC_TAP_SPAN", GIMMIC_TAP_SPAN);
    fields.Optional("SCENE_TITLE", SCENE_TITLE);
    fields.Optional("SCENE_SELECT", SCENE_SELECT);
    fields.Optional("SCENE_OPENING", SCENE_OPENING);
    fields.Optional("SCENE_ENDING", SCENE_ENDING);
    fields.Optional("SCENE_START", SCENE_START);
    fields.Optional("SCENE_RESULT", SCENE_RESULT);
    fields.Optional("SCENE_NEXT", SCENE_NEXT);
    // Empty by default, which gives every speaker the base colour.
    fields.Optional("CHARA_TEXT_COLORS", CHARA_TEXT_COLORS);
    fields.Optional("CHARA_USE_SPRITE", CHARA_USE_SPRITE);
    fields.Optional("CHARA_SPOT_COLOR", CHARA_SPOT_COLOR);
    fields.Optional("CHARA_NONSPOT_COLOR", CHARA_NONSPOT_COLOR);
    // Many of these ids share a default but are separate strings. Changing SE_BUTTON_MENUSHOW, for
    // one, leaves SE_BUTTON_MENUTITLE at "btn_menu".
    fields.Optional("SE_BUTTON_TAP", SE_BUTTON_TAP);
    fields.Optional("SE_BUTTON_CLOSE", SE_BUTTON_CLOSE);
    fields.Optional("SE_BUTTON_MOVE", SE_BUTTON_MOVE);
    fields.Optional("SE_BUTTON_ITEM", SE_BUTTON_ITEM);
    fields.Optional("SE_UPSCREEN", SE_UPSCREEN);
    fields.Optional("SE_ITEM_GET", SE_ITEM_GET);
    fields.Optional("SE_MOVE_DOOR", SE_MOVE_DOOR);
    fields.Optional("SE_KEYBOARD_KEY", SE_KEYBOARD_KEY);
    fields.Optional("SE_KEYBOARD_ENTER", SE_KEYBOARD_ENTER);
    fields.Optional("SE_BUTTON_MENUSHOW", SE_BUTTON_MENUSHOW);
    fields.Optional("SE_BUTTON_MENUCLOSE", SE_BUTTON_MENUCLOSE);
    fields.Optional("SE_BUTTON_MENUTITLE", SE_BUTTON_MENUTITLE);
    fields.Optional("SE_BUTTON_MENUSELECT", SE_BUTTON_MENUSELECT);
    fields.Optional("SE_BUTTON_MENUNEXT", SE_BUTTON_MENUNEXT);
    fields.Optional("SE_BUTTON_HINTSHOW", SE_BUTTON_HINTSHOW);
    fields.Optional("SE_BUTTON_HINTCLOSE", SE_BUTTON_HINTCLOSE);
    fields.Optional("SE_BUTTON_HINTTAB", SE_BUTTON_HINTTAB);
    fields.Optional("SE_BUTTON_CLEAR", SE_BUTTON_CLEAR);
    fields.Optional("SE_BUTTON_TITLESTART", SE_BUTTON_TITLESTART);
    fields.Optional("SE_BUTTON_TITLELOAD", SE_BUTTON_TITLELOAD);
    fields.Optional("SE_BUTTON_SELECT", SE_BUTTON_SELECT);
    fields.Optional("SE_BUTTON_SELECTTITLE", SE_BUTTON_SELECTTITLE);
}

Color GameSettings::TextColorOf(const std::string& speaker) const {
    // The name must match exactly, case included. find is used because the method is const and an
    // unknown speaker must not add an entry, as operator[] would.
    const auto found = CHARA_TEXT_COLORS.find(speaker);
    return found == CHARA_TEXT_COLORS.end() ? UI_TEXT_BASECOLOR : found->second;
}
