/*
 * Asks how the player's alliance stands to another one and sends the commands that bring this
 * about. Taps in the chooser only move the tick and change its state; choose hands the chooser to
 * a pop-up whose confirmation reads that state and passes it to setRelation. The present relation
 * is not stored but worked out from the alliance's two lists whenever it is needed.
 */
#include "screens/common/popups/alliance_pop_social.h"

#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "screens/common/popups/alliance_pops.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {

namespace {

using enum AlliancePopSocial::Relation;

constexpr Size kSocialSize{popup::kWidth, 220};
constexpr Rect kFirstOption{26, 14, 164, 196};
constexpr double kBadgeY = 164;
constexpr double kBadgeSide = 72;
constexpr double kCaptionBottom = 80;
constexpr double kCaptionHeight = 40;
constexpr double kBoxY = 48;

AlliancePopSocial::Relation relationTo(AllianceId allianceId) {
    const AllianceSocial& relations = AllianceManager::get().allianceSocial;
    // The enemy list is asked first, so an alliance on both lists counts as hostile, and one on
    // neither is neutral.
    if (relations.judgeIsAtEnemyList(allianceId)) return Hostile;
    return relations.judgeIsAtFrendList(allianceId) ? Friendly : Neutral;
}

void setRelation(AllianceId allianceId, AlliancePopSocial::Relation wanted) {
    const AllianceSocial& relations = AllianceManager::get().allianceSocial;
    // The lists are read again at the confirmation, so the answer is compared with the relation of
    // that moment and not with the one the chooser opened on.
    if (wanted == relationTo(allianceId)) return;
    switch (wanted) {
        case Hostile:
            // A full list ends the call with a message before a request goes out.
            if (relations.judgeEnemyReachMax()) return MUIPop::EnemyHasReachMax();
            exec(AddEnemyAllianceCommand{{allianceId}});
            break;
        case Friendly:
            if (relations.judgeFriendReachMax()) return MUIPop::FriendHasReachMax();
            exec(AddFriendAllianceCommand{{allianceId}});
            break;
        case Neutral:
            // Two separate tests: an alliance found on both lists is taken off both.
            if (relations.judgeIsAtEnemyList(allianceId)) exec(DeleteEnemyAllianceCommand{{allianceId}});
            if (relations.judgeIsAtFrendList(allianceId)) exec(DeleteFriendAllianceCommand{{allianceId}});
            break;
    }
}

}  // namespace

void AlliancePopSocial::choose(AllianceId allianceId) {
    const auto chooser = make<AlliancePopSocial>(allianceId);
    // Unowned: it runs after the pop-up has gone, and holds the chooser itself.
    MUIPop::AllianceSocialPopInfo(chooser, Callback<>::unowned([=] { setRelation(allianceId, chooser->state()); }));
}

AlliancePopSocial::AlliancePopSocial(AllianceId allianceId) : Layout{kSocialSize} {
    addOption(Hostile, "allianceLabel_hostile.png", "uc463");
    addOption(Neutral, "allicanceCenter.png", "uc466");
    addOption(Friendly, "allianceLabel_friendly.png", "uc462");
    // This must follow the options, as select can only show or hide ticks that are already in the
    // map.
    select(relationTo(allianceId));
}

void AlliancePopSocial::addOption(Relation relation, const std::string& badge, std::string_view textKey) {
    Rect area = kFirstOption;
    // The number of ticks so far is the column of this option: the three land at x 26, 190 and
    // 354, in the order of the calls. The tick must be stored after this line, or the option would
    // move one column on.
    area.x += area.width * static_cast<double>(ticks_.size());
    popup::addIcon(*this, badge, {area.centre().x, kBadgeY}, kBadgeSide);
    popup::addText(*this, Language::get(textKey), {area.x, kCaptionBottom, area.width, kCaptionHeight}, H::Center);
    ticks_[relation] = popup::addCheckBox(*this, {area.centre().x, kBoxY});
    popup::addTapArea(*this, "relationOption", area,
                      {this, [this, relation] {
                           select(relation);
                           logChoice("CheckBox", fmt::format("relationOption{}", static_cast<int>(relation)), true);
                       }});
}

void AlliancePopSocial::select(Relation relation) {
    state_ = relation;
    // Going through all ticks keeps just one visible, and a tap on the chosen option leaves it
    // chosen.
    for (const auto& [option, tick] : ticks_) tick->setVisible(option == relation);
}

}  // namespace morvask
