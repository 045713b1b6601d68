/*
 * Plays sound files through SDL_mixer: one music track, loaded again each time it starts, and
 * effects, which are decoded on first use and then kept by path. Both are held in `Device` beside
 * the opened sound device, whose lifetime must enclose theirs. Playback itself is SDL_mixer's
 * global state, so stopping and volume go straight to the library.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/Log.h"

namespace Quorin {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int voices = 32;
constexpr int anyVoice = -1;
constexpr int musicFadeInMs = 150;
/// Copies of an effect that start together only add up to a louder one, which may clip.
constexpr Uint64 shortestRepeatMs = 40;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

struct OpenDevice {
    OpenDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) return;
        // The message is copied before the clean-up, which could replace it. A constructor that
        // throws gets no destructor call, so the subsystem started above has to be shut down here.
        const std::runtime_error error(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;
    ~OpenDevice() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

struct Effect {
    std::unique_ptr<Mix_Chunk, Free> Samples;
    Uint64 RestsUntil = 0;
};

// Maps 0 to 1 onto SDL_mixer's integer scale, where the maximum is 128: 0.5 gives 64.
int Level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void WarnUnplayable(const std::filesystem::path& file) {
    Log::Warning(fmt::format("cannot play {}: {}", file.string(), Mix_GetError()));
}

} // namespace

struct Mixer::Device {
    // Must stay the first member: members are destroyed in reverse order, so the music and all
    // samples are freed before the device closes.
    OpenDevice Open;
    std::unique_ptr<Mix_Music, Free> Music;
    /// Effects are few and short, so each stays decoded.
    std::map<std::filesystem::path, Effect> Effects;
};

Mixer::Mixer() : device(std::make_unique<Device>()) {
    Mix_AllocateChannels(voices);
}

Mixer::~Mixer() = default;

void Mixer::PlayMusic(const std::filesystem::path& file, bool loop) {
    StopMusic();
    device->Music.reset(Mix_LoadMUS(file.c_str()));
    if (!device->Music || Mix_FadeInMusic(device->Music.get(), loop ? -1 : 1, musicFadeInMs) != 0) WarnUnplayable(file);
}

void Mixer::StopMusic() {
    Mix_HaltMusic();
    device->Music.reset();
}

void Mixer::PlayEffect(const std::filesystem::path& file) {
    // A file that fails to load keeps its entry with null samples, so it is neither read nor
    // warned about again.
    const auto [entry, isNew] = device->Effects.try_emplace(file);
    Effect& effect = entry->second;
    if (isNew) {
        effect.Samples.reset(Mix_LoadWAV(file.c_str()));
        if (!effect.Samples) WarnUnplayable(file);
    }
    if (!effect.Samples || SDL_GetTicks64() < effect.RestsUntil) return;
    // Started at 1000 ms, the same effect is dropped at 1039 and plays again at 1040.
    effect.RestsUntil = SDL_GetTicks64() + shortestRepeatMs;

    // With every voice taken, asking for any free one would fail, so the effect that has played
    // longest gives up its voice.
    const bool allBusy = Mix_Playing(anyVoice) == voices;
    Mix_PlayChannel(allBusy ? Mix_GroupOldest(anyVoice) : anyVoice, effect.Samples.get(), 0);
}

void Mixer::SetMusicVolume(float volume) {
    Mix_VolumeMusic(Level(volume));
}

void Mixer::SetEffectVolume(float volume) {
    Mix_Volume(anyVoice, Level(volume));
}

} // namespace Quorin
