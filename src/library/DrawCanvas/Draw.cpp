/*
 * Switches between two windows, the offer and the canvas, by one stored preference. Init wires the
 * buttons; accepting runs RewardCall of the base class, which later answers through Rewardok or
 * Rewardng.
 */
#include "library/DrawCanvas/Draw.h"

#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

void Draw::Load(Fields& fields) {
    fields.Required("DrawCanvas", DrawCanvas);
    fields.Required("DrawCloseBtn", DrawCloseBtn);
    fields.Required("YesBtn", YesBtn);
    fields.Required("DrawCanvasCloseBtn", DrawCanvasCloseBtn);
}

void Draw::Init() {
    // Declining goes through the UI shell too, which lowers the blockers that it raised for the offer.
    DrawCloseBtn->onClick.Subscribe(&*UIManager::instance, &UIManager::DrawWindowClose);
    DrawCanvasCloseBtn->onClick.Subscribe(&*UIManager::instance, &UIManager::DrawWindowClose);
    YesBtn->onClick.Subscribe(this, &Draw::RewardCall);
}

void Draw::Show() const {
    // A player without the entry reads as "NO" and gets the offer.
    const bool unlocked = Preferences::Get().GetString("draw", "NO") == "YES";
    DrawCanvas->SetActive(unlocked);
    // Clears the notice that an earlier failed try may have left on the offer.
    Object().Child("rewardNG").SetActive(false);
    Object().SetActive(!unlocked);
}

void Draw::CanvasClose() const {
    DrawCanvas->SetActive(false);
    Object().SetActive(false);
}

void Draw::Rewardok() {
    // Stored before Show, which reads the preference again to choose the window.
    Preferences::Get().SetString("draw", "YES");
    Show();
}

void Draw::Rewardng() {
    Object().Child("rewardNG").SetActive(true);
}
