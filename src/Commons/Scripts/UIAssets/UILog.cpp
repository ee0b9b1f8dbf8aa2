/*
 * Fills and opens the backlog window, while its close button goes through the manager, which also
 * plays the sound and brings the banner back.
 */
#include "Commons/Scripts/UIAssets/UILog.h"

#include "Commons/Scripts/TextAssets/TextLog.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

void UILog::Load(Fields& fields) {
    fields.Required("closeButton", closeButton);
    fields.Required("logLabel", logLabel);
    fields.Optional("emptyNote", emptyNote);
}

void UILog::Init() const {
    closeButton->onClick.Subscribe(&*UIManager::instance, &UIManager::LogClose);
}

void UILog::LogShow() const {
    // Fetched at each opening, so the label holds the log as it stood then.
    logLabel->text = TextLog::GetTextLog();
    if (emptyNote)
        emptyNote->SetActive(logLabel->text.empty());
    Object().SetActive(true);
}
