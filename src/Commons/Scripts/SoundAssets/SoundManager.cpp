/*
 * Plays music and effects from two tables, giving each play a child object named by its id; that
 * name is the key by which sources are later found, stopped and paused. A new source takes its
 * category's mute state, joins the list and is started in the same call, because OnUpdate destroys
 * listed sources that are not playing. Fades run as routines and may outlive their source, so they
 * keep checking the reference. Paused music is kept only as id and position and is started anew.
 */
#include "Commons/Scripts/SoundAssets/SoundManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"

namespace {

using Source = SoundManager::Source;

/// An empty id picks them all.
std::vector<Source> Pick(std::vector<Source> sources, const std::string& soundID) {
    if (!soundID.empty())
        std::erase_if(sources, [&](const Source& source) { return source->Object().name != soundID; });
    return sources;
}

Routine Fade(Source source, float from, float to, float time) {
    // With a `time` of 1 and frames of 0.4 the factor runs 0.4, 0.8, 1: the step past the end is
    // clamped, so the volume lands on `to`. A `time` of 0 gets there in one step without dividing.
    // The loop also ends once the source is gone.
    for (float timer = 0; timer <= time && source;) {
        timer += Clock::Get().DeltaTime();
        source->volume = from + (to - from) * (timer < time ? timer / time : 1);
        co_await NextFrame();
    }
}

Routine FadeOut(Source source, float time) {
    // Starts from the present volume, not the table's. The source may be destroyed during the
    // wait, hence the test before stopping it.
    co_await Fade(source, source->volume, 0, time);
    if (source)
        source->Stop();
}

void CollectOne(std::vector<Source>& sources) {
    // At most one source per list goes each frame; others that have stopped wait for later frames.
    const auto stopped = std::ranges::find_if(sources, [](const Source& source) { return !source->IsPlaying(); });
    if (stopped == sources.end())
        return;
    (*stopped)->Object().Destroy();
    sources.erase(stopped);
}

} // namespace

void PlaySE(const std::string& soundID) {
    SoundManager::instance->PlaySE(soundID, false);
}

void SoundManager::SoundData::Load(Fields& fields) {
    fields.Required("id", id);
    if (!fields.Optional("clip", clip))
        fields.Required("id", clip);
    fields.Optional("isLoop", isLoop);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("pan", pan);
}

void SoundManager::Load(Fields& fields) {
    fields.Optional("bgmList", bgmList);
    fields.Optional("seList", seList);
}

void SoundManager::OnCreate() {
    instance = this;
    bgmObject = Object().AddChild(std::string(BGM));
    seObject = Object().AddChild(std::string(SE));
}

void SoundManager::OnUpdate() {
    CollectOne(bgmSourceList);
    CollectOne(seSourceList);
}

void SoundManager::PlaySE(const std::string& soundID, bool isSingle) {
    // Other plays are stopped before the new source exists, so it is not caught by its own stop.
    if (isSingle)
        StopAllSE(soundID);
    Play(SE, soundID, 0);
}

void SoundManager::PlaySE(const std::string& soundID, float fadeTime, bool isSingle) {
    if (isSingle)
        StopAllSE(soundID);
    PlayFade(SE, soundID, fadeTime);
}

void SoundManager::PlayBGM(const std::string& soundID, bool isSingle) {
    if (isSingle)
        StopAllBGM(soundID);
    Play(BGM, soundID, 0);
}

void SoundManager::PlayBGM(const std::string& soundID, float fadeTime, bool isSingle) {
    if (isSingle)
        StopAllBGM(soundID);
    PlayFade(BGM, soundID, fadeTime);
}

void SoundManager::Play(std::string_view category, const std::string& soundID, float startTime) {
    const Source source = CreateSoundObject(category, soundID);
    if (!source) {
        LogWarning("This Sound is Not Found:{}", soundID);
        return;
    }
    Enlist(category, source);
    source->Play(startTime);
}

void SoundManager::PlayFade(std::string_view category, const std::string& soundID, float time) {
    const Source source = CreateSoundObject(category, soundID);
    if (!source) {
        LogWarning("This Sound is Not Found");
        return;
    }
    Enlist(category, source);
    // The target volume is read from the new source before the fade begins to change it, so it is
    // the table's value.
    StartRoutine(Fade(source, 0, source->volume, time));
    source->Play();
}

void SoundManager::Enlist(std::string_view category, const Source& source) {
    source->mute = category == BGM ? isMuteBGM : isMuteSE;
    (category == BGM ? bgmSourceList : seSourceList).push_back(source);
}

void SoundManager::Stop(std::string_view category, const std::string& soundID) {
    // Dropping the noted position keeps a paused track from returning on resume.
    if (category == BGM)
        pauseAudioList.erase(soundID);
    if (const Source source = FindSoundObject(category, soundID))
        source->Stop();
}

void SoundManager::StopFade(std::string_view category, const std::string& soundID, float time) {
    // A track that was paused counts as found even if its source is already collected, so no
    // warning is logged.
    const bool wasPaused = category == BGM && pauseAudioList.erase(soundID) > 0;
    if (const Source source = FindSoundObject(category, soundID))
        StartFadeOut(source, time);
    else if (!wasPaused)
        LogWarning("This Sound is Not Found");
}

void SoundManager::StopAllSE(const std::string& soundID) {
    for (const Source& source : Pick(seSourceList, soundID))
        source->Stop();
}

void SoundManager::ForgetPaused(const std::string& soundID) {
    std::erase_if(pauseAudioList, [&](const auto& paused) { return soundID.empty() || paused.first == soundID; });
}

void SoundManager::StopAllBGM(const std::string& soundID) {
    ForgetPaused(soundID);
    for (const Source& source : Pick(bgmSourceList, soundID))
        source->Stop();
}

void SoundManager::StopAllBGM(const std::string& soundID, float fadeTime) {
    ForgetPaused(soundID);
    for (const Source& source : Pick(bgmSourceList, soundID))
        StartFadeOut(source, fadeTime);
}

void SoundManager::StartFadeOut(const Source& source, float time) {
    // References to collected sources are dropped here so that they do not pile up. The new entry
    // goes in before the routine starts, and PauseBGM uses it to leave this track out.
    std::erase_if(fadingOut, [](const Source& gone) { return !gone; });
    fadingOut.push_back(source);
    StartRoutine(FadeOut(source, time));
}

bool SoundManager::IsPlaying(const std::string& soundID) const {
    return FindSoundObject(BGM, soundID) || FindSoundObject(SE, soundID);
}

void SoundManager::MutoBGM(bool mute) {
    isMuteBGM = mute;
    for (const Source& source : bgmSourceList)
        source->mute = mute;
}

void SoundManager::MutoSE(bool mute) {
    isMuteSE = mute;
    for (const Source& source : seSourceList)
        source->mute = mute;
}

void SoundManager::PauseBGM(bool pause) {
    if (pause) {
        // If two playing tracks share an id, `emplace` keeps the first entry, so the older play's
        // position is the one resumed.
        for (const Source& source : bgmSourceList) {
            // A track on its way out stays out: played again, it would go on at its full volume for good.
            if (source->IsPlaying() && std::ranges::find(fadingOut, source) == fadingOut.end())
                pauseAudioList.emplace(source->Object().name, source->Position());
            source->Stop();
        }
        return;
    }
    // Taking the list out empties it, so a second resume starts nothing twice. Play makes a new
    // source at the table's volume, even if the old one was still fading in.
    for (const auto& [soundID, position] : std::exchange(pauseAudioList, {}))
        Play(BGM, soundID, position);
}

Source SoundManager::CreateSoundObject(std::string_view category, const std::string& soundID) const {
    if (category != BGM && category != SE)
        return {};
    const std::vector<SoundData>& table = category == BGM ? bgmList : seList;
    // The first row with the id wins, and the lookup comes before AddChild so that an unknown id
    // leaves no object behind.
    const auto row = std::ranges::find(table, soundID, &SoundData::id);
    if (row == table.end())
        return {};
    auto& source = (category == BGM ? bgmObject : seObject)->AddChild(soundID).Add<engine::AudioSource>();
    source.clip = row->clip;
    source.loop = row->isLoop;
    source.volume = row->volume;
    source.pitch = row->pitch;
    source.pan = row->pan;
    return source;
}

Source SoundManager::FindSoundObject(std::string_view category, const std::string& soundID) const {
    const std::vector<Source> sources = FindAllSoundObject(category, soundID);
    return sources.empty() ? Source() : sources.front();
}

std::vector<Source> SoundManager::FindAllSoundObject(std::string_view category, const std::string& soundID) const {
    // Unlike in Pick, an empty id finds nothing here, so StopSE or IsPlaying without an id does
    // not hit an arbitrary sound.
    if (soundID.empty() || (category != BGM && category != SE))
        return {};
    return Pick(category == BGM ? bgmSourceList : seSourceList, soundID);
}
