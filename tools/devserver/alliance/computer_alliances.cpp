/*
 * Fills a world with alliances led by computer players and lets them deal with human ones.
 * Creation reads a table of alliances and builds each through the ordinary Alliance operations, so
 * computer members have the same records as human ones. Later calls answer a human's applications,
 * invite a newcomer and send applicants to a newly founded alliance. Whether an alliance counts as
 * a computer one is judged by its present leader, not by its name or origin.
 */
#include "devserver/alliance/computer_alliances.h"

#include "devserver/announce/notices.h"
#include "devserver/login/account.h"
#include "rules/alliance/alliance_tables.h"

namespace morvask::devserver {
namespace {

constexpr Seconds kAnswerDelay = 10;
constexpr int kApplicantsOfNewAlliance = 3;
constexpr int kInvitationsOfNewcomer = 2;

/// From the strongest to the weakest.
struct AllianceRow {
    std::string name;
    int level;
    // Counts the leader as well.
    int members;
    int applicants;
    Translations dec;
    Translations notice;

    static AllianceRow fromJson(const Json& json) {
        return {json.get<std::string>("name"),
                json.get<int>("level"),
                json.get<int>("members"),
                json.get<int>("applicants"),
                Translations::fromJson(json.at("dec")),
                Translations::fromJson(json.at("notice"))};
    }
};

const Table<AllianceRow> kAlliances{"server/ComputerAlliance"};

/// Each open science trails the alliance's level.
void developTo(const Alliance& alliance, int level) {
    for (const AllianceScienceRow& row : AllianceScience_temp) {
        // An alliance of level 9 brings a science that opens at level 3 to (9 - 3) / 2 = 3. One
        // that is not open yet gives zero or less, so no points are added.
        const int reached = row.id == allianceScience::kLevel ? level : (level - row.unlockLevel) / 2;
        int points = 0;
        for (int left = 0; left < reached; ++left) points += row.pointsToLeave(left).value_or(0);
        if (points > 0) alliance.addSciencePoints(row.id, points);
    }
}

void contribute(Context member) {
    // of() sets the career to today, without which the next reading through it would take the week
    // as past and clear the figure written below.
    AllianceCareer& career = AllianceCareer::of(member);
    const int level = Player{member}.level();
    career.weekContribution = member.random().randomBetweenInt(0, level);
    // A level 7 player who drew 4 for the week has 4 + 49 = 53 in total. The spendable
    // contribution is left alone.
    career.totalContribution = career.weekContribution + level * level;
}

}  // namespace

void createComputerAlliances(Context world) {
    // Ids rise as strength falls. Every other player stays without an alliance.
    std::vector<Id> players = world.store().keys<PlayerState>();
    std::size_t next = 0;
    for (const AllianceRow& row : kAlliances) {
        // Each alliance takes a stretch of twice its size: with 3 members from place 0, places 0,
        // 2 and 4 belong to it and 1, 3 and 5 stay free.
        const std::size_t end = next + 2 * static_cast<std::size_t>(row.members);
        // The ranking runs to several pages, so the small alliances at its end bring players of their own.
        while (players.size() < end) players.push_back(world.createPlayer().playerId());
        const Alliance alliance = Alliance::found(world.as(players[next]), row.name);
        // The texts start in English; writeComputerAlliancesIn replaces them with another
        // language.
        alliance.state().dec = row.dec.en;
        alliance.state().notice = row.notice.en;
        // Must come before the members are admitted, because the level sets how many fit: 25
        // members need level 6.
        developTo(alliance, row.level);
        for (std::size_t place = next + 2; place < end; place += 2) alliance.admit(players[place]);
        for (const Id member : alliance.state().members) contribute(world.as(member));
        // Place 0 is the leader, so place 1 is the first one admitted. An alliance of one has no
        // deputy.
        if (alliance.state().members.size() > 1)
            alliance.setPost(alliance.state().members.at(1), AlliancePost::VICE_CHAIRMAN);
        // Applicants come from the odd places that the members skipped, so they have no alliance
        // of their own.
        for (int i = 0; i < row.applicants; ++i) alliance.addApplicant(players.at(next + 1 + 2 * i));
        next = end;
    }
}

void writeComputerAlliancesIn(Context world, int languageId) {
    for (const AllianceRow& row : kAlliances) {
        const std::optional<Alliance> alliance = Alliance::named(world, row.name);
        // An alliance may be gone, or a human may lead one of that name; a human leader's texts
        // are not overwritten.
        if (!alliance || isHuman(world.as(alliance->leader()))) continue;
        alliance->state().dec = row.dec.in(languageId);
        alliance->state().notice = row.notice.in(languageId);
    }
}

void answerApplications(Context player) {
    const AllianceCareer* career = player.store().find<AllianceCareer>(player.playerId());
    if (!career || career->applications.empty() || !isHuman(player)) return;
    for (const auto& [id, time] : career->applications) {
        const Alliance alliance = Alliance::withId(player, id);
        // An application made at second 100 is answered from second 110 on. Those to human-led
        // alliances stay open for their leaders to decide.
        if (player.now() < time + kAnswerDelay || isHuman(player.as(alliance.leader()))) continue;
        // Returning at once is essential: admit empties the very map this loop walks. A full
        // alliance is passed over and the next application is tried.
        if (std::ssize(alliance.state().members) < alliance.memberLimit()) return alliance.admit(player.playerId());
    }
}

void inviteNewcomer(Context player) {
    if (hasAlliance(player)) return;
    auto& invitations = player.state<AllianceCareer>().invitations;
    // The smallest alliances, at the end of the ranking, look hardest for pilots.
    const std::vector<protocol::AllianceRankRow> ranking = Alliance::ranking(player);
    for (auto row = ranking.rbegin(); row != ranking.rend(); ++row) {
        // Invitations already held count towards the limit of two.
        if (std::ssize(invitations) >= kInvitationsOfNewcomer) return;
        const Alliance alliance = Alliance::withId(player, row->id);
        const Context leader = player.as(alliance.leader());
        // An alliance without a free place is skipped, since its invitation could not be taken up
        // at this time.
        if (isHuman(leader) || std::ssize(alliance.state().members) >= alliance.memberLimit()) continue;
        invitations[alliance.id()] = {alliance.id(), player.now(), alliance.level(), alliance.state().name,
                                      Player{leader}.profile().name};
    }
}

void attractApplicants(Context context, const Alliance& alliance) {
    const std::vector<Id> players = context.store().keys<PlayerState>();
    // Starts from the players at the end of the store's order.
    for (auto id = players.rbegin(); id != players.rend(); ++id) {
        if (std::ssize(alliance.state().applicants) >= kApplicantsOfNewAlliance) return;
        const Context player = context.as(*id);
        // Passing over players with an open application keeps one computer player from being
        // spread over several new alliances.
        if (!isHuman(player) && !hasAlliance(player) && player.state<AllianceCareer>().applications.empty()) {
            alliance.addApplicant(*id);
        }
    }
}

}  // namespace morvask::devserver
