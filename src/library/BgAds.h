#pragma once

#include "library/VideoAds.h"

/// Makes sure that VideoAds exists whenever the application regains the focus.
class BgAds : public Component {
protected:
    void OnFocus(bool focused) override {
        if (focused)
            VideoAds::Instance();
    }
};
