/*
 * Reads commands line by line, carries them out on the player and writes JSON answers. RunScript
 * and RunInteractively feed RunLine, which splits off the command word, calls Execute, gathers
 * whatever failed, answers and then raises. An include leads from Execute back into RunScript, so
 * `scripts` and `includeDepth` must be restored on every way out, failures included.
 */
#include "playtest/Interpreter.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

std::string Trimmed(const std::string& text) {
    // The carriage return is among the blanks so that scripts with Windows line ends work too.
    constexpr const char* BLANKS = " \t\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

/// The first word, and all that follows it.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    // Without a blank the search gives npos; min turns that into the length, so a lone word yields
    // an empty rest.
    const std::size_t end = std::min(trimmed.find_first_of(" \t"), trimmed.size());
    return {trimmed.substr(0, end), Trimmed(trimmed.substr(end))};
}

/// Empty unless the text holds nothing but numbers.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream words(text);
    std::vector<float> numbers;
    // Reading the last number must reach the end of the text, so "10 20" gives two numbers, while
    // "10 x" and an empty text give none. A trailing blank would also give none, so the text has
    // to come trimmed.
    for (float number = 0; !words.eof(); numbers.push_back(number))
        if (!(words >> number))
            return {};
    return numbers;
}

std::string Dump(const Json& value) {
    // Invalid UTF-8 is replaced, as the default handler would raise an exception in the middle of
    // an answer.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const State& state) {
    Json targets = Json::array();
    for (const auto& [name, pixel] : state.targets)
        targets.push_back({{"name", name}, {"x", static_cast<int>(pixel.x)}, {"y", static_cast<int>(pixel.y)}});
    return {{"scene", state.scene},       {"screen", state.screen}, {"view", state.view},
            {"dialogue", state.dialogue}, {"text", state.text},     {"items", state.items},
            {"selected", state.selected}, {"targets", targets},     {"music", state.music},
            {"sounds", state.sounds},     {"hint", state.hint},     {"notices", state.notices}};
}

/// A value may stand in double quotes, with JSON's escapes. An empty one is also met by an empty list.
void Expect(const State& state, const std::string& words, bool wanted) {
    const auto [name, written] = SplitWord(words);
    // With exceptions off, text that is not JSON gives a discarded value, which is no string, so
    // the words are then compared as written. An unquoted 3 stays the text "3" and is matched
    // against a number's dump.
    const Json quoted = Json::parse(written, nullptr, false);
    const std::string value = quoted.is_string() ? quoted.get<std::string>() : written;

    Json field = ToJson(state).value(name, Json());
    if (field.is_null())
        throw std::runtime_error("the state has no field \"" + name + "\"");
    // Targets are compared by name alone; their pixels are dropped here.
    if (name == "targets")
        for (Json& target : field)
            target = Json(target["name"]);

    // Iterating over a single value visits just that value.
    const auto matches = [&](const Json& item) { return item.is_string() ? item == value : Dump(item) == value; };
    const bool met = field.empty() ? value.empty() : std::any_of(field.begin(), field.end(), matches);
    if (met != wanted)
        throw std::runtime_error(
            fmt::format("{} is {}, {} \"{}\"", name, Dump(field), wanted ? "expected" : "expected no", value));
}

} // namespace

void Interpreter::RunScript(const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script || is_directory(file))
        throw std::runtime_error("cannot read " + file.string());
    scripts.push_back(file);
    int number = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            ++number;
            RunLine(line);
        }
    } catch (const std::exception& error) {
        scripts.pop_back();
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
    scripts.pop_back();
}

void Interpreter::RunInteractively(std::istream& commands) {
    for (std::string line; std::getline(commands, line);) {
        try {
            RunLine(line);
        } catch (const std::exception&) {
            continue; // Its answer has said why.
        }
    }
}

void Interpreter::RunLine(const std::string& line) {
    const auto [command, rest] = SplitWord(line);
    if (command.empty() || command.starts_with('#'))
        return;

    std::string failure;
    // Each step runs even if an earlier one failed, and the reasons are joined with "; ". The log
    // is checked last, so that a fault is reported with the command that caused it and not with
    // the next.
    const auto attempt = [&](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            failure += (failure.empty() ? "" : "; ") + std::string(error.what());
        }
    };
    attempt([&, &command = command, &rest = rest] { Execute(command, rest); });
    // Looking may fail too, as when the game's database is broken; the answer then says so instead.
    Json state;
    if (command == "state")
        attempt([&] {
            state = ToJson(player.Look());
            // Reached only if Look succeeded; after a failed look the sounds are kept for the next
            // `state`.
            player.ForgetSounds();
        });
    attempt([&] { player.CheckLog(); });

    Json answer{{"ok", failure.empty()}};
    if (!failure.empty())
        answer["error"] = failure;
    if (state.is_object())
        answer.update(state);
    // Commands inside an include stay silent, as the include itself answers once the depth is back
    // at 0. endl flushes, so a program that waits for each answer gets it at once.
    if (includeDepth == 0)
        answers << Dump(answer) << std::endl;
    if (!failure.empty())
        throw std::runtime_error(failure);
}

void Interpreter::Execute(const std::string& command, const std::string& rest) {
    constexpr float LONGEST_WAIT = 24 * 60 * 60;
    const std::vector<float> numbers = Numbers(rest);
    const auto is = [&](std::string_view name, bool argumentsFit) { return command == name && argumentsFit; };
    const auto pixel = [&](std::size_t at) { return engine::Vec2(numbers[at], numbers[at + 1]) * pixelScale; };
    const bool bare = rest.empty();

    // The order matters: "tap 100 200" is taken as a pixel, and any other text after `tap` as an
    // object's name. A known command whose arguments do not fit falls through to the last branch
    // and is refused. `state` does nothing here, since RunLine adds the state to the answer.
    if (is("tap", numbers.size() == 2))
        player.Tap(pixel(0));
    else if (is("tap", !bare))
        player.Tap(rest);
    else if (is("drag", numbers.size() == 4))
        player.Drag(pixel(0), pixel(2));
    else if (is("item", !bare))
        player.TapItem(rest);
    else if (is("wait", numbers.size() == 1 && numbers[0] >= 0 && numbers[0] <= LONGEST_WAIT))
        player.Wait(numbers[0]);
    else if (is("settle", bare))
        player.Settle();
    else if (is("read", bare))
        player.Read();
    else if (is("pause", bare))
        player.Pause();
    else if (is("resume", bare))
        player.Resume();
    else if (is("restart", bare))
        player.Relaunch();
    else if (is("shot", !bare))
        player.Shot(rest);
    else if (is("expect", !bare) || is("expect-not", !bare))
        Expect(player.Look(), rest, command == "expect");
    else if (is("include", !bare))
        Include(rest);
    else if (!is("state", bare))
        throw std::runtime_error("not a command: " + Trimmed(command + ' ' + rest));
}

void Interpreter::Include(const std::filesystem::path& name) {
    constexpr int DEEPEST = 16;
    if (includeDepth == DEEPEST)
        throw std::runtime_error("the includes go round in a circle");
    ++includeDepth;
    try {
        // The name is taken relative to the folder of the including script, or to the working
        // directory if the include was typed interactively. An absolute path replaces the folder.
        RunScript(scripts.empty() ? name : scripts.back().parent_path() / name);
    } catch (...) {
        --includeDepth;
        throw;
    }
    --includeDepth;
}

} // namespace playtest
