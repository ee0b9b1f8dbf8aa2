#pragma once

#include "Commons/Scripts/EngineNames.h"

// Components that give the button of their object one of the app's services.

/// Opens the contact mail.
class Report : public Component {
protected:
    void OnStart() override;
};

/// Opens the store page.
class Review : public Component {
protected:
    void OnStart() override;
};

/// Opens a social page, shares the app, or both.
class Sns : public Component {
public:
    std::string snstype;
    bool isOpen = false;
    bool isSend = false;

    void Load(Fields& fields) override;

protected:
    void OnStart() override;
};
