#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "engine/resource_file.h"
#include "platform/files.h"

namespace morvask {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAllVoices = -1;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

/// NaN, which a damaged settings record may hold, counts as silence.
double clampVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

int mixerVolume(double volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

void reportUnplayable(const std::string& file) {
    logError("ResErr", "cannot play {}: {}", file, Mix_GetError());
}

}  // namespace

struct AudioEngine::Device {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;

    ~Device() {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::openDevice() {
    if (device_) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        logInfo("playing without sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kVoices);
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    stopMusic();
    const auto file = findResource(path);
    if (!file) return;
    hasMusic_ = true;
    if (!device_) return;
    device_->music.reset(Mix_LoadMUS(file->c_str()));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), loop ? kForever : 1) != 0) {
        reportUnplayable(path);
        hasMusic_ = false;
    }
}

void AudioEngine::stopMusic() {
    hasMusic_ = musicPaused_ = false;
    if (device_) device_->music.reset();
}

void AudioEngine::pauseMusic() {
    if (!hasMusic_) return;
    musicPaused_ = true;
    if (device_) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (!hasMusic_) return;
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() const {
    return hasMusic_ && !musicPaused_ && (!device_ || Mix_PlayingMusic() != 0);
}

void AudioEngine::setMusicVolume(double volume) {
    musicVolume_ = clampVolume(volume);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

std::optional<EffectHandle> AudioEngine::playEffect(const std::string& path, bool loop) {
    lastEffect_ = path;
    preloadEffect(path);
    forgetEnded();
    if (!device_) {
        if (!Files::get().locate(path)) return std::nullopt;
        if (loop) voices_[++lastHandle_] = {};
        return loop ? lastHandle_ : ++lastHandle_;
    }
    const std::shared_ptr<Mix_Chunk> effect = device_->effects[path];
    if (!effect) return std::nullopt;
    const int channel = Mix_PlayChannel(kAnyVoice, effect.get(), loop ? kForever : 0);
    if (channel < 0) return std::nullopt;
    // The voice that played on this channel before has ended.
    std::erase_if(voices_, [channel](const auto& voice) { return voice.second.channel == channel; });
    voices_[++lastHandle_] = {.channel = channel};
    return lastHandle_;
}

bool AudioEngine::isAlive(const Voice& voice) const {
    // A paused channel still counts as playing.
    return !voice.channel || (device_ && Mix_Playing(*voice.channel) != 0);
}

void AudioEngine::forgetEnded() {
    std::erase_if(voices_, [this](const auto& voice) { return !isAlive(voice.second); });
}

void AudioEngine::stopEffect(EffectHandle handle) {
    const auto voice = voices_.find(handle);
    if (voice == voices_.end()) return;
    if (isAlive(voice->second) && voice->second.channel) Mix_HaltChannel(*voice->second.channel);
    voices_.erase(voice);
}

void AudioEngine::pauseEffect(EffectHandle handle) {
    const auto voice = voices_.find(handle);
    if (voice == voices_.end() || !isAlive(voice->second)) return;
    voice->second.paused = true;
    if (voice->second.channel) Mix_Pause(*voice->second.channel);
}

void AudioEngine::resumeEffect(EffectHandle handle) {
    const auto voice = voices_.find(handle);
    if (voice == voices_.end() || !isAlive(voice->second)) return;
    voice->second.paused = false;
    if (voice->second.channel) Mix_Resume(*voice->second.channel);
}

void AudioEngine::stopAllEffects() {
    while (!voices_.empty()) stopEffect(voices_.begin()->first);
}

void AudioEngine::pauseAllEffects() {
    for (const auto& [handle, voice] : std::map{voices_}) pauseEffect(handle);
}

void AudioEngine::resumeAllEffects() {
    for (const auto& [handle, voice] : std::map{voices_}) resumeEffect(handle);
}

AudioEngine::EffectState AudioEngine::getEffectState(EffectHandle handle) const {
    const auto voice = voices_.find(handle);
    if (voice == voices_.end() || !isAlive(voice->second)) return EffectState::Ended;
    return voice->second.paused ? EffectState::Paused : EffectState::Playing;
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (device_ && device_->effects.contains(path)) return;
    const auto file = findResource(path);
    if (!file || !device_) return;
    const auto& effect = device_->effects[path] = {Mix_LoadWAV(file->c_str()), Mix_FreeChunk};
    if (!effect) reportUnplayable(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    if (device_) device_->effects.erase(path);
}

void AudioEngine::setEffectsVolume(double volume) {
    effectsVolume_ = clampVolume(volume);
    if (device_) Mix_Volume(kAllVoices, mixerVolume(effectsVolume_));
}

}  // namespace morvask
