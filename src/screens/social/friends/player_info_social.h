#pragma once

#include "engine/widgets/layout.h"
#include "game/social/social_manager.h"
#include "screens/social/friends/contact_actions.h"

namespace morvask {

class ListView;
class SwitchButtonContainer;
class XMLLabel;

/// The friends or the black list: its count against its limit and a row for each player, which opens the player's
/// card or takes the player off the list.
class PlayerInfoSocialPage : public Layout {
public:
    PlayerInfoSocialPage(Size size, contacts::SocialList kind) : Layout{size}, kind_{kind} {}

private:
    void init() override;
    const SocialManager::SocialBox& entries() const;
    /// All rows anew, as after a login.
    void rebuild();
    void addRow(const SocialInfo& entry);
    void added(const SocialInfo& entry);
    /// Takes off the rows of players who have left the list.
    void deleted();
    void refreshCount();

    contacts::SocialList kind_;
    Handle<XMLLabel> count_;
    Handle<XMLLabel> empty_;
    Handle<ListView> list_;
};

/// The commander's social tab: the friends and the black list, each page made when first chosen.
class PlayerInfoSocial : public Layout {
public:
    explicit PlayerInfoSocial(Size size) : Layout{size} {}

private:
    void init() override;
    void show(int tab);

    Handle<SwitchButtonContainer> tabs_;
    Handle<PlayerInfoSocialPage> pages_[2];
};

}  // namespace morvask
