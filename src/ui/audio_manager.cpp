#include "ui/audio_manager.h"

#include "engine/audio/audio_engine.h"

namespace morvask {

void AudioManager::playMusic(const std::string& url, bool isLoop) {
    if (url.empty() || url == musicUrl_) return;
    musicUrl_ = url;
    AudioEngine::get().playMusic(url, isLoop);
}

void AudioManager::stopMusic() {
    musicUrl_.clear();
    AudioEngine::get().stopMusic();
}

void AudioManager::setMusicVolume(double volume) {
    musicVol_ = volume;
    applyMusicVolume();
}

void AudioManager::setEnabledMusic(bool enabled) {
    enabledPlayMusic_ = enabled;
    applyMusicVolume();
}

void AudioManager::playEffect(const std::string& url) const {
    if (enabledPlayEffect_ && !url.empty()) AudioEngine::get().playEffect(url);
}

void AudioManager::preloadEffect(const std::string& url) const {
    AudioEngine::get().preloadEffect(url);
}

void AudioManager::unloadEffect(const std::string& url) const {
    AudioEngine::get().unloadEffect(url);
}

void AudioManager::setEffectsVolume(double volume) const {
    AudioEngine::get().setEffectsVolume(volume);
}

double AudioManager::getEffectsVolume() const {
    return AudioEngine::get().getEffectsVolume();
}

void AudioManager::applyMusicVolume() const {
    AudioEngine::get().setMusicVolume(enabledPlayMusic_ ? musicVol_ : 0);
}

}  // namespace morvask
