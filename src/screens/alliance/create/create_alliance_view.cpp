/*
 * Builds the founding form from the top down and turns its input into a request to found an
 * alliance. updateNeed both redraws the cost text and reports whether the cost is met, so a
 * resource change uses it for display and create uses it as a check. create tests the resources,
 * an empty name, the name's length and forbidden words in that order, and reports the first that
 * fails. After a success it asks the enclosing window to become the member window.
 */
#include "screens/alliance/create/create_alliance_view.h"

#include <array>

#include "base/string_utils.h"
#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "rules/resources/resource.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/common/held_button.h"
#include "services/language.h"
#include "services/words_filters.h"
#include "ui/popups/mui_pop.h"

namespace morvask {
namespace {

constexpr double kNameTop = 80;
constexpr Size kCaptionSize{560, 40};
constexpr Size kNeedSize{560, 90};
constexpr double kGap = 16;
constexpr std::array kNeeds{GameCfg::ALLIANCE_CREATE_NEED};

}  // namespace

void CreateAllianceView::init() {
    const Size size = getContentSize();
    uiNameInput_ = add<InputBox>(InputBox::kDefaultSize);
    uiNameInput_->setName("allianceNameInput");
    uiNameInput_->setMaxLength(GameCfg::ALLIANCE_NAME_LIMIT.max);
    REL::toParent(H::Center, V::Top, uiNameInput_, 0, kNameTop);
    // Heights count upward, so each lower element subtracts the gap and its own height. With the
    // input box's lower edge at 500, the caption's is 500 - 16 - 40 = 444 and the need text's 444
    // - 16 - 90 = 338. The box must be placed before it is measured here.
    const double captionY = uiNameInput_->getBoundingBox().y - kGap - kCaptionSize.height;
    alliance::addText(*this, Language::get(texts::alliance::kNameCaption), kCaptionSize,
                      {(size.width - kCaptionSize.width) / 2, captionY}, H::Center, CssStyles::default20);
    uiNeedTip_ = alliance::addText(*this, "", kNeedSize,
                                   {(size.width - kNeedSize.width) / 2, captionY - kGap - kNeedSize.height});
    uiNeedTip_->setName("allianceNeed");
    uiCreateButton_ = add<Button>(Language::get(texts::alliance::kFoundAlliance), ButtonType::LongBlue);
    uiCreateButton_->setName("allianceCreate");
    uiCreateButton_->setPosition(
        {size.width / 2, uiNeedTip_->getPosition().y - kGap - uiCreateButton_->getHeight() / 2});
    onClickHeld(*uiCreateButton_, {this, &CreateAllianceView::create});
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, [this] { updateNeed(); });
    updateNeed();
}

bool CreateAllianceView::updateNeed() {
    bool isMet = true;
    std::string needed;
    std::string held;
    // The loop goes on after a shortfall, because the text has to list all needs. Holding exactly
    // the needed amount counts as met.
    for (const GameCfg::AllianceCreateNeed& need : kNeeds) {
        const auto resource = static_cast<ResourceId>(need.resourceId);
        const double amount = PlayerInstance::get().getResource(resource);
        if (amount < need.amount) isMet = false;
        const ResourceRow* row = Resource_temp.find(resource);
        const std::string name = row ? Language::get(row->name) : std::string{};
        // Chosen before the text grows, so the first need takes one key and later ones the other,
        // and both lists read alike.
        const char* key = needed.empty() ? texts::alliance::kFirstNeed : texts::alliance::kFurtherNeed;
        needed += Language::get(key, UnitConversion::unitTrans(need.amount), name);
        held += Language::get(key, UnitConversion::unitTrans(amount), name);
    }
    uiNeedTip_->setString(Language::get(texts::alliance::kFoundingNeed, needed, held));
    return isMet;
}

void CreateAllianceView::create() {
    const std::string name = uiNameInput_->getText();
    // Checked again at the press, so that the answer rests on the amounts held now.
    if (!updateNeed()) return MUIPop::message(Language::get(texts::alliance::kFoundingShort));
    if (trim(name).empty()) return MUIPop::message(Language::get(texts::alliance::kEnterAName));
    const int length = StringUtils::getCount(name);
    // Both limits are themselves allowed lengths.
    if (length < GameCfg::ALLIANCE_NAME_LIMIT.min || length > GameCfg::ALLIANCE_NAME_LIMIT.max) {
        return MUIPop::message(Language::get(texts::alliance::kNameLength, GameCfg::ALLIANCE_NAME_LIMIT.min,
                                             GameCfg::ALLIANCE_NAME_LIMIT.max));
    }
    if (WordsFilters::get().contains(name)) return MUIPop::message(Language::get(texts::alliance::kForbiddenWord));

    exec(CreateAllianceCommand{{.name = name}},
         {this, [this](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              alliance::showSuccess(Language::get(texts::alliance::kFounded));
              // Without such a window above this view the search gives null, and the toast is all
              // that follows.
              if (auto* window = alliance::enclosing<AllianceHasNotWindow>(*this)) window->becomeMember();
          }});
}

}  // namespace morvask
