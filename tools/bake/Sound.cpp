#include "bake/Sound.h"

#include "bake/Midi.h"
#include "bake/Problem.h"
#include "bake/Recipe.h"
#include "bake/Wave.h"

#include <cmath>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

/// Part of the cache key: count it up when the same source would come out differently.
constexpr int revision = 3;

// In dB of full scale. Loops lie under the effects, and the ceiling leaves room for the encoder's overshoot.
constexpr double loopLoudness = -24, effectLoudness = -18, ceiling = -2;

/// About the time over which the ear sums up a short sound.
constexpr double effectWindowSeconds = 0.2;

/// Takes one source through the outside programs that make a sound of it.
class Studio {
public:
    Studio(const fs::path& source, const fs::path& soundBank)
        : source(source), soundBank(soundBank), recipe(Recipe::Read(source)) {}

    std::string Render() {
        Wave wave = WithEffects(recipe.isScore ? PlayScore() : MixLayers());
        if (recipe.loops)
            wave.WrapAround(recipe.loopSeconds ? *recipe.loopSeconds : MidiSeconds(ReadFile(midi)));
        else
            wave.TrimTail();

        const double measured = wave.Loudness(recipe.loops ? wave.Seconds() : effectWindowSeconds);
        const double wanted = recipe.loudness.value_or(recipe.loops ? loopLoudness : effectLoudness);
        wave.Amplify(std::min(wanted - measured, ceiling - wave.PeakDecibels()));
        wave.WriteOgg(scratch / "sound.ogg");
        return ReadFile(scratch / "sound.ogg");
    }

private:
    Wave PlayScore() {
        const auto [succeeded, log] = Run({"abc2midi", source, "-o", midi});
        // It reports mistakes, a bar of the wrong length among them, and then carries on as if all were well.
        for (const std::string& message : log) {
            int line = 0, reasonAt = 0;
            if (std::sscanf(message.c_str(), "%*s in line-char %d-%*d : %n", &line, &reasonAt) == 1)
                throw Problem(source, line, message.substr(reasonAt));
        }
        if (!succeeded || !fs::exists(midi))
            throw Problem(source, 1, fmt::format("no tune was found: {}", fmt::join(log, " ")));

        Expect(1, {"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "-r",
                   std::to_string(Wave::rate), "-O", "float", "-T", "wav", "-F", result, soundBank, midi});
        return Wave::Read(result);
    }

    Wave MixLayers() {
        Wave mix;
        for (const auto& layer : recipe.layers)
            mix.Mix(Sox({"-r", std::to_string(Wave::rate), "-c", "2", "-n"}, layer));
        return mix;
    }

    Wave WithEffects(Wave dry) {
        if (!std::isfinite(dry.PeakDecibels()))
            throw Problem(source, 1, "the sound is silent");
        if (recipe.effects.words.empty())
            return dry;
        dry.Amplify(-18 - dry.PeakDecibels()); // SoX clips between its effects.
        dry.WriteWav(scratch / "dry.wav");
        auto chain = recipe.effects;
        chain.words.insert(chain.words.begin(), {"pad", "0", "8"}); // Room for a reverberation to die away.
        return Sox({scratch / "dry.wav"}, chain);
    }

    Wave Sox(const std::vector<std::string>& input, const Recipe::Chain& chain) {
        std::vector<std::string> command{"sox", "-R", "-V1"}; // -R: the same noise every time.
        command.insert(command.end(), input.begin(), input.end());
        command.insert(command.end(), {"-e", "float", "-b", "32", result});
        command.insert(command.end(), chain.words.begin(), chain.words.end());
        command.insert(command.end(), {"trim", "0", "600"}); // A synth without a length would never end.
        Expect(chain.line, command);
        return Wave::Read(result);
    }

    void Expect(int line, const std::vector<std::string>& command) {
        if (const auto [succeeded, log] = Run(command); !succeeded)
            throw Problem(source, line, log.empty() ? command[0] + " failed" : log.front());
    }

    /// Runs a program without a shell; returns whether it succeeded and the lines that it printed.
    std::pair<bool, std::vector<std::string>> Run(std::vector<std::string> command) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        const fs::path log = scratch / "log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error)
            throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
        int status = -1;
        waitpid(child, &status, 0);
        return {status == 0, ReadLines(log)};
    }

    const fs::path &source, &soundBank;
    const Recipe recipe;
    const ScratchFolder scratch;
    const fs::path midi = scratch / "score.mid", result = scratch / "result.wav";
};

} // namespace

std::string BakeSound(const fs::path& source, const fs::path& soundBank, Cache& cache) {
    const auto inputs = fmt::format("sound {} {} {}", revision, soundBank.string(), ReadFile(source));
    return cache.Get(inputs, [&] { return Studio(source, soundBank).Render(); });
}

} // namespace bake
