/*
 * Forwards sound requests to `AudioEngine` and keeps what the engine is not asked for: the current
 * track, the set music volume and the two switches. The music switch works through the volume, so
 * the track runs on while it is off; the effect switch is checked only when an effect starts.
 */
#include "ui/audio_manager.h"

#include "engine/audio/audio_engine.h"

namespace morvask {

void AudioManager::playMusic(const std::string& url, bool isLoop) {
    // The same path never restarts the track, not even with another `isLoop`; call `stopMusic`
    // first for that. An empty path leaves the current track running.
    if (url.empty() || url == musicUrl_) return;
    musicUrl_ = url;
    AudioEngine::get().playMusic(url, isLoop);
}

void AudioManager::stopMusic() {
    // Forgetting the path lets `playMusic` start the same track again.
    musicUrl_.clear();
    AudioEngine::get().stopMusic();
}

void AudioManager::pauseMusic() const {
    AudioEngine::get().pauseMusic();
}

void AudioManager::resumeMusic() const {
    AudioEngine::get().resumeMusic();
}

bool AudioManager::isMusicPlaying() const {
    return AudioEngine::get().isMusicPlaying();
}

void AudioManager::dsetMusicVolume(double volume) const {
    // `musicVol_` stays as it is, so the next `applyMusicVolume` undoes this. While music is off
    // the call is dropped, or it would make the muted track audible.
    if (enabledPlayMusic_) AudioEngine::get().setMusicVolume(volume);
}

void AudioManager::setMusicVolume(double volume) {
    musicVol_ = volume;
    applyMusicVolume();
}

void AudioManager::setEnabledMusic(bool enabled) {
    enabledPlayMusic_ = enabled;
    applyMusicVolume();
}

std::optional<EffectHandle> AudioManager::playEffect(const std::string& url, bool isLoop) const {
    // Without a handle there is nothing to stop later, so callers must check the result before
    // they pass it on.
    if (!enabledPlayEffect_ || url.empty()) return std::nullopt;
    return AudioEngine::get().playEffect(url, isLoop);
}

void AudioManager::stopEffect(EffectHandle handle) const {
    AudioEngine::get().stopEffect(handle);
}

void AudioManager::pauseEffect(EffectHandle handle) const {
    AudioEngine::get().pauseEffect(handle);
}

void AudioManager::resumeEffect(EffectHandle handle) const {
    AudioEngine::get().resumeEffect(handle);
}

void AudioManager::stopAllEffects() const {
    AudioEngine::get().stopAllEffects();
}

void AudioManager::pauseAllEffects() const {
    AudioEngine::get().pauseAllEffects();
}

void AudioManager::resumeAllEffects() const {
    AudioEngine::get().resumeAllEffects();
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

// Both setters end here, so their order does not matter: a volume of 0.4 set while music is off
// sends 0 now, and 0.4 once it is switched on.
void AudioManager::applyMusicVolume() const {
    AudioEngine::get().setMusicVolume(enabledPlayMusic_ ? musicVol_ : 0);
}

}  // namespace morvask
