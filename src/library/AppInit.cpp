/*
 * Fetches the start-up configuration as JSON, checks it and spreads it over MainController, this
 * component and the preferences. Request repeats the fetch until Apply accepts a body.
 */
#include "library/AppInit.h"

#include "engine/core/Fields.h"
#include "engine/platform/Http.h"
#include "engine/storage/Preferences.h"
#include "library/MainController.h"

#include <charconv>
#include <nlohmann/json.hpp>

// A missing key leaves its text empty instead of failing. An absent switch therefore counts as
// off, whereas an absent number is refused by Parse.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InitData, apply, tenjin, jisha_webview, pause_limit_secound,
                                                menu_limit_secound, menu_limit_count, pause_limit_count)

namespace {

constexpr double RETRY_SECONDS = 10;

// The whole text has to be a finite number: "12" passes, while "12s", an empty text and "inf"
// throw. Read as an int, "1.5" stops at the point and throws too.
template <class Number>
Number Parse(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return number;
}

} // namespace

void AppInit::Load(Fields& fields) {
    fields.Optional("url", url);
}

Routine AppInit::Request() {
    while (true) {
        const auto request = engine::Http::Get().Fetch(url);
        while (!request->Poll())
            co_await NextFrame();
        if (request->response.Ok() && Apply(request->response.body))
            co_return;
        // A failed fetch and an unusable body both end up here and wait before the next try.
        co_await engine::Idle(RETRY_SECONDS);
    }
}

bool AppInit::Apply(const std::string& json) try {
    const auto data = nlohmann::json::parse(json).get<InitData>();
    // All four numbers are parsed before anything is assigned, so one bad value leaves the earlier
    // settings untouched.
    const auto pauseSeconds = Parse<float>(data.pause_limit_secound);
    const auto menuSeconds = Parse<float>(data.menu_limit_secound);
    const auto menuCount = Parse<int>(data.menu_limit_count);
    const auto pauseCount = Parse<int>(data.pause_limit_count);

    MainController::APPLY_CHECK = data.apply == "1";
    isTenjin = data.tenjin == "1";
    is_jisha_webview = data.jisha_webview == "1";
    Preferences& preferences = Preferences::Get();
    preferences.SetFloat("PAUSE_LIMIT_SECOUND", pauseSeconds);
    preferences.SetFloat("MENU_LIMIT_SECOUND", menuSeconds);
    preferences.SetInt("MENU_LIMIT_COUNT", menuCount);
    preferences.SetInt("PAUSE_LIMIT_COUNT", pauseCount);
    preferences.SetInt("INSTALL", 9);
    isComplete = true;
    return true;
} catch (const std::exception& error) {
    LogWarning("the start-up configuration is unusable: {}", error.what());
    return false;
}
