/*
 * Turns the pools into JSON text and back, with ForEach giving both directions the same pool
 * names. WriteRecord and ReadRecord choose the layout from the value's type: one member per axis
 * for vectors, a single "Value" for the rest. Reading starts from default records and fills in
 * what the text provides.
 */
#include "sdk/Save/SavePools.h"

#include "sdk/Framework/FrameworkUtils.h"

namespace com::mirvok::orvanes {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* AXES[] = {"ValueX", "ValueY", "ValueZ"};

Json ToJson(const auto& value) {
    return value;
}

/// JSON has no number for these, and a null in their place would spoil the whole save.
Json ToJson(float value) {
    if (std::isfinite(value))
        return value;
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

template <class T>
void ReadMember(const nlohmann::json& record, const char* name, T& value) {
    // A missing or null member leaves the value as it was, which is the default for a new record.
    const auto member = record.find(name);
    if (member == record.end() || member->is_null())
        return;
    // Takes back the texts that ToJson writes: stof understands "NaN", "Infinity" and "-Infinity".
    if constexpr (std::is_same_v<T, float>)
        value = member->is_string() ? std::stof(member->get<std::string>()) : member->get<float>();
    else
        member->get_to(value);
}

template <class T>
Json WriteRecord(const SaveRecord<T>& record) {
    Json json{{"Key", record.Key}};
    if constexpr (requires { T::length(); }) {
        for (int axis = 0; axis < T::length(); ++axis)
            json[AXES[axis]] = ToJson(record.Value[axis]);
    } else {
        json["Value"] = ToJson(record.Value);
    }
    return json;
}

template <class T>
void ReadRecord(const nlohmann::json& json, SaveRecord<T>& record) {
    ReadMember(json, "Key", record.Key);
    if constexpr (requires { T::length(); }) {
        for (int axis = 0; axis < T::length(); ++axis)
            ReadMember(json, AXES[axis], record.Value[axis]);
    } else {
        ReadMember(json, "Value", record.Value);
    }
}

} // namespace

std::string WritePayload(const SavePools& pools, bool isLoaded) {
    Json json;
    SavePools::ForEach(pools, [&](const char* name, const auto& pool) {
        // Assigned before the loop so that an empty pool is written as {} and not as null.
        Json& records = json[name] = Json::object();
        for (const auto& [key, record] : pool)
            records[key] = WriteRecord(record);
    });
    json["IsLoaded"] = isLoaded;
    return FrameworkUtils::JsonSerialize(json, false);
}

SavePools ReadPayload(std::string_view payload) {
    using Members = nlohmann::json::object_t;
    auto members = FrameworkUtils::JsonDeserialize<Members>(payload);
    SavePools pools;
    SavePools::ForEach(pools, [&](const char* name, auto& pool) {
        // An absent pool shows up as null through operator[] and stays empty, while any other
        // non-object makes get_ref raise. Keys that differ just in case land in one record, where
        // members read later win.
        if (const nlohmann::json& records = members[name]; !records.is_null())
            for (const auto& [key, record] : records.get_ref<const Members&>())
                ReadRecord(record, pool[key]);
    });
    return pools;
}

} // namespace com::mirvok::orvanes
