/*
 * Gives names to the language keys of the social screens, so that code passes a constant to
 * Language::get() instead of a bare string. The values are keys, not words to show, and a misspelt
 * one would still compile. The groups follow the windows. Being inline constexpr, each array is
 * one object shared by every source that includes the header.
 */
#pragma once

/// The keys of the texts that the chat, mail, report, card, friend and leaderboard windows show.
namespace morvask::texts::social {

// Chat
inline constexpr char kChatTitle[] = "uc144";
// The numbers do not follow the order of the names, as the title above has a higher one than the
// three tabs. Take a new constant's key from the language table and not from its neighbours.
inline constexpr char kWorldTab[] = "uc141";
inline constexpr char kAllianceTab[] = "uc142";
inline constexpr char kPrivateTab[] = "uc143";
inline constexpr char kFriends[] = "uc157";
inline constexpr char kSend[] = "uc279";
inline constexpr char kAllianceChatTitle[] = "uc679";
// Chat has a key of its own for this, apart from kNoAlliance in the player card group, so changing
// one text leaves the other as it was.
inline constexpr char kNoAllianceYet[] = "uc680";
inline constexpr char kJoinOrFound[] = "uc681";
inline constexpr char kJoinAlliance[] = "uc682";
inline constexpr char kFoundAlliance[] = "uc683";
inline constexpr char kCommandCentreTooLow[] = "uc706";
inline constexpr char kPickFriendTitle[] = "uc415";
inline constexpr char kPick[] = "uc413";
inline constexpr char kNoFriendsToPick[] = "uc414";
inline constexpr char kWorldSender[] = "uc145";
inline constexpr char kToRecipient[] = "uc556";
// Three similar names carry three keys: this one for chat, kFrom for the mailbox and kFromLabel
// for the reader and editor. Pick by the group the window belongs to.
inline constexpr char kFromSender[] = "uc557";
inline constexpr char kAllianceSender[] = "uc825";
inline constexpr char kSystemName[] = "uc922";
inline constexpr char kSharedAttack[] = "uc256";
inline constexpr char kSharedDefenceOfPoint[] = "uc835";
inline constexpr char kSharedDefence[] = "uc257";
inline constexpr char kSharedReport[] = "uc258";
// Has the ug prefix, unlike its neighbours. The prefix is part of the key and must be kept when a
// key is copied.
inline constexpr char kSharedArenaReport[] = "ug1348";
inline constexpr char kSystemLine[] = "uc707";
inline constexpr char kLine[] = "uc146";
inline constexpr char kBrokenLine[] = "uc168";
// A few keys end in a word instead of a number, here and in kMailGone, kArenaReportGone and
// kBodyHint. They are looked up in the same way.
inline constexpr char kNoRecipientKnown[] = "uc_chatNoRecipient";

// Player card
inline constexpr char kRankLabel[] = "uc1025";
inline constexpr char kRankName[] = "uc1026";
inline constexpr char kNoRank[] = "uc983";
inline constexpr char kLevel[] = "uc285";
inline constexpr char kPower[] = "uc286";
inline constexpr char kHonour[] = "uc1011";
inline constexpr char kAllianceName[] = "uc287";
inline constexpr char kNoAlliance[] = "uc824";
inline constexpr char kPrivateChat[] = "uc288";
inline constexpr char kWriteMail[] = "uc289";
inline constexpr char kAddFriend[] = "uc290";
inline constexpr char kUnfriend[] = "uc400";
inline constexpr char kBlock[] = "uc291";
inline constexpr char kUnblock[] = "uc401";
inline constexpr char kAskAddFriend[] = "uc402";
inline constexpr char kFriendListFull[] = "uc404";
inline constexpr char kFriendAdded[] = "uc408";
// The questions and the notices that answer them are separate keys: kAskUnfriend goes with
// kFriendRemoved, and kAskBlock with kBlocked.
inline constexpr char kAskUnfriend[] = "uc398";
inline constexpr char kFriendRemoved[] = "uc410";
inline constexpr char kAskBlock[] = "uc403";
inline constexpr char kBlackListFull[] = "uc405";
inline constexpr char kBlocked[] = "uc409";
inline constexpr char kAskUnblock[] = "uc399";
inline constexpr char kUnblocked[] = "uc411";
inline constexpr char kInvitationSent[] = "ug860";
inline constexpr char kHostileToast[] = "uc780";
inline constexpr char kFriendlyToast[] = "uc781";
inline constexpr char kNeutralToast[] = "uc779";

// Friends and the black list
inline constexpr char kFriendsTab[] = "uc392";
inline constexpr char kBlackListTab[] = "uc393";
inline constexpr char kFriendCount[] = "uc395";
inline constexpr char kBlackCount[] = "uc397";
inline constexpr char kNoFriends[] = "uc406";
inline constexpr char kNobodyBlocked[] = "uc407";
inline constexpr char kEntryName[] = "uc698";

// Mailbox
inline constexpr char kMailTitle[] = "uc66";
inline constexpr char kCommonTab[] = "uc67";
inline constexpr char kReportsTab[] = "uc68";
inline constexpr char kSentTab[] = "uc69";
inline constexpr char kUnread[] = "uc70";
inline constexpr char kTotal[] = "uc71";
inline constexpr char kAskDeleteBox[] = "uc87";
inline constexpr char kNothingToDelete[] = "uc461";
inline constexpr char kAskDeleteTicked[] = "uc659";
inline constexpr char kDeleted[] = "uc660";
inline constexpr char kRowTime[] = "uc78";
inline constexpr char kFrom[] = "uc80";
inline constexpr char kTo[] = "uc81";
/// A system mail's line under its title, in the received mail and the reports.
inline constexpr char kTapToOpen[] = "uc82";
inline constexpr char kToSystem[] = "uc84";
inline constexpr char kLoadMoreMail[] = "uc126";
inline constexpr char kAttackOn[] = "uc240";
inline constexpr char kAttackedBy[] = "uc241";
// Belongs to the mailbox; the report window titles an invalid attack with kInvalidTitle, which is
// a different key.
inline constexpr char kAttackInvalid[] = "uc242";
inline constexpr char kSubject[] = "uc269";
inline constexpr char kScoutOf[] = "uc460";
inline constexpr char kDefenceOf[] = "uc833";
inline constexpr char kMailGone[] = "uc_mailGone";
// Shown by the arena report route when the record or its report cannot be found at the moment of
// opening.
inline constexpr char kArenaReportGone[] = "uc_arenaReportGone";

// Reader and editor
inline constexpr char kReadTitle[] = "uc85";
inline constexpr char kSubjectLabel[] = "uc127";
inline constexpr char kFromLabel[] = "uc128";
inline constexpr char kToLabel[] = "uc129";
inline constexpr char kReadTime[] = "uc270";
inline constexpr char kClaim[] = "uc438";
// Asked by the battle report window too, before it deletes either a mailbox report or an arena
// record, so its wording has to suit both.
inline constexpr char kAskDeleteMail[] = "uc849";
inline constexpr char kAttachment[] = "uc1018";
inline constexpr char kWriteTitle[] = "uc86";
inline constexpr char kAskSend[] = "uc88";
inline constexpr char kWholeAlliance[] = "uc274";
inline constexpr char kMailSent[] = "uc412";
inline constexpr char kBodyHint[] = "uc_mailBodyHint";

// Battle report
inline constexpr char kReportTitle[] = "uc140";
inline constexpr char kInvalidTitle[] = "uc927";
// This text and the next two are filled with the same three arguments in the same order: the
// escaped place name, then the field's x and y. A translation that uses them must keep to that
// order.
inline constexpr char kTargetMoved[] = "uc244";
inline constexpr char kTargetProtected[] = "uc245";
inline constexpr char kHeldByOwnTroops[] = "uc246";
// Appears as a toast when the greyed replay button is pressed.
inline constexpr char kNoReplay[] = "uc309";
inline constexpr char kShareTo[] = "uc250";
// Captions of the share buttons, with keys apart from those of the chat tabs kWorldTab and
// kAllianceTab.
inline constexpr char kWorldChannel[] = "uc251";
inline constexpr char kAllianceChannel[] = "uc252";
// The toast after a successful share, shown even when the report window has closed meanwhile.
inline constexpr char kShared[] = "uc253";
inline constexpr char kBattleSection[] = "uc131";
inline constexpr char kSpoilsSection[] = "uc132";
inline constexpr char kResourcesSection[] = "uc133";
inline constexpr char kLossesSection[] = "uc134";
inline constexpr char kReportDate[] = "uc160";
inline constexpr char kArenaReport[] = "ug1330";
inline constexpr char kArenaChallenged[] = "ug1331";
inline constexpr char kArenaChallengedBy[] = "ug1332";
inline constexpr char kArenaAttackWon[] = "ug1333";
inline constexpr char kArenaAttackLost[] = "ug1334";
inline constexpr char kArenaDefenceWon[] = "ug1335";
inline constexpr char kArenaDefenceLost[] = "ug1336";
// Of the three honour texts the one for no change comes first here but has the highest number, so
// match them by name.
inline constexpr char kHonourNone[] = "uc1024";
inline constexpr char kHonourGained[] = "uc1022";
inline constexpr char kHonourLost[] = "uc1023";
inline constexpr char kWon[] = "uc161";
inline constexpr char kLost[] = "uc162";
inline constexpr char kHeld[] = "uc163";
inline constexpr char kFell[] = "uc164";
inline constexpr char kAttackOnPlayer[] = "uc130";
inline constexpr char kAttackOnPoint[] = "uc845";
inline constexpr char kAttackOver[] = "uc248";
inline constexpr char kAttackedOver[] = "uc249";
inline constexpr char kAttackedByPlayer[] = "uc247";
inline constexpr char kRevenge[] = "uc1020";
inline constexpr char kSpoil[] = "uc165";
inline constexpr char kGain[] = "uc166";
inline constexpr char kLoss[] = "uc272";
inline constexpr char kLostAircraft[] = "uc138";
inline constexpr char kBothSidesLosses[] = "uc139";

// Leaderboards
inline constexpr char kRankTitle[] = "uc259";
// Tabs and columns have separate keys even where the names match, as with kPowerTab and
// kPowerColumn, so a short column heading can differ from its tab.
inline constexpr char kPowerTab[] = "uc260";
inline constexpr char kCampaignTab[] = "uc261";
inline constexpr char kHonourTab[] = "uc262";
inline constexpr char kPlaceColumn[] = "uc263";
inline constexpr char kNameColumn[] = "uc264";
inline constexpr char kLevelColumn[] = "uc265";
inline constexpr char kPowerColumn[] = "uc306";
inline constexpr char kStarsColumn[] = "uc307";
inline constexpr char kHonourColumn[] = "uc308";
inline constexpr char kMilitaryRankColumn[] = "uc982";
inline constexpr char kLoadMoreRows[] = "uc268";

}  // namespace morvask::texts::social
