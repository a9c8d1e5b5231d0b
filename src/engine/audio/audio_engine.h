#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"

namespace morvask {

/// Names one effect that was started; a handle is never given twice.
using EffectHandle = int;

/// Plays one music track and any number of effects from resource files.
///
/// Until `openDevice` has succeeded it is silent but otherwise behaves alike: an effect played once then ends at once,
/// and everything else plays until it is stopped. A missing file is logged as "ResErr".
class AudioEngine : public Singleton<AudioEngine> {
public:
    enum class EffectState { Ended, Playing, Paused };

    AudioEngine();
    ~AudioEngine();

    /// Having no sound device is not an error.
    void openDevice();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// A track that is paused, or has played to its end, is not playing.
    bool isMusicPlaying() const;
    /// Volumes run from 0 to 1.
    void setMusicVolume(double volume);
    double getMusicVolume() const { return musicVolume_; }

    /// Nothing when no voice is free or the file cannot be played.
    std::optional<EffectHandle> playEffect(const std::string& path, bool loop = false);
    /// A handle of an effect that has ended changes nothing.
    void stopEffect(EffectHandle handle);
    void pauseEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    EffectState getEffectState(EffectHandle handle) const;
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void setEffectsVolume(double volume);
    double getEffectsVolume() const { return effectsVolume_; }
    /// The path given to the latest `playEffect`.
    const std::string& getLastEffect() const { return lastEffect_; }

private:
    struct Device;
    struct Voice {
        /// The mixer's channel; none without a device.
        std::optional<int> channel;
        bool paused = false;
    };

    bool isAlive(const Voice& voice) const;
    void forgetEnded();

    std::unique_ptr<Device> device_;
    std::map<EffectHandle, Voice> voices_;
    EffectHandle lastHandle_ = 0;
    bool hasMusic_ = false;
    bool musicPaused_ = false;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    std::string lastEffect_;
};

}  // namespace morvask
