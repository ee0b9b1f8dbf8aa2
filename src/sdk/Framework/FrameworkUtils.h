#pragma once

#include "engine/storage/Json.h"
#include "sdk/Framework/Base64.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace com::mirvok::orvanes {

/// The SDK's JSON, for any type that the JSON library can convert, and the identity of an installation.
class FrameworkUtils {
public:
    /// On one line, unless `isIntend` asks for indentation.
    template <class T>
    static std::string JsonSerialize(const T& inputClass, bool isIntend) {
        // A type that has a conversion to ordered JSON keeps its members in the order written.
        using Json = std::conditional_t<std::is_constructible_v<nlohmann::ordered_json, const T&>,
                                        nlohmann::ordered_json, nlohmann::json>;
        return Json(inputClass).dump(isIntend ? 2 : -1);
    }

    /// Empty when anything fails.
    template <class T>
    static std::string JsonSerializeWithBase64(const T& inputClass) try {
        return ToBase64(JsonSerialize(inputClass, false));
    } catch (const std::exception&) {
        return "";
    }

    /// Raises if the text is no JSON, or no T. Nesting deeper than any that the SDK writes raises a parse error.
    template <class T>
    static T JsonDeserialize(std::string_view json) {
        const nlohmann::json document = engine::ParseJson(TrimByteOrderMarks(json));
        if (document.is_discarded())
            throw nlohmann::json::parse_error::create(101, 0, "no JSON, or nested too deep", nullptr);
        return document.get<T>();
    }

    /// Nothing when anything fails.
    template <class T>
    static std::optional<T> JsonDeserializeWithBase64(std::string_view b) try {
        return JsonDeserialize<T>(FromBase64(TrimByteOrderMarks(b)));
    } catch (const std::exception&) {
        return std::nullopt;
    }

    /// Made up on first use and kept in the preferences: the platform's name and 32 hexadecimal digits.
    static std::string GetRandomUserId();

private:
    static std::string_view TrimByteOrderMarks(std::string_view text);
};

} // namespace com::mirvok::orvanes
