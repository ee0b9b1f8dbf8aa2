// The objects that the town has in every stage.

#include "game/Scripts/YorunManager.h"

// Each row holds an object's name, a condition and an action. Where a stage needs an object for
// its own story, the conditions leave a gap: `Sc01_Shopper_01` has rows for upTo(3) and from(5),
// so in stage 4 neither 4 <= 3 nor 4 >= 5 holds and the town stays silent. The stage's own table
// gets the same tap afterwards, so closing a gap here would make both answer.
TapTable YorunManager::TownTaps() {
    using Town = YorunManager;
    // These conditions read `stageNum` when they are called, not when the table is built. Both
    // bounds are inclusive: a pair that shares an object without a gap is upTo(3) with from(4),
    // while upTo(3) with from(3) would match twice in stage 3.
    const auto from = [this](int stage) { return [this, stage] { return stageNum >= stage; }; };
    const auto upTo = [this](int stage) { return [this, stage] { return stageNum <= stage; }; };
    const auto besides = [this](int stage) { return [this, stage] { return stageNum != stage; }; };
    // The toggles are virtual and are called through a member pointer, so a stage's override also
    // runs for the town's rows. The arguments are `open` and `sound`: a tap is heard, unlike the
    // closing in ObjectClose.
    const auto opens = [this](auto toggle) { return Do(toggle, true, true); };
    const auto closes = [this](auto toggle) { return Do(toggle, false, true); };
    // Fails while either of the two items is selected, which leaves a tap at the water to the
    // stage's rows. With any other item, or none, the town's text still comes.
    const auto dry = [] { return !CheckItemSelect("item_bottle_01") && !CheckItemSelect("item_handkerchief_01"); };
    return {
        {"Sc00_Move", Always, Do(&Town::Walk, 6, "move_01")},
        {"Sc00_Light_01", Always, Say("灯籠（左）")},
        {"Sc00_Light_Fire_01", Always, Say("灯籠の火")},
        {"Sc00_Light_02", Always, Say("灯籠（右）")},
        {"Sc00_Light_Close_02", Always, opens(&Town::Sc00_Light_Open_02)},
        {"Sc00_Light_Open_02", Always, closes(&Town::Sc00_Light_Open_02)},
        {"Sc00_Board", Always, Say("由緒書き")},
        {"Sc00_Board_Close", Always, opens(&Town::Sc00_Board_Open)},
        {"Sc00_Board_Open", Always, closes(&Town::Sc00_Board_Open)},
        {"Sc00_Hokora", Always, Say("石の祠")},

        {"Sc01_Door", besides(4), Say("商店入り口")}, // Stage 4 has its traces on the doorstep.
        {"Sc01_Shelf", Always, Say("商品棚")},
        {"Sc01_Bench", Always, Say("まどとベンチ")},
        {"Sc01_Can", upTo(3), Say("商品棚（猫缶）タップ")},
        {"Sc01_Up_Sweets", Always, Say("駄菓子")},
        {"Sc01_Up_Brush", Always, Say("たわし")},
        {"Sc01_Up_Balloon", Always, Say("紙風船")},
        {"Sc01_Up_Fruit", Always, Say("店先の果物")},
        {"Sc01_Up_Hook", upTo(3), Say("にぼしのフック（前）")}, // Stage 4 has the thief take the bags.
        {"Sc01_Up_Hook", from(4), Say("にぼしのフック")},
        {"Sc01_Vending", besides(4), Say("自販機")}, // Stage 4 has a cord lie under it.
        {"Sc01_Shopper_01", upTo(3), Talk("店番")},
        {"Sc01_Shopper_01", from(5), Talk("店番2")}, // Stage 4 has her suspect そうた, and then make amends.
        {"Sc01_Cat_01", Always,
         [say = Say("自販機の猫")] {
             // `say` is made once, with the table, and copied into this row; a tap starts the
             // sound and then runs that ready action.
             SoundManager::instance->PlaySE("cat_01", true);
             say();
         }},

        {"Sc02_Door_01", Always, Do(&Town::Travel, 3, "move_02")},
        {"Sc02_Bicycle", upTo(5), Say("わたしの自転車")}, // Stage 6 has its key taken.
        {"Sc02_Bicycle", from(7), Do(&Town::Travel, 7, "move_03")},
        {"Sc02_Post", Always, Say("郵便受け")},
        {"Sc02_Post_Close", Always, opens(&Town::Sc02_Post_Open)},
        {"Sc02_Post_Open", Always, closes(&Town::Sc02_Post_Open)},

        {"Sc03_Door", besides(2), Do(&Town::Walk, 4, "move_04")}, // Stage 2 keeps her at the table.
        {"Sc03_Microwave", Always, Say("電子レンジ")},
        {"Sc03_Microwave_Close", Always, opens(&Town::Sc03_Microwave_Open)},
        {"Sc03_Microwave_Open", Always, closes(&Town::Sc03_Microwave_Open)},
        {"Sc03_Fridge_Close", Always, opens(&Town::Sc03_Fridge_Open)},
        {"Sc03_Fridge_Open", Always, closes(&Town::Sc03_Fridge_Open)},
        {"Sc03_Sink", Always, Say("水道")},
        {"Sc03_Sink_Close", Always, opens(&Town::Sc03_Sink_Open)},
        {"Sc03_Sink_Open", Always, closes(&Town::Sc03_Sink_Open)},

        {"Sc04_Drawer", Always, Say("引き出し")},
        {"Sc04_Drawer_Close_01", upTo(6), Say("あかずの引き出し")}, // Stage 7 finds how its lock opens.
        {"Sc04_Drawer_Close_01", from(7), opens(&Town::Sc04_Drawer_Open_01)},
        {"Sc04_Drawer_Open_01", from(7), closes(&Town::Sc04_Drawer_Open_01)},
        {"Sc04_Drawer_Close_02", Always, opens(&Town::Sc04_Drawer_Open_02)},
        {"Sc04_Drawer_Open_02", Always, closes(&Town::Sc04_Drawer_Open_02)},
        {"Sc04_Drawer_Close_03", Always, opens(&Town::Sc04_Drawer_Open_03)},
        {"Sc04_Drawer_Open_03", Always, closes(&Town::Sc04_Drawer_Open_03)},
        {"Sc04_Box_01", upTo(3), Say("貯金箱")},
        {"Sc04_Box_01", from(5), Say("貯金箱（からっぽ）")}, // Stage 4 spends what it held.
        {"Sc04_Calendar", Always, Say("カレンダー")},
        {"Sc04_Shelf", Always, Say("本棚")},
        {"Sc04_Up_Board", Always, Say("すごろく")},
        {"Sc04_Up_Globe", Always, Say("地球儀")},
        {"Sc04_Up_Bear", Always, Say("くまのぬいぐるみ")},
        {"Sc04_Up_Essay", Always, Say("作文のノート")},
        {"Sc04_Up_Paper", Always, Say("丸めた紙")},
        {"Sc04_Wall", Always, Say("英単語カード")},
        {"Sc04_Hat", besides(7), Say("通学帽")}, // Stage 7 asks for something round.

        {"Sc05_Pipe", besides(4), Say("土管")},    // Stage 4 has the cat move in.
        {"Sc05_Rindou", from(5), Say("リンドウ")}, // Stage 3 finds them, stage 4 has a branch lie among them.
        {"Sc05_Step", Always, Say("飛び石")},
        // Stage 3 fills the bottle at the water, and stage 5 wets the handkerchief there.
        {"Sc05_Up_Step", dry, Say("飛び石")},
        {"Sc05_River", dry, Say("川")},
        {"Sc05_Rock", Always, Say("川原の石")},
        {"Sc05_Susuki", Always, Say("すすき")},

        {"Sc06_Move", Always, Do(&Town::Travel, 8, "move_01")},
        {"Sc06_Shop", Always, Say("授与所")},
        {"Sc06_Up_Charms", Always, Say("授与所のお守り")},
        {"Sc06_Up_Arrows", Always, Say("はま矢")},
        {"Sc06_Up_Ema", Always, Say("絵馬")},
        {"Sc06_Up_Fuda", Always, Say("授与所のお札")},
        {"Sc06_Up_Tray", Always, Say("授与所のおぼん")},
        {"Sc06_Bell", Always, Say("本殿の鈴")},
        {"Sc06_Offering", Always, Say("おさいせん箱")},
        {"Sc06_Fox", Always, Say("石のきつね")},
        {"Sc06_OmikujiBoard", Always, Talk("おみくじ掛け")},
        {"Sc06_Omikuji_Close", Always, opens(&Town::Sc06_Omikuji_Open)},
        {"Sc06_Omikuji_Open", Always, closes(&Town::Sc06_Omikuji_Open)},

        {"Sc07_Bicycle", Always, Do(&Town::Travel, 2, "move_03")},
        {"Sc07_Sign", Always, Say("看板")},
        {"Sc07_Locker_Close", upTo(7), Say("コインロッカー")},

        {"Sc08_Water", upTo(7), Say("水鏡")},
        {"Sc08_Up_Rim", Always, Say("水鏡のふち")},
    };
}

// Closes without asking what is open: a toggle sets both looks outright, so closing a closed thing
// changes nothing. The calls are virtual, so a stage's overrides take part. Nothing gathers the
// toggles, so a new one needs its own line here.
void YorunManager::ObjectClose() {
    Sc00_Light_Open_02(false, false);
    Sc00_Board_Open(false, false);
    Sc02_Post_Open(false, false);
    Sc03_Microwave_Open(false, false);
    Sc03_Fridge_Open(false, false);
    // This one does more than swap looks: it also stops the running water, even though `sound` is
    // false.
    Sc03_Sink_Open(false, false);
    Sc04_Drawer_Open_01(false, false);
    Sc04_Drawer_Open_02(false, false);
    Sc04_Drawer_Open_03(false, false);
    Sc06_Omikuji_Open(false, false);
    Sc07_Locker_Open(false, false);
}

// `sound` governs only the click of the toggle. The water follows `open` alone, so a silent
// opening still starts it and a silent closing still stops it.
void YorunManager::Sc03_Sink_Open(bool open, bool sound) {
    Toggle("Sc03_Sink_Open", "sink_01", open, sound);
    if (open)
        PlaySE("water_01");
    else
        SoundManager::instance->StopSE("water_01");
}

// Finds the pair of looks by name among the zoom views' lists, not the main screens', and hands it
// to the static overload, which the type of the first argument selects.
void YorunManager::Toggle(const std::string& list, const std::string& soundID, bool open, bool sound) const {
    Toggle(upScreen->List(list), soundID, open, sound);
}

// Entry 0 must be the open look and entry 1 the closed one. Stage 1 relies on the same order when
// it passes entry 1 of `Sc00_Board_Open` to Unlock as the closed look.
void YorunManager::Toggle(const ObjectList& looks, const std::string& soundID, bool open, bool sound) {
    if (sound)
        PlaySE(soundID);
    // Both looks are set on each call, so exactly one of the two is left active whatever was
    // showing before: `open` true gives entry 0 on and entry 1 off.
    looks.at(0)->SetActive(open);
    looks.at(1)->SetActive(!open);
}
