#pragma once

#include "Commons/Scripts/EngineNames.h"

#include <map>

/// The portraits over the dialogue window: its children, each named speaker + "_" + situation. There is a slot for one
/// on the left, on the right and in the middle. An unknown name or place changes nothing.
class UICharacter : public Component {
public:
    /// These places clear the other slots.
    static constexpr std::string_view UI_CHARA_LEFT = "Left";
    static constexpr std::string_view UI_CHARA_RIGHT = "Right";
    static constexpr std::string_view UI_CHARA_CENTER = "Center";
    /// These leave them.
    static constexpr std::string_view UI_CHARA_MULTILEFT = "MultiLeft";
    static constexpr std::string_view UI_CHARA_MULTIRIGHT = "MultiRight";
    static constexpr std::string_view UI_CHARA_MULTICENTER = "MultiCenter";
    static constexpr std::string_view UI_CHARA_NONE = "None";

    std::map<std::string, Ref<SceneObject>> charaData;
    std::string leftChara;
    std::string rightChara;
    std::string centerChara;

    void Init();
    /// Raises if two have one name.
    void SetCharaObject(const ObjectList& objects);
    SceneObject* GetCharaObject(const std::string& charaID) const;

    void CharaShow(const std::string& charaName, std::string_view place);
    void CharaClose(std::string charaName);
    void CharaCloseAll();
    /// Lights that portrait and dims the others.
    void CharaSpot(const std::string& charaName) const;
};
