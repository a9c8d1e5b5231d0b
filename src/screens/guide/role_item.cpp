/*
 * Builds a tile from a back, which sets its size, and the photo of the role that the constructor
 * settled on. Both sprites come into being in init(), so a colour can be set only after it.
 */
#include "screens/guide/role_item.h"

#include <algorithm>

#include "engine/render/sprite_frame.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr char kRoleBack[] = "roleBack.png";
constexpr double kPhotoBottom = 18;

// Id 2 finds the second entry; an id such as 7 finds none and takes ROLES[0], so getId() then says
// 1 and not 7.
RoleItem::Role roleOf(int roleId) {
    const auto found = std::ranges::find(RoleItem::ROLES, roleId, &RoleItem::Role::id);
    return found == std::end(RoleItem::ROLES) ? RoleItem::ROLES[0] : *found;
}

}  // namespace

RoleItem::RoleItem(int roleId) : role_{roleOf(roleId)} {
    setName("roleItem" + std::to_string(role_.id));
}

void RoleItem::init() {
    uiBack_ = add<Sprite>(kRoleBack);
    setContentSize(uiBack_->getContentSize());
    uiBack_->setPosition(getContentSize().centre());
    uiPhoto_ = add<Sprite>(role_.photo);
    uiPhoto_->setAnchorPoint({0.5, 0});
    uiPhoto_->setPosition({getWidth() / 2, kPhotoBottom});
}

void RoleItem::setColor(Color color) {
    Layout::setColor(color);
    uiBack_->setColor(color);
    uiPhoto_->setColor(color);
}

void RoleItem::cleanUp() {
    ResLoader::get().unloadRes(role_.photo);
}

}  // namespace morvask
