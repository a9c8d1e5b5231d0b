/*
 * Checks the resource loader, its sprite animations and the audio manager. The loader works
 * through a queue: the head of a new list is loaded inside the call and the rest one item a frame,
 * with events for start, item and end, and unloading also takes waiting items out. The audio
 * manager remembers the wished volume, the track and the switches, so the audio cases compare what
 * it remembers with what the audio engine was told.
 */
#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"
#include "support/stage.h"
#include "ui/res/sound_res.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

// Frames 1 to 4 at 0.1 s each, with frame 3 shown two more times: 1, 2, 3, 3, 3, 4, six frames in
// all.
const AnimationRes kSparkle{"sparkle", "touchEff0", 1, 4, 0.1, ".png", {{3, 2}}};
constexpr const char* kSheet = "res/images/generalTip.plist";

using ResLoaderTest = StageTest;

TEST_F(ResLoaderTest, LoadsOneItemAFrameAndGoesOnAfterAFailure) {
    ResLoader& loader = ResLoader::get();
    std::vector<std::string> heard;
    const auto note = [&](const auto& event, const char* name) {
        loader.addEventListener(event, this,
                                [&, name] { heard.push_back(fmt::format("{} {}", name, loader.getRemaining())); });
    };
    note(ResLoader::EVT_TYPE_LOAD_START, "start");
    note(ResLoader::EVT_TYPE_ITEM_LOAD_COMPLETE, "item");
    note(ResLoader::EVT_TYPE_LOAD_COMPLETE, "done");
    log.expectError("res/images/none.plist");

    loader.loadReses({});
    loader.loadReses({kSheet, "res/images/none.plist"});
    loader.loadReses({kSparkle});
    // An empty list announces a start and nothing more. The item event is sent while its item
    // still counts, so the loaded sheet reports 2. The third call joins the running queue without
    // another start.
    EXPECT_THAT(heard, ElementsAre("start 0", "start 2", "item 2"));
    heard.clear();
    step();
    EXPECT_THAT(heard, ElementsAre("item 2"));
    runFor(1);
    // The sheet has left and the sparkle has joined, so the missing sheet reports 2 again. A
    // failed item sends its event like a loaded one; then the sparkle reports 1 and the end 0.
    EXPECT_THAT(heard, ElementsAre("item 2", "item 1", "done 0"));
    EXPECT_TRUE(loader.getAnimation("sparkle"));
}

TEST_F(ResLoaderTest, WhatIsUnloadedWhileItWaitsInTheQueueIsNeverLoaded) {
    constexpr const char* kPicture = "res/images/public.png";
    ResLoader& loader = ResLoader::get();
    int drained = 0;
    loader.addEventListener(ResLoader::EVT_TYPE_LOAD_COMPLETE, this, [&] { ++drained; });

    loader.loadReses({kSheet, std::string{kPicture}, kSparkle});
    loader.unloadRes(std::string{kPicture});
    // Of three items the sheet was loaded inside the call and the picture is taken out, which
    // leaves the sparkle.
    EXPECT_EQ(loader.getRemaining(), 1);
    runFor(1);
    EXPECT_FALSE(TextureCache::get().find(kPicture));
    EXPECT_EQ(drained, 1);

    // A queue whose waiting rest goes ends there, also from within the loading of its head, and the next starts anew.
    loader.addEventListener(ResLoader::EVT_TYPE_ITEM_LOAD_COMPLETE, this, [&](const ResItem& item) {
        // Runs inside the loadReses below, since the head is loaded there, and takes away the head
        // itself with everything behind it.
        if (item == ResItem{kSheet}) loader.unloadReses({kSheet, std::string{kPicture}, kSparkle});
    });
    loader.unloadReses({kSheet, kSparkle});
    loader.loadReses({kSheet, std::string{kPicture}, kSparkle});
    EXPECT_EQ(loader.getRemaining(), 0);
    // The emptied queue reports its end before loadReses returns, and the second that follows must
    // bring no further report.
    EXPECT_EQ(drained, 2);
    runFor(1);
    EXPECT_FALSE(TextureCache::get().find(kPicture));
    EXPECT_EQ(drained, 2);
    loader.removeEventListenersOf(this);
    loader.loadReses({std::string{kPicture}});
    EXPECT_TRUE(TextureCache::get().find(kPicture));
}

TEST_F(ResLoaderTest, AnAnimationAskedForBeforeItsTurnInTheQueueIsMadeAtOnce) {
    ResLoader::get().loadReses({std::string{"res/images/public.png"}, kSparkle});
    ASSERT_EQ(ResLoader::get().getRemaining(), 1);
    // The picture was the head, so the sparkle still waits and is made out of turn here. Its turn
    // comes during the second below and must leave the animation available.
    const AnimationPtr animation = ResLoader::get().getAnimation("sparkle");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->frames.size(), 6U);
    runFor(1);
    EXPECT_TRUE(ResLoader::get().getAnimation("sparkle"));
}

TEST_F(ResLoaderTest, ATextureIsHandedOutFromLoadToUnload) {
    constexpr const char* kPicture = "res/images/public.png";
    log.expectError("get Texture Error,the res name:res/images/public.png");
    EXPECT_FALSE(ResLoader::get().getTexture(kPicture));
    ResLoader::get().loadRes(std::string{kPicture});
    EXPECT_TRUE(ResLoader::get().getTexture(kPicture));
    ResLoader::get().unloadRes(std::string{kPicture});
    EXPECT_FALSE(ResLoader::get().getTexture(kPicture));
}

TEST_F(ResLoaderTest, AnAnimationPlaysItsClonedFramesAlsoAfterItIsUnloaded) {
    ResLoader::get().syncLoad({kSheet, kSparkle});
    const auto sprite = scene().addChild(ResLoader::get().createAnimationSpriteRunOnce("sparkle"));
    ResLoader::get().unloadReses({kSheet, kSparkle});

    std::string shown;
    // Starting at 0.05 s samples the middle of each 0.1 s frame, away from the moments of change.
    // After six samples, at 0.65 s, the sprite is gone and the loop ends. Frame numbers are padded
    // to two digits, as in touchEff001.png, so the last digit stands at index 10.
    for (runFor(0.05); sprite; runFor(0.1)) shown += sprite->getSpriteFrame()->name[10];
    EXPECT_EQ(shown, "123334");
    log.expectError("get Animation frame Error,the res name:sparkle");
    EXPECT_FALSE(ResLoader::get().getAnimation("sparkle"));
}

TEST_F(ResLoaderTest, AnAnimationWithAMissingFrameIsNotMade) {
    ResLoader::get().syncLoad({AnimationRes{"gap", "touchEff0", 9, 11, 0.1}});
    EXPECT_TRUE(log.contains("create frame fail:frame name is \"touchEff011.png\""));
    log.expectError("the res name:gap");
    // A sprite is handed out all the same, but without a frame.
    EXPECT_FALSE(ResLoader::get().createAnimationSprite("gap")->getSpriteFrame());
}

TEST_F(ResLoaderTest, RandomSpritesAreOutOfStep) {
    for (int i = 0; i < 12; ++i) scene().addChild(ResLoader::get().createAnimationSpriteRandom("promptEffect", true));
    step();
    std::set<FramePtr> frames;
    for (const auto& sprite : all<Sprite>()) frames.insert(sprite->getSpriteFrame());
    EXPECT_GT(frames.size(), 2U);
}

TEST_F(ResLoaderTest, AnAnimationPlayedOnceHandsOverItsSpriteForTheNextRound) {
    constexpr double kPlay = 12 * 0.08;
    int plays = 0;
    Callback<Sprite&> again;
    // The callback passes itself on to the next play. The lambda holds again by reference, so that
    // variable must outlive the plays.
    again = {this, [&](Sprite& sprite) {
                 if (++plays < 3) ResLoader::get().playAnimationWithRand(sprite, "promptEffect", false, 0, again);
             }};
    scene().addChild(ResLoader::get().createAnimationSpriteRand("promptEffect", false, 0, again));
    runFor(kPlay - 0.02);
    EXPECT_EQ(plays, 0);
    runFor(0.04);
    EXPECT_EQ(plays, 1);
    // The plays end at 0.96, 1.92 and 2.88 s. The clock then stands at 3.86 s, just past 3.84 s,
    // where a fourth play would have ended and been counted.
    runFor(3 * kPlay);
    EXPECT_EQ(plays, 3);
}

TEST_F(ResLoaderTest, EverythingInThePreloadListExists) {
    const ResList list = CommonRes::preResList();
    ASSERT_FALSE(list.empty());
    ResLoader::get().syncLoad(list);
    for (const ResItem& item : list) {
        // The result is dropped, since a missing animation shows as the error that getAnimation
        // logs.
        if (const auto* animation = std::get_if<AnimationRes>(&item)) ResLoader::get().getAnimation(animation->name);
    }
}

using AudioTest = StageTest;

TEST_F(AudioTest, SwitchesSilenceWithoutLosingTheTrackOrTheVolume) {
    AudioManager& audio = AudioManager::get();
    audio.setEnabledMusic(false);
    audio.setMusicVolume(0.5);
    audio.playMusic(SoundRes::MUSIC_BATTLE, true);
    // NONE neither stops nor replaces the track. Switching music off sets the engine's volume to
    // 0, and switching it on restores the remembered 0.5.
    audio.playMusic(SoundRes::NONE);
    EXPECT_EQ(audio.getCurrentMusicUrl(), SoundRes::MUSIC_BATTLE);
    EXPECT_EQ(AudioEngine::get().getMusicVolume(), 0);
    audio.setEnabledMusic(true);
    EXPECT_EQ(AudioEngine::get().getMusicVolume(), 0.5);

    audio.playEffect(SoundRes::SOUND_STAR);
    audio.playEffect(SoundRes::NONE);
    audio.setEnabledPlayEffect(false);
    audio.playEffect(SoundRes::SOUND_WARNING);
    EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SOUND_STAR);
}

TEST_F(AudioTest, AVolumeForNowIsForgottenAtTheSwitch) {
    AudioManager& audio = AudioManager::get();
    audio.setMusicVolume(0.5);
    // dsetMusicVolume changes the engine's volume and leaves the remembered 0.5. While music is
    // off it has no effect on the engine, and switching on brings back 0.5, not 0.3.
    audio.dsetMusicVolume(0.2);
    EXPECT_EQ(AudioEngine::get().getMusicVolume(), 0.2);
    EXPECT_EQ(audio.getMusicVolume(), 0.5);
    audio.setEnabledMusic(false);
    audio.dsetMusicVolume(0.3);
    EXPECT_EQ(AudioEngine::get().getMusicVolume(), 0);
    audio.setEnabledMusic(true);
    EXPECT_EQ(AudioEngine::get().getMusicVolume(), 0.5);
}

TEST_F(AudioTest, PlaysWithAndWithoutADevice) {
    using State = AudioEngine::EffectState;
    log.expectError("res/sound/none.mp3");
    AudioManager& audio = AudioManager::get();
    for (const char* driver : {"none", "dummy"}) {
        SCOPED_TRACE(driver);
        // SDL reads the variable when it opens its audio, so it must be set before openDevice. SDL
        // has no driver called none, so that round runs without a device, while dummy opens one
        // that makes no sound.
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioEngine::get().openDevice();
        audio.playMusic(SoundRes::MUSIC_LOGIN, true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());

        const auto once = audio.playEffect(SoundRes::SOUND_STAR);
        const auto looped = audio.playEffect(SoundRes::SOUND_WARNING, true);
        const auto other = audio.playEffect(SoundRes::SOUND_GEMS_CONSUMPTION, true);
        // The ids are dereferenced from here on, so the case must stop if one is empty.
        ASSERT_TRUE(once && looped && other);
        EXPECT_NE(*once, *looped);
        audio.pauseEffect(*looped);
        EXPECT_EQ(AudioEngine::get().getEffectState(*looped), State::Paused);
        EXPECT_EQ(AudioEngine::get().getEffectState(*other), State::Playing);
        audio.resumeAllEffects();
        EXPECT_EQ(AudioEngine::get().getEffectState(*looped), State::Playing);
        audio.pauseAllEffects();
        EXPECT_EQ(AudioEngine::get().getEffectState(*other), State::Paused);
        audio.resumeEffect(*other);
        audio.stopEffect(*looped);
        // Stopping an effect that has already ended is allowed and leaves the other loop playing.
        audio.stopEffect(*looped);
        EXPECT_EQ(AudioEngine::get().getEffectState(*looped), State::Ended);
        EXPECT_EQ(AudioEngine::get().getEffectState(*other), State::Playing);
        audio.stopAllEffects();
        EXPECT_EQ(AudioEngine::get().getEffectState(*other), State::Ended);

        audio.unloadEffect(SoundRes::SOUND_STAR);
        EXPECT_FALSE(audio.playEffect("res/sound/none.mp3"));
        audio.setEnabledPlayEffect(false);
        EXPECT_FALSE(audio.playEffect(SoundRes::SOUND_STAR, true));
        audio.setEnabledPlayEffect(true);
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    // The variable belongs to the whole process and would otherwise reach later cases.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(log.contains("playing without sound"));
}

}  // namespace
}  // namespace morvask::test
