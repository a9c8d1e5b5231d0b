/*
 * Gives names to the string keys of the alliance screens' texts, so that code refers to a constant
 * instead of spelling the key; postName in alliance_ui.cpp, for instance, passes three of them to
 * Language::get. The constants are grouped by the part of the screens they serve, not by number.
 * Being inline, each is one shared array however many sources include the header. A key is plain
 * text to the compiler, so a mistyped one still builds.
 */
#pragma once

/// The keys of the texts that screens/alliance shows from its code.
namespace morvask::texts::alliance {

// The two windows and their tabs
inline constexpr char kAllianceTitle[] = "ug600";
// The six tab keys run from ug601 to ug606 without a gap, which later groups do not keep up.
inline constexpr char kInformationTab[] = "ug601";
inline constexpr char kMembersTab[] = "ug602";
inline constexpr char kOtherTab[] = "ug603";
inline constexpr char kFoundTab[] = "ug604";
inline constexpr char kInvitationsTab[] = "ug605";
inline constexpr char kAlliancesTab[] = "ug606";

// The list, the search and the details
inline constexpr char kSearchCaption[] = "ug668";
inline constexpr char kSearch[] = "ug705";
// Differs from kCentreTooLow, uc706, in its prefix alone, so the prefix must be copied with the
// number.
inline constexpr char kEnterAName[] = "ug706";
inline constexpr char kRankColumn[] = "ug780";
inline constexpr char kNameColumn[] = "ug781";
inline constexpr char kMembersColumn[] = "ug782";
inline constexpr char kPowerColumn[] = "ug783";
inline constexpr char kLookColumn[] = "ug784";
// Not the same text as kMembersOfLimit, ug623, in the members' group.
inline constexpr char kOfLimit[] = "ug785";
inline constexpr char kLoadMore[] = "ug786";
inline constexpr char kNoSuchAlliance[] = "ug789";
// The numbers fall back here from ug789 to ug704. To learn whether a key is already named, search
// the whole header, not just its neighbours.
inline constexpr char kView[] = "ug704";
inline constexpr char kApplied[] = "ug711";
inline constexpr char kDetailName[] = "ug720";
inline constexpr char kDetailLevel[] = "ug721";
inline constexpr char kDetailMembers[] = "ug722";
inline constexpr char kDetailRank[] = "ug723";
inline constexpr char kDetailLeader[] = "ug724";
inline constexpr char kDetailDeclaration[] = "ug725";
inline constexpr char kDetailsTitle[] = "ug726";
inline constexpr char kApply[] = "ug727";
inline constexpr char kWithdraw[] = "ug728";
// Applying and withdrawing each have one text for success and one for failure, ug729 to ug732, so
// the outcome must be known before a key is chosen.
inline constexpr char kApplicationSent[] = "ug729";
inline constexpr char kApplicationNotSent[] = "ug730";
inline constexpr char kApplicationWithdrawn[] = "ug731";
inline constexpr char kApplicationNotWithdrawn[] = "ug732";
inline constexpr char kApplyAtLimit[] = "ug733";
inline constexpr char kTooManyApplications[] = "ug734";

// Founding
inline constexpr char kNameCaption[] = "ug700";
inline constexpr char kFoundingNeed[] = "ug701";
inline constexpr char kFirstNeed[] = "ug702";
inline constexpr char kFurtherNeed[] = "ug703";
inline constexpr char kFounded[] = "ug707";
inline constexpr char kFoundingShort[] = "ug708";
inline constexpr char kNameLength[] = "ug710";
inline constexpr char kFoundAlliance[] = "ug712";
// The only key here with the prefix er; the others begin with ug or uc.
inline constexpr char kForbiddenWord[] = "er4";

// Invitations
inline constexpr char kLevelColumn[] = "ug800";
inline constexpr char kInvitingColumn[] = "ug801";
inline constexpr char kInviterColumn[] = "ug802";
inline constexpr char kTimeColumn[] = "ug803";
inline constexpr char kActionColumn[] = "ug804";
inline constexpr char kNoInvitations[] = "ug863";
// Answers to an invitation have their own keys, apart from kAcceptApplicant and kRefuseApplicant,
// which answer an applicant.
inline constexpr char kAcceptInvitation[] = "ug864";
inline constexpr char kRefuseInvitation[] = "ug865";
inline constexpr char kInvitationDone[] = "ug867";

// Information and settings
inline constexpr char kInfoName[] = "ug640";
inline constexpr char kInfoLeader[] = "ug641";
inline constexpr char kInfoRank[] = "ug642";
inline constexpr char kInfoLevel[] = "ug643";
inline constexpr char kInfoPower[] = "ug644";
inline constexpr char kInfoMembers[] = "ug645";
inline constexpr char kInfoNotice[] = "ug648";
inline constexpr char kAllianceMailButton[] = "ug649";
inline constexpr char kSettingsButton[] = "ug650";
inline constexpr char kMemberCount[] = "ug652";
inline constexpr char kScienceButton[] = "ug901";
// Stands with the information texts and not in the shop's group below, so a change to the shop's
// wording has to look here too.
inline constexpr char kShopTitle[] = "ug899";
inline constexpr char kMailLimit[] = "ug940";
// The details of an alliance use a separate key, kDetailDeclaration, ug725; changing one leaves
// the other as it was.
inline constexpr char kDeclaration[] = "ug740";
inline constexpr char kNotice[] = "ug741";
inline constexpr char kSave[] = "ug742";
inline constexpr char kSaved[] = "ug743";

// Members
inline constexpr char kMemberListTab[] = "ug620";
// Shares its number with kNoSuchAlliance, ug789, and is a different text because of the prefix uc.
inline constexpr char kContributionTab[] = "uc789";
inline constexpr char kApplicationsTab[] = "ug621";
inline constexpr char kMembersOfLimit[] = "ug623";
inline constexpr char kLastLoginColumn[] = "ug660";
inline constexpr char kMemberNameColumn[] = "ug661";
inline constexpr char kPostColumn[] = "ug662";
inline constexpr char kMemberLevelColumn[] = "ug663";
inline constexpr char kMemberPowerColumn[] = "ug664";
inline constexpr char kOperationColumn[] = "ug665";
inline constexpr char kWeekColumn[] = "uc790";
// This and the next two are the post names that postName returns; kMember also serves for any post
// number that is neither leader nor vice chairman.
inline constexpr char kLeader[] = "ug672";
inline constexpr char kViceChairman[] = "ug673";
inline constexpr char kMember[] = "ug674";
inline constexpr char kWriteMail[] = "ug675";
inline constexpr char kPrivateChat[] = "ug676";
inline constexpr char kExpel[] = "ug677";
inline constexpr char kLeave[] = "ug678";
inline constexpr char kDismiss[] = "ug691";
inline constexpr char kMemberName[] = "ug679";
inline constexpr char kMemberContribution[] = "ug680";
inline constexpr char kAppointAs[] = "ug681";
inline constexpr char kMemberTitle[] = "ug682";
// The texts for a changed post, ug683 to ug685, are separate from the post names ug672 to ug674,
// so a new name for a post may need both runs changed.
inline constexpr char kMadeLeader[] = "ug683";
inline constexpr char kMadeDeputy[] = "ug684";
inline constexpr char kMadeMember[] = "ug685";
inline constexpr char kExpelled[] = "ug687";

// Applications
inline constexpr char kRefuseAll[] = "ug820";
inline constexpr char kAcceptApplicant[] = "ug821";
inline constexpr char kRefuseApplicant[] = "ug822";
inline constexpr char kNoApplications[] = "ug823";
inline constexpr char kRefusalFailed[] = "ug824";
inline constexpr char kApplicationDone[] = "ug825";

// The other tab
inline constexpr char kAllianceListTab[] = "ug842";
// The tabs have keys of their own beside kLeave, ug678, and kDismiss, ug691.
inline constexpr char kLeaveTab[] = "ug843";
inline constexpr char kDismissTab[] = "ug844";
inline constexpr char kTypeDismiss[] = "ug845";
inline constexpr char kTypeOk[] = "ug846";
// This and kDismissed, ug690, have namesakes in number among the join pop-up's texts: uc688 and
// uc690.
inline constexpr char kLeft[] = "ug688";
inline constexpr char kDismissed[] = "ug690";
inline constexpr char kConfirm[] = "ug101";

// Sciences and donations
inline constexpr char kScienceTitle[] = "ug900";
inline constexpr char kEffect[] = "ug902";
inline constexpr char kResourceColumn[] = "ug903";
inline constexpr char kCostColumn[] = "ug904";
inline constexpr char kOwnedColumn[] = "ug905";
inline constexpr char kSciencePointsColumn[] = "ug906";
inline constexpr char kContributionColumn[] = "ug907";
inline constexpr char kDonateColumn[] = "ug908";
inline constexpr char kScienceLevel[] = "ug909";
inline constexpr char kDonate[] = "ug910";
// The run skips ug911, and later ug921, so a key cannot be found by counting on from the one
// before.
inline constexpr char kMaxLevel[] = "ug912";
inline constexpr char kCost[] = "ug913";
inline constexpr char kOwned[] = "ug914";
inline constexpr char kRewards[] = "ug915";
inline constexpr char kDonateTitle[] = "ug916";
inline constexpr char kSciencePoints[] = "ug917";
inline constexpr char kContribution[] = "ug918";
inline constexpr char kPrestige[] = "ug919";
inline constexpr char kSkillChips[] = "ug920";
inline constexpr char kDonatedToday[] = "ug922";
inline constexpr char kResourceDonationsUsed[] = "ug923";
inline constexpr char kDonationRules[] = "ug924";
inline constexpr char kOpensAtLevel[] = "ug925";
inline constexpr char kScienceClosed[] = "ug926";
inline constexpr char kDiamondCost[] = "ug927";
inline constexpr char kDonationCallTitle[] = "ug928";
inline constexpr char kContributedToday[] = "ug929";
inline constexpr char kEdit[] = "ug930";
// Four close names for four texts: ug931 and ug932 speak of a cost, ug933 and ug934 of what is
// short.
inline constexpr char kCostShort[] = "ug931";
inline constexpr char kDiamondCostShort[] = "ug932";
inline constexpr char kResourceShort[] = "ug933";
inline constexpr char kDiamondsShort[] = "ug934";
// The donation texts change prefix here and skip a number: uc1076, then uc1078 to uc1080.
inline constexpr char kDonationLevel[] = "uc1076";
inline constexpr char kDonationsUsed[] = "uc1078";
inline constexpr char kDonationsAllowed[] = "uc1079";
inline constexpr char kMoreWithVip[] = "uc1080";

// The shop
inline constexpr char kPointsToSpend[] = "ug935";
inline constexpr char kGoodsTitle[] = "ug936_1";
// The ending belongs to the key: ug936_1 and ug936_2 are two texts, and ug936 by itself is not
// named here. The same holds for ug938_1 and ug938_2.
inline constexpr char kLimitedGoodsTitle[] = "ug936_2";
inline constexpr char kPrice[] = "ug937";
inline constexpr char kDailyLimitReached[] = "ug938_1";
inline constexpr char kNeedsAllianceLevel[] = "ug938_2";
inline constexpr char kPointsShort[] = "ug939";
inline constexpr char kExchange[] = "ug1341";
inline constexpr char kExchanged[] = "ug1347";

// The join pop-up of the home page
inline constexpr char kJoinTitle[] = "uc684";
inline constexpr char kRewardName[] = "uc685";
inline constexpr char kRewardText[] = "uc686";
// Each benefit takes two keys in a row, its name and then its text, such as uc687 and uc688.
inline constexpr char kBenefitAllies[] = "uc687";
inline constexpr char kBenefitAlliesText[] = "uc688";
inline constexpr char kBenefitScience[] = "uc689";
inline constexpr char kBenefitScienceText[] = "uc690";
inline constexpr char kBenefitShop[] = "uc691";
inline constexpr char kBenefitShopText[] = "uc692";
inline constexpr char kClaim[] = "uc693";
// The pop-up's join and create keys, uc682 and uc683, come before its title's uc684 in number.
inline constexpr char kJoin[] = "uc682";
inline constexpr char kCreate[] = "uc683";
inline constexpr char kCentreTooLow[] = "uc706";

}  // namespace morvask::texts::alliance
