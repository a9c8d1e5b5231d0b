#pragma once

#include <optional>
#include <string>

#include "base/singleton.h"
#include "engine/audio/audio_engine.h"

namespace morvask {

/// Plays the game's music and effects under the player's two switches. Paths come from `SoundRes`; the empty path
/// plays nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Does nothing when `url` is the current track. With music switched off the track runs silently.
    void playMusic(const std::string& url, bool isLoop = false);
    void stopMusic();
    void pauseMusic() const;
    void resumeMusic() const;
    bool isMusicPlaying() const;
    /// Empty when there is no track. One that has played to its end stays current.
    const std::string& getCurrentMusicUrl() const { return musicUrl_; }
    /// Volumes run from 0 to 1.
    void setMusicVolume(double volume);
    double getMusicVolume() const { return musicVol_; }
    /// Sounds the music at this volume for now, while music is on; switching it off and on again restores the volume
    /// that was set.
    void dsetMusicVolume(double volume) const;
    void setEnabledMusic(bool enabled);
    bool getEnabledMusic() const { return enabledPlayMusic_; }

    /// Nothing while effects are switched off, or for the empty path.
    std::optional<EffectHandle> playEffect(const std::string& url, bool isLoop = false) const;
    /// A handle of an effect that has ended changes nothing.
    void stopEffect(EffectHandle handle) const;
    void pauseEffect(EffectHandle handle) const;
    void resumeEffect(EffectHandle handle) const;
    void stopAllEffects() const;
    void pauseAllEffects() const;
    void resumeAllEffects() const;
    void preloadEffect(const std::string& url) const;
    void unloadEffect(const std::string& url) const;
    void setEffectsVolume(double volume) const;
    double getEffectsVolume() const;
    /// Effects that are running play to their end.
    void setEnabledPlayEffect(bool enable) { enabledPlayEffect_ = enable; }
    bool getEnabledPlayEffect() const { return enabledPlayEffect_; }

private:
    void applyMusicVolume() const;

    bool enabledPlayMusic_ = true;
    double musicVol_ = 1;
    bool enabledPlayEffect_ = true;
    std::string musicUrl_;
};

}  // namespace morvask
