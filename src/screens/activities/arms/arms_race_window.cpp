/*
 * Builds the arms race window: a scrolling list of tiers above a button that leads to the hangars'
 * production tab. Window and rows share one ArmsRaceInfo by reference, and a row keeps just its
 * index and looks its tier up again at each refresh. Aircraft finished while the window is open
 * arrive through the AircraftManager's refresh event: takeProduced moves the manager's counters
 * into the tiers, then has the rows redraw. A claim goes out as an activity command, and its reply
 * shows the award and refreshes the row.
 */
#include "screens/activities/arms/arms_race_window.h"

#include <set>

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/aircraft/aircraft_manager.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/activities/activities_texts.h"
#include "screens/activities/secretary_panel.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/hangar_choice.h"
#include "screens/common/held_button.h"
#include "screens/common/home_open_window_manager.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kProduceRoom = 90;
constexpr double kArmsIconLeft = 20;
constexpr double kArmsIconScale = 0.9;
constexpr Size kArmsTitleSize{300, 34};
constexpr Size kArmsNeedSize{300, 60};
constexpr double kArmsTextLeft = 140;
constexpr Size kArmsCountSize{180, 30};
constexpr double kArmsButtonRight = 20;

// A sid that has no table row gives an empty name, so the label texts can still be built.
std::string aircraftName(int sid) {
    const AircraftRow* row = Aircraft_temp.find(sid);
    return row ? Language::get(row->name) : std::string{};
}

}  // namespace

// A row

void ArmsRaceItem::init() {
    setName("armsTier" + std::to_string(index_ + 1));
    const auto back = add<Sprite>("famBack_big.png");
    setContentSize(back->getContentSize());
    REL::toParent(H::Center, V::Middle, back);
    const protocol::ArmsRaceTier* tier = info_.getDataByIndex(index_);
    // Without a tier the row stays a bare background: button_ is still null and nothing is
    // listened to, which is why refreshData tests the button as well.
    if (!tier) return;

    // getSid is the aircraft the tier gives, recruitSid the one that has to be produced for it.
    const AircraftRow* received = Aircraft_temp.find(static_cast<int>(tier->getSid));
    const auto icon = add<Sprite>(received ? std::string{IconManager::iconPath} + received->icon : std::string{});
    icon->setScale(kArmsIconScale);
    REL::toParent(H::Left, V::Middle, icon, kArmsIconLeft);
    const auto title = add<XMLLabel>(
        Language::get(texts::activities::kArmsReceive, aircraftName(static_cast<int>(tier->getSid)), tier->getNum),
        CssStyles::itemTitle24, kArmsTitleSize, H::Left, V::Middle);
    title->setPosition({kArmsTextLeft, getHeight() - 20 - kArmsTitleSize.height});
    const auto need =
        add<XMLLabel>(Language::get(texts::activities::kArmsNeed, tier->needNum, aircraftName(tier->recruitSid)),
                      CssStyles::default20, kArmsNeedSize, H::Left, V::Top);
    need->setPosition({kArmsTextLeft, getHeight() - 60 - kArmsNeedSize.height});

    button_ =
        add<Button>(Language::get(texts::activities::kClaim), "button_yellow_normal.png", "button_yellow_normal.png");
    button_->setTextShadow();
    button_->setName("claim");
    REL::toParent(H::Right, V::Bottom, button_, kArmsButtonRight, 20);
    onClickHeld(*button_, {this, &ArmsRaceItem::claim});
    count_ = add<XMLLabel>("", CssStyles::default20, kArmsCountSize, H::Center, V::Middle);
    count_->setName("armsCount");
    count_->setPosition({button_->getPosition().x - kArmsCountSize.width / 2, 112});
    check_ = add<Sprite>("needEnoughIcon.png");
    check_->setPosition(button_->getPosition());

    listen(info_, ArmsRaceInfo::EVT_IS_GET_REFRESH, &ArmsRaceItem::refreshData);
    refreshData();
}

void ArmsRaceItem::refreshData() {
    const protocol::ArmsRaceTier* tier = info_.getDataByIndex(index_);
    if (!tier || !button_) return;
    count_->setString(Language::get(texts::activities::kArmsCount, tier->recruitNum, tier->needNum));
    // judgeIsGetAward is asked first, so a tier it refuses is Locked whatever isGet says; isGet
    // then parts Claimed from Claimable.
    state_ = !info_.judgeIsGetAward(index_) ? State::Locked : tier->isGet ? State::Claimed : State::Claimable;
    button_->setVisible(state_ != State::Claimed);
    button_->setEnabled(state_ == State::Claimable);
    button_->setIsGray(state_ != State::Claimable);
    check_->setVisible(state_ == State::Claimed);
    // The effect is added once while the tier stays Claimable, however many refreshes come, and
    // its handle is emptied on leaving that state so that a later return can add it anew.
    if (state_ == State::Claimable && !shine_) shine_ = Effects::addEffect(button_, Effects::Kind::ButtonPolishing);
    if (state_ != State::Claimable && shine_) {
        shine_->removeFromParent();
        shine_ = {};
    }
}

void ArmsRaceItem::claim() {
    Command::joinDynamicAct(info_, info_.choose(index_), {this, &ArmsRaceItem::claimed});
}

void ArmsRaceItem::claimed(const protocol::AwardData& award) {
    AwardDataDecoder::showSuccessWindow(award);
    refreshData();
}

// The window

void ArmsRaceWindow::init() {
    setWindowTitle(Language::get(texts::activities::kArmsTitle));
    const Size area = uiContainer()->getContentSize();
    const auto top = activities::addSecretaryPanel(*this);
    const auto line = top->add<XMLLabel>(Language::get(texts::activities::kArmsLine), CssStyles::default20,
                                         Size{400, activities::kTopPanel.height - 40}, H::Left, V::Top);
    line->setPosition({20, 20});

    const auto bottom = add<ImageView>("viewBack.png", Stretch::Nine);
    const double bottomHeight = area.height - activities::kTopPanel.height - 2 * activities::kTopGap;
    bottom->setContentSize({activities::kTopPanel.width, bottomHeight});
    REL::toParent(H::Center, V::Bottom, bottom);
    // Two units stay free at either side and six at the top; the lowest kProduceRoom belongs to
    // the produce button.
    const auto list = bottom->add<ListView>(Size{activities::kTopPanel.width - 4, bottomHeight - kProduceRoom - 6});
    list->setName("armsList");
    list->setBounceEnabled(true);
    list->setPosition({2, kProduceRoom});
    // What was produced before the detail came is in it already.
    takeProduced(true);
    for (int index = 0; index < static_cast<int>(info_.data.size()); ++index)
        rows_.push_back(list->add<ArmsRaceItem>(info_, index));

    const auto produce = bottom->add<Button>(Language::get(texts::activities::kArmsProduce),
                                             "bigButton_yellow_normal.png", "bigButton_general_down.png");
    produce->setName("armsProduce");
    produce->setTextCenter();
    REL::toParent(H::Center, V::Bottom, produce, 0, 10);
    produce->onClick(this, &ArmsRaceWindow::produce);

    // Registered after the discarding call above, so what this adds to the tiers was counted since
    // then.
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH, [this] { takeProduced(false); });
    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &ArmsRaceWindow::closeSelf);
}

// Both modes set the manager's counters for these kinds to zero; discard merely drops the amounts
// instead of adding them.
void ArmsRaceWindow::takeProduced(bool discard) {
    // Several tiers may ask for the same kind, and a counter is emptied once it is read, so the
    // kinds are gathered first and one reading goes to every tier of that kind. With tiers needing
    // 10 and 50 of one sid and a counter of 3, both recruitNum values rise by 3 and the counter
    // ends at 0.
    std::set<int> kinds;
    for (const protocol::ArmsRaceTier& tier : info_.data) kinds.insert(tier.recruitSid);
    for (const int sid : kinds) {
        const int produced = AircraftManager::get().getAddAircraftNumBySid(sid);
        AircraftManager::get().setAddAircraftNumBySid(sid, 0);
        if (discard || produced == 0) continue;
        for (protocol::ArmsRaceTier& tier : info_.data)
            if (tier.recruitSid == sid) tier.recruitNum += produced;
    }
    // On the first call, from init, rows_ is still empty and this does nothing.
    for (const auto& row : rows_)
        if (row) row->refreshData();
}

void ArmsRaceWindow::produce() {
    HomeOpenWindowManager::openBuilding(HangarChoice::hangarToOpen(), {}, routes::AircraftFactory::kProductionTab);
}

void ArmsRaceWindow::closeSelf() {
    if (!info_.getOpenValue()) close();
}

}  // namespace morvask
