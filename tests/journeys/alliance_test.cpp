#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/chat/chat_manager.h"
#include "game/player/user_info.h"
#include "protocol/alliance/alliance_messages.h"
#include "screens/alliance/alliance_routes.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/member/alliance_member_view.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/alliance_founding.h"
#include "support/rest.h"
#include "support/screen_test.h"
#include "support/second_client.h"
#include "support/stage.h"
#include "support/typed_names.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/text/xml_decoder.h"

namespace morvask::test {
namespace {

namespace keys = texts::alliance;

/// Markup, quotes and Chinese in a name show as typed on both sides (twelve counted units at most).
constexpr const char* kName = "\"鹰\"|5%<b>'";
/// What the leader writes: the declaration, which those outside read before they apply, and the members' notice.
constexpr const char* kDeclaration = "<b>\"Wings\"</b> & '翼' recruit | 100% <br/>";
constexpr const char* kNotice = "<span class='red24'>50%</span> | all";
/// What the two members say in their alliance's chat.
constexpr const char* kAllianceLine = "rally at \"12:00\" <now> 北门";
constexpr const char* kAllianceAnswer = "<b>on my way</b> '马上' & 100%";

using Words = std::vector<std::string>;

/// On the other side: taps a part of a row that the first node of its name is ("tapin ROW PART"), and waits until
/// what the tap set off has come to rest, as "tap" does.
std::string tapIn(SecondClientSide& side, const Words& words) {
    Stage& stage = side.stage();
    stage.tap(stage.find(words.at(1))->child(words.at(2)));
    side.waitRealTime(ComeToRest{});
    return {};
}

/// Whether a key takes taps: "yes" or "no".
std::string isEnabled(SecondClientSide& side, const Words& words) {
    return side.stage().find<Button>(words.at(1))->isEnabled() ? "yes" : "no";
}

/// Closes its pop-ups, as a tap outside each would, and waits until they have gone.
std::string unpop(SecondClientSide& side, const Words&) {
    Stage& stage = side.stage();
    for (const auto& popup : stage.all<AbstractAlter>()) popup->hide();
    side.waitRealTime([&stage] { return stage.all<AbstractAlter>().empty(); });
    return {};
}

[[maybe_unused]] const bool kTaught = [] {
    teachSecondClients("tapin", tapIn);
    teachSecondClients("enabled", isEnabled);
    teachSecondClients("unpop", unpop);
    return true;
}();

/// Two players, each with a whole client of their own: one founds an alliance, the other finds it and applies.
class AllianceTwoClients : public ScreenTest {
protected:
    /// The alliance's chat is the social feature's.
    AllianceTwoClients() {
        bindAllianceRoutes(routeTable);
        bindSocialRoutes(routeTable);
    }

    static AllianceManager& manager() { return AllianceManager::get(); }
    static std::string text(const char* key) { return Language::get(key); }
    bool listsMember(std::int64_t id) const { return !findAll("member" + std::to_string(id)).empty(); }
};

TEST_F(AllianceTwoClients, FoundApplyAcceptSeeEachOtherAndLeave) {
    SecondClient other{*this, server, "other"};
    other.renameTo(kOtherTypedName);
    given([](devserver::Player& player) {
        renameCommander(player, kTypedName);
        player.resources().money = 1'000'000;
    });

    // The player founds it, by taps.
    open(routes::AllianceHasNot{routes::AllianceHasNot::kCreateTab});
    runUntil("the window", [&] { return !all<AllianceHasNotWindow>().empty(); });
    waitForRest();
    fillIn("allianceNameInput", kName);
    pressKey(EditKey::Return);
    tap("allianceCreate");
    runUntil("the member window", [&] { return !all<AllianceWindow>().empty(); });
    waitForRest();
    EXPECT_EQ(manager().myAlliance().name, kName);

    // The leader writes a declaration and a notice, markup, quotes and Chinese, by taps in the settings.
    tap("allianceSettingsButton");
    runUntil("the settings", [&] { return !findAll("setSave").empty(); });
    waitForRest();
    for (const auto& [box, words] : {std::pair{"setDeclaration", kDeclaration}, std::pair{"setNotice", kNotice}}) {
        tap(Handle<Node>{find(box)->getParent()});
        type(words);
        pressKey(EditKey::Return);
    }
    tap("setSave");
    runUntil("the saved words",
             [] { return manager().myAlliance().notice == kNotice && manager().myAlliance().dec == kDeclaration; });
    waitForRest();
    tap(text(keys::kMembersTab));
    runUntil("the members", [&] { return listsMember(playerId()); });
    tap(text(keys::kApplicationsTab));
    runUntil("the applications page", [&] { return !findAll("applyRows").empty(); });

    // The other finds it by its name and applies; the leader's open page hears of it.
    other.open("alliances");
    other.fillIn("allianceSearchInput", kName);
    other.tap("allianceSearch");
    other.waitFor(kName);
    other.tap("allianceLook");
    // The details read the declaration and the leader's name as they were typed.
    other.waitFor(kDeclaration);
    EXPECT_EQ(other.textOf("allianceDeclaration"), kDeclaration);
    EXPECT_THAT(other.textOf("allianceLeader"), testing::HasSubstr(kTypedName));
    other.screenshot("journeys/alliance/other_details");
    other.tap("allianceApply");
    const std::string applicant = "applicant" + std::to_string(other.playerId());
    runUntil("the application", [&] { return !findAll(applicant).empty(); });
    EXPECT_THAT(textOf(applicant), testing::HasSubstr(kOtherTypedName));
    screenshot("journeys/alliance/application");

    // Accepted: the other's open window becomes the member window, showing the leader.
    tap(find(applicant)->child("applyAccept"));
    runUntil("the row to go", [&] { return findAll(applicant).empty(); });
    other.waitFor(text(keys::kInformationTab));
    other.waitFor(UserInfo::get().name);
    EXPECT_FALSE(other.shows(text(keys::kFoundTab))) << "the window of a player without an alliance has gone";

    // Both see each other among the members.
    // The page's own tab: the window's tab has the same word.
    tap(all<AllianceMemberView>().at(0)->tabs()->child("tab1"));
    runUntil("the new member", [&] { return listsMember(other.playerId()); });
    EXPECT_THAT(textOf("member" + std::to_string(other.playerId())), testing::HasSubstr(kOtherTypedName));
    EXPECT_THAT(textOf("member" + std::to_string(playerId())), testing::HasSubstr(kTypedName));
    EXPECT_EQ(textOf("memberCount"), Language::get(keys::kMembersOfLimit, 2, manager().myAlliance().memberLimit));
    // The rows of the members page itself: the leader's name shows on the information page as well.
    other.tap(text(keys::kMembersTab));
    const std::string ownRow = "member" + std::to_string(playerId());
    const std::string othersRow = "member" + std::to_string(other.playerId());
    other.waitForNode(ownRow);
    other.waitForNode(othersRow);
    EXPECT_THAT(other.textOf(ownRow), testing::HasSubstr(kTypedName));
    EXPECT_THAT(other.textOf(othersRow), testing::HasSubstr(kOtherTypedName));
    other.screenshot("journeys/alliance/other_members");
    other.tap("closeButton");

    // A line goes each way in the alliance's chat, markup, quotes and Chinese as typed, over the member page.
    open(routes::Chat{});
    waitForRest();
    tap(Language::get(texts::social::kAllianceTab));
    waitForRest();
    other.open("chat 1");
    other.tap(Language::get(texts::social::kAllianceTab));
    fillIn("chatField", kAllianceLine);
    pressKey(EditKey::Return);
    tap("chatSend");
    const auto& lines = ChatManager::get().chatGroupInfosQueue.infos;
    runUntil("our alliance line", [&] { return !lines.empty(); });
    EXPECT_EQ(lines.back()->content, XMLDecoder::escape(kAllianceLine));
    other.waitFor(kAllianceLine);
    other.fillIn("chatField", kAllianceAnswer);
    other.tap("chatSend");
    runUntil("the alliance answer", [&] { return lines.size() == 2; });
    EXPECT_EQ(lines.back()->content, XMLDecoder::escape(kAllianceAnswer));
    runUntil("the alliance answer's row", [&] { return static_cast<bool>(shows(kAllianceAnswer)); });
    EXPECT_TRUE(other.shows(kTypedName)) << "the sender's name on the other side";
    other.closeWindows();
    WindowManager::getCurrentWindow()->close();
    waitForRest();
    ASSERT_EQ(WindowManager::getCurrentWindow()->getClassName(), "AllianceWindow");

    // The notice reads as typed for the member.
    other.open("alliance");
    other.waitFor(kNotice);
    tap(text(keys::kMembersTab));
    runUntil("the member page again", [&] { return listsMember(other.playerId()); });
    waitForRest();

    // The other leaves; the leader's open member page follows.
    other.tap(text(keys::kOtherTab));
    other.tap(text(keys::kLeaveTab));
    other.fillIn("confirmWord", "ok");
    other.tap("confirmTyped");
    runUntil("the member to go", [&] { return !listsMember(other.playerId()); });
    EXPECT_EQ(textOf("memberCount"), Language::get(keys::kMembersOfLimit, 1, manager().myAlliance().memberLimit));
    EXPECT_FALSE(other.shows(text(keys::kMembersTab))) << "the leaver's alliance window closed";
}

TEST_F(AllianceTwoClients, ALeaderAndAMemberMeetWhatTheirPostsAllowHandOverAndDismiss) {
    SecondClient other{*this, server, "other"};
    other.renameTo(kOtherTypedName);
    given([](devserver::Player& player) { renameCommander(player, kTypedName); });
    foundTogether(server, playerId(), other.playerId(), AlliancePost::LEADER, AlliancePost::MEMBER, "Wings");
    login();
    other.login();
    const std::string leaderRow = "member" + std::to_string(playerId());
    const std::string memberRow = "member" + std::to_string(other.playerId());
    const auto offers = [&other](std::initializer_list<const char*> keys, const char* answer) {
        for (const char* key : keys) EXPECT_EQ(other.ask(std::string{"enabled\t"} + key), answer) << key;
    };

    // The member's own row offers leaving alone; the leader's offers mail and chat.
    other.open("alliance");
    other.tap(text(keys::kMembersTab));
    other.waitForNode(memberRow);
    EXPECT_FALSE(other.shows(text(keys::kApplicationsTab))) << "a plain member handles no applications";
    other.ask("tapin\t" + memberRow + "\tmemberInfo");
    other.waitForNode("memberOptCvs");
    EXPECT_EQ(other.textOf("optQuit"), text(keys::kLeave));
    offers({"optLeader", "optViceLeader", "optMember", "optMail", "optChat"}, "no");
    offers({"optQuit"}, "yes");
    other.ask("unpop");
    other.ask("tapin\t" + leaderRow + "\tmemberInfo");
    other.waitForNode("memberOptCvs");
    other.screenshot("journeys/alliance/member_on_leader");
    offers({"optLeader", "optViceLeader", "optMember", "optQuit"}, "no");
    offers({"optMail", "optChat"}, "yes");
    other.tap("optChat");
    other.waitForNode("chatTarget");
    EXPECT_EQ(other.textOf("chatTarget"), kTypedName) << "a private line to the leader";
    other.closeWindows();

    // Below commander level 12 the member's donation is refused before anything is sent, and with no contribution
    // the shop's goods are too.
    other.open("alliance");
    other.tap("allianceScienceButton");
    other.waitForNode("science2");
    other.ask("tapin\tscience2\tscienceToggle");
    other.ask("tapin\tneed1\tneedDonate");
    other.waitFor(text(keys::kDonationLevel));
    other.closeWindows();
    other.open("alliance");
    other.tap("allianceShopButton");
    other.waitForNode("goodsExchange");
    other.tap("goodsExchange");
    other.waitFor(text(keys::kPointsShort));
    EXPECT_EQ(server.count<protocol::ScienceDonate>() + server.count<protocol::ExchangeAllianceGoods>(), 0);
    other.closeWindows();

    // The leader makes the member a deputy: the member's open members tab offers the applications at once.
    other.open("alliance");
    other.tap(text(keys::kMembersTab));
    other.waitForNode(memberRow);
    run(GetMyAllianceInfoCommand{});
    open(routes::Alliance{});
    waitForRest();
    tap(text(keys::kMembersTab));
    runUntil("the member's row", [&] { return !findAll(memberRow).empty(); });
    waitForRest();
    tap(find(memberRow)->child("memberInfo"));
    waitForRest();
    tap("optViceLeader");
    waitForRest();
    other.waitFor(text(keys::kApplicationsTab));

    // Then hands the alliance over: each side's other tab changes its word as the post's notice comes.
    tap(find(memberRow)->child("memberInfo"));
    waitForRest();
    tap("optLeader");
    runUntil("the handover's notice", [] { return !manager().myAlliance().hasPost(AlliancePost::LEADER); });
    waitForRest();
    tap(text(keys::kOtherTab));
    waitForRest();
    EXPECT_TRUE(shows(text(keys::kLeaveTab)));
    EXPECT_FALSE(shows(text(keys::kDismissTab)));
    other.tap(text(keys::kOtherTab));
    other.waitFor(text(keys::kDismissTab));

    // The new leader dismisses it by the typed word: both windows close and neither player has an alliance.
    other.tap(text(keys::kDismissTab));
    other.waitForNode("confirmWord");
    other.fillIn("confirmWord", "dismiss");
    other.tap("confirmTyped");
    runUntil("the end of the alliance", [] { return !manager().hasAlliance(); });
    runUntil("the window to close", [&] { return all<AllianceWindow>().empty(); });
    // The dismisser's alliance window closes.
    other.waitUntilGone(text(keys::kOtherTab));
}

}  // namespace
}  // namespace morvask::test
