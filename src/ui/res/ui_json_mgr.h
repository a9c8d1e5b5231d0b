/*
 * Gives layout files constant names, so that a moved or renamed file needs a change in one place.
 * The paths share the root res/uiJson640X960 and branch into homePage, playerInfo and task.
 * Several constants differ from their file names, so look a file up by its path and not by its
 * constant.
 */
#pragma once

/// The paths of the layout files of the home page, the player's profile and the tasks.
namespace morvask::UIJsonMgr {

inline constexpr const char* homePageBase = "res/uiJson640X960/homePage/homePageBaseView.json";
inline constexpr const char* homePageBottomBar = "res/uiJson640X960/homePage/homePageBottomBar.json";
inline constexpr const char* homePageTopBar = "res/uiJson640X960/homePage/homePageTopBar.json";
// The words World and Top change places between the constant and the file.
inline constexpr const char* homePageTopWorldBar = "res/uiJson640X960/homePage/homePageWorldTopBar.json";
// The file name ends in Infor, and the path has to match it letter for letter.
inline constexpr const char* homePageWorldCellInfo = "res/uiJson640X960/homePage/homePageWorldCellInfor.json";
inline constexpr const char* homePageWorldCellTips = "res/uiJson640X960/homePage/homePageWorldCellTips.json";
inline constexpr const char* homePageWorldCollectionView =
    "res/uiJson640X960/homePage/homePageWorldCollectionView.json";
inline constexpr const char* homePageWorldCollectionCellView =
    "res/uiJson640X960/homePage/homePageWorldCollectionCellView.json";
// The file is homePageUpgradeBar, which a search for the constant's name does not find.
inline constexpr const char* homePageGeneralLevlUpBar = "res/uiJson640X960/homePage/homePageUpgradeBar.json";
inline constexpr const char* homePageReinforceWindow = "res/uiJson640X960/homePage/reinforceWindow.json";
inline constexpr const char* playerInfoIntroduce = "res/uiJson640X960/playerInfo/playerInfoIntroduce.json";
inline constexpr const char* playerInfoSkill = "res/uiJson640X960/playerInfo/playerInfoSkill.json";
inline constexpr const char* playerInfoSkillItem = "res/uiJson640X960/playerInfo/playerInfoSkillItem.json";
inline constexpr const char* playerInfoReputationAdd = "res/uiJson640X960/playerInfo/playerInfoReputationAdd.json";
inline constexpr const char* changeHeadWindow = "res/uiJson640X960/playerInfo/changeHeadWindow.json";
inline constexpr const char* taskItem = "res/uiJson640X960/task/taskItem.json";
inline constexpr const char* taskExtraTag = "res/uiJson640X960/task/taskExtra.json";
inline constexpr const char* taskTag = "res/uiJson640X960/task/taskTag.json";
inline constexpr const char* taskTimeFresh = "res/uiJson640X960/task/taskTimeFresh.json";
// Stands after the task layouts, but its file is in the homePage folder.
inline constexpr const char* promoteCommand = "res/uiJson640X960/homePage/promoteCommandWindow.json";
// Constant and file differ by one letter here and in the next line: Hale against Hole.
inline constexpr const char* homeHale = "res/uiJson640X960/homePage/homeHole.json";
inline constexpr const char* homeHaleTwo = "res/uiJson640X960/homePage/homeHoleTwo.json";

}  // namespace morvask::UIJsonMgr
