/*
 * Plays music and effects through SDL_mixer, loading a file on first use and keeping it by path.
 * open starts the audio subsystem, the decoders and the output in that order, and the destructor
 * stops and frees the sounds before closing these in reverse. Effects are tracked by the caller's
 * id as a channel and a chunk. Channels get reused, so an entry may outlast its sound, and
 * playEffect and stopEffect both allow for that.
 */
#include "engine/backend/SdlMixerAudioDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Also the limit on effects sounding at once: with all 16 busy, Mix_PlayChannel finds no free
// channel and playEffect returns false.
constexpr int effectChannels = 16;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, rounding to nearest: 0.7 gives 89.6, plus 0.5 is 90.1,
// cut to 90.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// A failed load is not stored, so the next request for that path tries, and logs, again.
template <class Sound, class Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& path, const char* kind, Load load) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    Sound* sound = load(path.c_str());
    if (!sound) {
        log("SdlMixerAudioDevice: cannot load the %s %s: %s", kind, path.c_str(), Mix_GetError());
        return nullptr;
    }
    return loaded[path] = sound;
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("SdlMixerAudioDevice: no sound output: %s", SDL_GetError());
        return nullptr;
    }
    // A decoder that fails to start only means its files will not load.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("SdlMixerAudioDevice: cannot open the sound output: %s", Mix_GetError());
        // No object exists yet whose destructor would clean up, so what was started is undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(effectChannels);
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice());
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Sounds stop first and are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (const auto& [path, music] : musics_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudioDevice::music(const std::string& path) {
    return loadOnce(musics_, path, "music", Mix_LoadMUS);
}

Mix_Chunk* SdlMixerAudioDevice::chunk(const std::string& path) {
    // Mix_LoadWAV may be a macro, so the lambda provides something that can be passed.
    return loadOnce(chunks_, path, "effect", [](const char* file) { return Mix_LoadWAV(file); });
}

bool SdlMixerAudioDevice::preloadMusic(const std::string& path) { return music(path) != nullptr; }

bool SdlMixerAudioDevice::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    if (!m) return false;
    // -1 loops for ever, 0 plays once.
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
        log("SdlMixerAudioDevice: cannot play the music %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerAudioDevice::stopMusic() { Mix_HaltMusic(); }

void SdlMixerAudioDevice::pauseMusic() { Mix_PauseMusic(); }

void SdlMixerAudioDevice::resumeMusic() { Mix_ResumeMusic(); }

// Mix_PlayingMusic stays true while the music is paused, hence the second test.
bool SdlMixerAudioDevice::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudioDevice::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

bool SdlMixerAudioDevice::preloadEffect(const std::string& path) { return chunk(path) != nullptr; }

bool SdlMixerAudioDevice::playEffect(unsigned id, const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (!c) return false;
    // Loops counts the repeats: 0 plays once, -1 for ever.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        log("SdlMixerAudioDevice: cannot play the effect %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    // Older ids on this channel have ended; they must not stop the new sound.
    std::erase_if(effects_, [channel](const auto& entry) { return entry.second.channel == channel; });
    // The chunk is kept beside the channel so that stopEffect can check what the channel is
    // playing.
    effects_[id] = {channel, c};
    return true;
}

void SdlMixerAudioDevice::stopEffect(unsigned id) {
    const auto found = effects_.find(id);
    if (found == effects_.end()) return;
    // Copied because the erase makes found invalid.
    const Sounding sounding = found->second;
    effects_.erase(found);
    // A finished effect keeps its entry until its channel is reused, so the channel is halted only
    // while it is playing this very chunk.
    if (Mix_Playing(sounding.channel) && Mix_GetChunk(sounding.channel) == sounding.chunk) {
        Mix_HaltChannel(sounding.channel);
    }
}

void SdlMixerAudioDevice::stopAllEffects() {
    // -1 means all channels; the music stream is separate and plays on.
    Mix_HaltChannel(-1);
    effects_.clear();
}

void SdlMixerAudioDevice::unloadEffect(const std::string& path) {
    const auto found = chunks_.find(path);
    if (found == chunks_.end()) return;
    Mix_Chunk* c = found->second;
    chunks_.erase(found);
    // Entries go before the chunk is freed. A stale pointer left here could match a later chunk at
    // the same address.
    std::erase_if(effects_, [c](const auto& entry) { return entry.second.chunk == c; });
    Mix_FreeChunk(c);  // halts the channels still playing it
}

void SdlMixerAudioDevice::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }

}  // namespace engine
