/*
 * Connects each button to its Utilitie call when the object starts.
 */
#include "library/ServiceButtons.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "library/Utilitie.h"

void Report::OnStart() {
    Object().Get<Button>().onClick.Subscribe(this, Utilitie::OpenMailer);
}

void Review::OnStart() {
    Object().Get<Button>().onClick.Subscribe(this, Utilitie::store_open);
}

void Sns::Load(Fields& fields) {
    fields.Optional("snstype", snstype);
    fields.Optional("isOpen", isOpen);
    fields.Optional("isSend", isSend);
}

void Sns::OnStart() {
    // The flags are read at the click, not here, so changes made after the start count. With both
    // set, the page opens before the share.
    Object().Get<Button>().onClick.Subscribe(this, [this] {
        if (isOpen)
            Utilitie::sns_open(snstype);
        if (isSend)
            Utilitie::Instance().Android_sns_Send();
    });
}
