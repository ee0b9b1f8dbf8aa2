#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/audio/AudioSource.h"

#include <map>

/// The scene's sound player. Sounds are named by id, in the categories "BGM" and "SE". Every play makes a source of its
/// own, which is collected once it has stopped. Times are in seconds; an unknown id only logs a warning.
class SoundManager : public Component {
public:
    using Source = Ref<engine::AudioSource>;

    struct SoundData {
        std::string id;
        /// The sound of the same name, if the scene leaves it out.
        engine::AudioClip clip;
        bool isLoop = false;
        float volume = 1;
        float pitch = 1;
        float pan = 0;

        void Load(Fields& fields);
    };

    static constexpr std::string_view BGM = "BGM";
    static constexpr std::string_view SE = "SE";

    static inline Ref<SoundManager> instance;

    std::vector<SoundData> bgmList;
    std::vector<SoundData> seList;
    /// In the order in which they started, with those that have stopped and are not yet collected.
    std::vector<Source> bgmSourceList;
    std::vector<Source> seSourceList;
    bool isMuteBGM = false;
    bool isMuteSE = false;

    void Load(Fields& fields) override;

    /// With `isSingle`, other plays of the same sound are stopped first.
    void PlaySE(const std::string& soundID, bool isSingle);
    void PlaySE(const std::string& soundID, float fadeTime, bool isSingle);
    void PlayBGM(const std::string& soundID, bool isSingle);
    void PlayBGM(const std::string& soundID, float fadeTime, bool isSingle);
    void Play(std::string_view category, const std::string& soundID, float startTime);

    /// These stop the first source of that id.
    void StopSE(const std::string& soundID) { Stop(SE, soundID); }
    void StopSE(const std::string& soundID, float fadeTime) { StopFade(SE, soundID, fadeTime); }
    void StopBGM(const std::string& soundID) { Stop(BGM, soundID); }
    void StopBGM(const std::string& soundID, float fadeTime) { StopFade(BGM, soundID, fadeTime); }
    /// These stop every source of that id, or of any id if it is empty.
    void StopAllSE(const std::string& soundID);
    void StopAllBGM(const std::string& soundID);
    void StopAllBGM(const std::string& soundID, float fadeTime);

    /// A stopped source counts until it is collected.
    bool IsPlaying(const std::string& soundID) const;
    /// These also mute what is started later.
    void MutoBGM(bool mute);
    void MutoSE(bool mute);
    /// Stops the music and notes where it was, or plays on from there. What is stopped meanwhile, or was fading out,
    /// stays away.
    void PauseBGM(bool pause);

    /// Empty for an unknown category or id.
    Source CreateSoundObject(std::string_view category, const std::string& soundID) const;
    Source FindSoundObject(std::string_view category, const std::string& soundID) const;
    std::vector<Source> FindAllSoundObject(std::string_view category, const std::string& soundID) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Enlist(std::string_view category, const Source& source);
    void PlayFade(std::string_view category, const std::string& soundID, float time);
    void Stop(std::string_view category, const std::string& soundID);
    void ForgetPaused(const std::string& soundID);
    void StopFade(std::string_view category, const std::string& soundID, float time);
    void StartFadeOut(const Source& source, float time);

    Ref<SceneObject> bgmObject;
    Ref<SceneObject> seObject;
    /// The paused music's positions, by id.
    std::map<std::string, float> pauseAudioList;
    /// The sources that a fade-out has been started on; one that has been collected is empty.
    std::vector<Source> fadingOut;
};

/// Plays an effect on the scene's sound player.
void PlaySE(const std::string& soundID);
