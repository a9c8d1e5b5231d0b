/*
 * Gives each sound a constant, so that callers share one spelling of its path. The values are
 * plain string literals: they live as long as the program and can be kept without a copy, but ==
 * on two of them compares addresses, not text. Apart from NONE they end in mp3, by which ResLoader
 * recognises a sound when such a path stands in a resource list.
 */
#pragma once

/// The paths of the music and the sound effects, for `AudioManager`.
namespace morvask::SoundRes {

/// Plays nothing.
inline constexpr const char* NONE = "";

// In a resource list these tracks are preloaded through preloadEffect() like any other mp3, for
// ResLoader does not tell music from effects.
inline constexpr const char* MUSIC_LOGIN = "res/sound/music_login.mp3";
inline constexpr const char* MUSIC_GENERAL = "res/sound/music_general.mp3";
inline constexpr const char* MUSIC_BATTLE = "res/sound/music_battle.mp3";
inline constexpr const char* MUSIC_CHAPTER = "res/sound/music_chapter.mp3";

inline constexpr const char* SND_CONNECTING = "res/sound/snd_connecting.mp3";
inline constexpr const char* SND_LIST_SCALE_IN_OUT = "res/sound/snd_list_scale_in_out.mp3";
inline constexpr const char* SND_CLOUD_MOVE = "res/sound/snd_cloud_move.mp3";
inline constexpr const char* SND_TIP_POP = "res/sound/snd_tip_pop.mp3";
inline constexpr const char* SND_SINGLE_LINE_TIP_POP = "res/sound/snd_single_line_tip_pop.mp3";
inline constexpr const char* WORLD_LOCATION = "res/sound/world_location.mp3";
inline constexpr const char* SND_DISABLED = "res/sound/snd_disabled.mp3";
// The constant repeats SND but the file name does not, so a path cannot be derived from its
// constant.
inline constexpr const char* SND_SND_GET_AWARD = "res/sound/snd_get_award.mp3";
// Lies directly in res/sound, unlike the other OPEN_ constants, whose files are in enterBuilding.
inline constexpr const char* OPEN_FUNC_OF_BAR = "res/sound/open_func_of_bar.mp3";
inline constexpr const char* SND_START_PRODUCE = "res/sound/snd_start_produce.mp3";

inline constexpr const char* OPEN_AIRCRAFT_FACTORY = "res/sound/enterBuilding/open_aircraft_factory.mp3";
inline constexpr const char* OPEN_REFIT_FACTORY = "res/sound/enterBuilding/open_refit_factory.mp3";
inline constexpr const char* OPEN_COMMAND_CENTER = "res/sound/enterBuilding/open_command_center.mp3";
inline constexpr const char* OPEN_TECH = "res/sound/enterBuilding/open_tech.mp3";
inline constexpr const char* OPEN_MINT_FACTORY = "res/sound/enterBuilding/open_mint_factory.mp3";
inline constexpr const char* OPEN_ALLIANCE = "res/sound/enterBuilding/open_alliance.mp3";
inline constexpr const char* OPEN_AIRCRAFT_LAB = "res/sound/enterBuilding/open_aircraft_lab.mp3";
inline constexpr const char* OPEN_ARENA = "res/sound/enterBuilding/open_arena.mp3";
inline constexpr const char* OPEN_LUCKY_LOTTERY = "res/sound/enterBuilding/open_lucky_lottery.mp3";
inline constexpr const char* OPEN_WAREHOUSE = "res/sound/enterBuilding/open_warehouse.mp3";
inline constexpr const char* OPEN_RES_ALUMINIUM_FACTORY = "res/sound/enterBuilding/open_res_aluminium_factory.mp3";
inline constexpr const char* OPEN_RES_OIL_FACTORY = "res/sound/enterBuilding/open_res_oil_factory.mp3";
inline constexpr const char* OPEN_RES_STEEL_FACTORY = "res/sound/enterBuilding/open_res_steel_factory.mp3";
// The file name has a capital T, unlike its neighbours. The case matters wherever the file system
// distinguishes it.
inline constexpr const char* OPEN_RES_TITANIUM_FACTORY = "res/sound/enterBuilding/open_res_Titanium_factory.mp3";

inline constexpr const char* SOUND_COMMON_BUTTON = "res/sound/common_button.mp3";

// The win and lose sounds have files that begin with music_, while the rest of this group begins
// with fSnd_.
inline constexpr const char* FSND_FIGHT_WIN = "res/sound/music_fight_win.mp3";
inline constexpr const char* FSND_FIGHT_LOSE = "res/sound/music_fight_lose.mp3";
inline constexpr const char* FSND_FIGHT_START = "res/sound/fSnd_fight_start.mp3";
// Machine gun, missile, laser and particle gun each have a fire and a hit sound. Their file names
// keep the inner capitals, as in fSnd_machineGun_fire.
inline constexpr const char* FSND_MACHINE_GUN_FIRE = "res/sound/fSnd_machineGun_fire.mp3";
inline constexpr const char* FSND_MACHINE_GUN_HIT = "res/sound/fSnd_machineGun_hit.mp3";
inline constexpr const char* FSND_MISSILE_FIRE = "res/sound/fSnd_missile_fire.mp3";
inline constexpr const char* FSND_MISSILE_HIT = "res/sound/fSnd_missile_hit.mp3";
inline constexpr const char* FSND_LASER_FIRE = "res/sound/fSnd_laser_fire.mp3";
inline constexpr const char* FSND_LASER_HIT = "res/sound/fSnd_laser_hit.mp3";
inline constexpr const char* FSND_PARTICLE_GUN_FIRE = "res/sound/fSnd_particleGun_fire.mp3";
inline constexpr const char* FSND_PARTICLE_GUN_HIT = "res/sound/fSnd_particleGun_hit.mp3";
inline constexpr const char* FSND_COMM_AIRCRAFT_DEAD = "res/sound/fSnd_comm_aircraft_dead.mp3";

inline constexpr const char* SOUND_STAR = "res/sound/snd_star.mp3";
// The file is named in camel case, without the snd_ prefix that the star sound above has.
inline constexpr const char* SOUND_LOTTERY_STOP = "res/sound/lotteryStop.mp3";
inline constexpr const char* SOUND_GEMS_CONSUMPTION = "res/sound/gems_consumption.mp3";
inline constexpr const char* SOUND_WARNING = "res/sound/warning.mp3";

}  // namespace morvask::SoundRes
