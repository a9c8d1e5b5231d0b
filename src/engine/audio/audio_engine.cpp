#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "engine/resource_file.h"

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
    if (!file || !device_) return;
    device_->music.reset(Mix_LoadMUS(file->c_str()));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), loop ? kForever : 1) != 0) reportUnplayable(path);
}

void AudioEngine::stopMusic() {
    if (device_) device_->music.reset();
}

void AudioEngine::setMusicVolume(double volume) {
    musicVolume_ = clampVolume(volume);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void AudioEngine::playEffect(const std::string& path) {
    lastEffect_ = path;
    preloadEffect(path);
    if (device_ && device_->effects[path]) Mix_PlayChannel(kAnyVoice, device_->effects[path].get(), 0);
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
