#pragma once

#include "engine/storage/Database.h"

/// A thing of the game whose state completes progress steps.
struct ObjectDataSource {
    static constexpr const char* TABLE = "ObjectDataSource";

    int id = 0;
    std::string name_jp;
    std::string name;
    std::string stat;
    std::string section_data;
    std::string action_data;
    std::string trigger_data;

    engine::Columns Columns() {
        return {{"id", &id},
                {"name_jp", &name_jp},
                {"name", &name},
                {"stat", &stat},
                {"section_data", &section_data},
                {"action_data", &action_data},
                {"trigger_data", &trigger_data}};
    }
};

/// One step of a stage; a lower id is an earlier step.
struct ProgressDataSource {
    static constexpr const char* TABLE = "ProgressDataSource";
    /// Values of `isclear`.
    static constexpr int OPEN = 9;
    static constexpr int DONE = 1;
    /// Values of `is_hint` and `is_answer`; NO_ROW is the answer for a hint number that no step carries.
    static constexpr int UNLOCKED = 1;
    static constexpr int NO_ROW = 9;

    int id = 0;
    std::string object_name;
    /// The object's state that completes the step.
    std::string clear_stat;
    int is_hint = 0;
    int is_answer = 0;
    int isclear = 0;
    /// The row of the hint sheet.
    int hint_no = 0;
    int stage_no = 0;

    engine::Columns Columns() {
        return {{"id", &id},           {"object_name", &object_name}, {"clear_stat", &clear_stat},
                {"is_hint", &is_hint}, {"is_answer", &is_answer},     {"isclear", &isclear},
                {"hint_no", &hint_no}, {"stage_no", &stage_no}};
    }
};

/// A stage's flags. They are imported on the first launch; this game keeps its clears in the preferences instead.
struct SaveDataSource {
    static constexpr const char* TABLE = "SaveDataSource";

    int id = 0;
    int stage = 0;
    int stageclear_flg = 0;
    int hint1_flg = 0;
    int hint2_flg = 0;
    int hint3_flg = 0;
    int answer1_flg = 0;
    int answer2_flg = 0;
    int shortstory_flg = 0;
    int minigame1_flg = 0;
    int minigame2_flg = 0;
    int minigame3_flg = 0;
    int minigame4_flg = 0;

    engine::Columns Columns() {
        return {{"id", &id},
                {"stage", &stage},
                {"stageclear_flg", &stageclear_flg},
                {"hint1_flg", &hint1_flg},
                {"hint2_flg", &hint2_flg},
                {"hint3_flg", &hint3_flg},
                {"answer1_flg", &answer1_flg},
                {"answer2_flg", &answer2_flg},
                {"shortstory_flg", &shortstory_flg},
                {"minigame1_flg", &minigame1_flg},
                {"minigame2_flg", &minigame2_flg},
                {"minigame3_flg", &minigame3_flg},
                {"minigame4_flg", &minigame4_flg}};
    }
};
