/*
 * Shows the servers as tiles with a tick on the present one. There is no confirm step: a tap moves
 * the tick, reports the server's id and hides the pop-up.
 */
#include "screens/common/pick_lists/server_list_cvs.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/login/server_list_mgr.h"
#include "screens/common/pick_lists/tile_grid.h"
#include "screens/common/texts/login_texts.h"
#include "services/language.h"
#include "ui/popups/abstract_alter.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kServerPanelSize{540, 520};
constexpr double kTitleHeight = 76;
constexpr double kServerBorder = 16;
constexpr Size kServerTileGap{40, 10};
constexpr double kNameMargin = 44;
constexpr double kStateWidth = 90;

}  // namespace

class ServerListCvs::ServerListItem : public ImageView {
public:
    explicit ServerListItem(const ServerData& server) : ImageView{"loadingGeneralButton_normal.png"} {
        // The label reads its text as markup, so the name is escaped to show characters such as <
        // as they are.
        const auto name =
            add<XMLLabel>(XMLDecoder::escape(server.name), CssStyles::default26, Size{}, H::Left, V::Middle);
        REL::relParent(name, kNameMargin, kStateWidth);
        // Every state other than the recommended one is shown as busy.
        const char* stateKey = server.state == SERVER_STATE_RECOM ? "ug_serverstate_recom" : "ug_serverstate_busy";
        const auto state = add<XMLLabel>(Language::get(stateKey), CssStyles::default20, Size{}, H::Center, V::Middle);
        // Indented by all but the last 90 of the width, which is the strip the name leaves free.
        REL::relParent(state, getWidth() - kStateWidth);
        tick_ = add<Sprite>("needEnoughIcon.png");
        REL::toParent(H::Left, V::Bottom, tick_, 4, 4);
        setIsSelected(false);
    }

    void setIsSelected(bool isSelected) { tick_->setVisible(isSelected); }

private:
    Handle<Node> tick_;
};

void ServerListCvs::init() {
    setContentSize(kServerPanelSize);
    REL::relParent(add<Scale9Sprite>("worldPopFrame.png"));
    const auto tag = add<Sprite>("worldPopTopTag.png");
    REL::toParent(H::Center, V::Top, tag);
    REL::relParent(tag->add<XMLLabel>(Language::get(texts::login::kChooseServer), CssStyles::alterTitle, Size{},
                                      H::Center, V::Middle));

    const auto list = add<ScrollView>();
    REL::relParent(list, kServerBorder, kServerBorder, kTitleHeight, kServerBorder);
    for (const ServerData& server : ServerListMgr::get().getServerList()) {
        const auto item = list->add<ServerListItem>(server);
        // The id is copied into the callback, so a later tap does not depend on the list's entry.
        item->onClick(this, [this, item, id = server.id] { pick(item, id); });
        if (server.id == serverId_) curItem_ = item;
    }
    // With an id that is not in the list no tile is ticked, and `curItem_` stays empty until the
    // first pick.
    if (curItem_) curItem_->setIsSelected(true);
    layOutTiles(*list, kServerTileGap);
}

void ServerListCvs::pick(const Handle<ServerListItem>& item, int serverId) {
    // The old tick goes before the new one comes, so a tap on the ticked tile leaves it ticked;
    // its id is reported all the same.
    if (curItem_) curItem_->setIsSelected(false);
    curItem_ = item;
    item->setIsSelected(true);
    onPicked_(serverId);
    AbstractAlter::hideAround(*this);
}

}  // namespace morvask
