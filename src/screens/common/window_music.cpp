/*
 * Swaps in a window's own track and later puts the earlier one back.
 */
#include "screens/common/window_music.h"

#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {

void WindowMusic::play(const std::string& url) {
    AudioManager& audio = AudioManager::get();
    if (audio.getCurrentMusicUrl() == url) return;
    lastMusicUrl_ = audio.getCurrentMusicUrl();
    audio.playMusic(url, true);
}

void WindowMusic::restore() {
    // Empty when play changed nothing, or when the track is restored already.
    if (!lastMusicUrl_) return;
    AudioManager::get().stopMusic();
    // Any track but the general one loops.
    AudioManager::get().playMusic(*lastMusicUrl_, *lastMusicUrl_ != SoundRes::MUSIC_GENERAL);
    lastMusicUrl_.reset();
}

}  // namespace morvask
