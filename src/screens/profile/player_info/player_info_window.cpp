#include "screens/profile/player_info/player_info_window.h"

#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "screens/common/player_info_pages.h"
#include "screens/profile/player_info/player_info_introduce.h"
#include "screens/profile/player_info/player_info_skill.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"

namespace morvask {

void PlayerInfoWindow::init() {
    using routes::PlayerInfo;
    // Until the friends' feature gives its page, the tab shows an empty one.
    const auto socialPage = [](Size size) {
        NodePtr page = player_info_pages::hasSocialPage() ? player_info_pages::makeSocialPage(size) : nullptr;
        return page ? page : make<Layout>(size);
    };
    // The start tab's page is made here, before the window reports that it is open: the guide looks for the profile's
    // level-up button then. Any other tab asked for shows the social page, with no tab pressed.
    initTabs({{Language::get(texts::profile::kProfileTab), pageOf<PlayerInfoIntroduce>()},
              {Language::get(texts::profile::kSkillsTab), pageOf<PlayerInfoSkill>()},
              {Language::get(texts::profile::kSocialTab), socialPage}},
             menuTag_, PlayerInfo::kSocialTab);
    setWindowTitle(Language::get(texts::profile::kCommander));

    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kSkillChip),
           &PlayerInfoWindow::updateSkillUpgradeTag);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &PlayerInfoWindow::updateSkillUpgradeTag);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::skillLvl, &PlayerInfoWindow::updateSkillUpgradeTag);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::skillReset, &PlayerInfoWindow::updateSkillUpgradeTag);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &PlayerInfoWindow::updateSkillUpgradeTag);
    updateSkillUpgradeTag();
}

void PlayerInfoWindow::updateSkillUpgradeTag() {
    switchButtonContainer()->updateButtonTag(routes::PlayerInfo::kSkillsTab,
                                             PlayerInstance::get().judgeIsSkillUpgrade());
}

}  // namespace morvask
