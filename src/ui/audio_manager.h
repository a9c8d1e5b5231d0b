#pragma once

#include <string>

#include "base/singleton.h"

namespace morvask {

/// Plays the game's music and effects under the player's two switches. Paths come from `SoundRes`; the empty path
/// plays nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Does nothing when `url` is the current track. With music switched off the track runs silently.
    void playMusic(const std::string& url, bool isLoop = false);
    void stopMusic();
    /// Empty when there is no track. One that has played to its end stays current.
    const std::string& getCurrentMusicUrl() const { return musicUrl_; }
    /// Volumes run from 0 to 1.
    void setMusicVolume(double volume);
    double getMusicVolume() const { return musicVol_; }
    void setEnabledMusic(bool enabled);
    bool getEnabledMusic() const { return enabledPlayMusic_; }

    void playEffect(const std::string& url) const;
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
