#pragma once

#include <memory>
#include <string>

#include "base/singleton.h"

namespace morvask {

/// Plays one music track and any number of effects from resource files.
///
/// Until `openDevice` has succeeded it is silent but otherwise behaves alike. A missing file is logged as "ResErr".
class AudioEngine : public Singleton<AudioEngine> {
public:
    AudioEngine();
    ~AudioEngine();

    /// Having no sound device is not an error.
    void openDevice();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    /// Volumes run from 0 to 1.
    void setMusicVolume(double volume);
    double getMusicVolume() const { return musicVolume_; }

    void playEffect(const std::string& path);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void setEffectsVolume(double volume);
    double getEffectsVolume() const { return effectsVolume_; }
    /// The path given to the latest `playEffect`.
    const std::string& getLastEffect() const { return lastEffect_; }

private:
    struct Device;

    std::unique_ptr<Device> device_;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    std::string lastEffect_;
};

}  // namespace morvask
