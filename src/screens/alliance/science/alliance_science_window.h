#pragma once

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "rules/alliance/alliance_tables.h"
#include "rules/resources/resource.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/common/abstract_window.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/lists/mui_list_tree.h"

namespace morvask {

/// The alliance's sciences, one row each, under the leader's donation call and what the player gave today. The
/// opener has fetched the sciences' points and today's donations.
class AllianceScienceWindow : public AbstractWindow {
public:
    AllianceScienceWindow() : AbstractWindow{"AllianceScienceWindow", 1} {}

    Handle<MUIListTree> list() const { return list_; }

private:
    void init() override;
    void drawNotice();
    void drawToday();
    void editNotice();
    void reset();

    Handle<XMLLabel> notice_;
    Handle<XMLLabel> today_;
    Handle<MUIListTree> list_;
};

/// What the science screens count as the alliance's level: science 1's, which never reads below 1.
int scienceAllianceLevel();

/// One science: its level and progress, or a cover while the alliance's level is too low. A tap opens its details
/// and the donations to it.
class AllianceScienceItem : public Layout {
public:
    static constexpr Size kSize{600, 100};

    AllianceScienceItem(Handle<RootNode> node, const AllianceScienceRow& dataTemplate)
        : Layout{kSize}, node_{std::move(node)}, dataTemplate_{dataTemplate} {}

    void updateView();
    void techInfoChangeHandler(int sid);
    bool isLocked() const;

private:
    void init() override;
    void createLockIcon();
    void toggle();

    Handle<RootNode> node_;
    const AllianceScienceRow& dataTemplate_;
    Handle<XMLLabel> title_;
    Handle<Sprite> barBack_;
    Handle<ProgressTimer> bar_;
    Handle<XMLLabel> progress_;
    Handle<Button> toggle_;
    Handle<alliance::LockCover> lock_;
};

/// The opened science: what it does, and a donation row for each resource.
class AllianceScienceExpand : public Layout {
public:
    explicit AllianceScienceExpand(const AllianceScienceRow& dataTemplate);

private:
    void init() override;

    const AllianceScienceRow& dataTemplate_;
};

/// What the next donation of one resource to a science costs and gives, with the button that opens the donation.
class NeedItem : public Layout {
public:
    static constexpr Size kSize{560, 60};

    NeedItem(const ResourceRow& resDt, const AllianceScienceRow& scienceDataTemplate,
             std::array<Handle<Node>, 6> captionUIList)
        : Layout{kSize}, resDt_{&resDt}, scienceDataTemplate_{&scienceDataTemplate}, captions_{captionUIList} {}

    void updateLayout();
    void setData(const ResourceRow& resDt, const AllianceScienceRow& scienceDataTemplate);
    const ResourceRow& getData() const { return *resDt_; }
    void updateView();
    int getDonateCount() const;
    bool isEnoughOfMainLv() const;
    bool isFullLv() const;
    void updateDonateButton();
    Handle<Button> donateButton() const { return donate_; }

private:
    void init() override;
    void tapped();

    const ResourceRow* resDt_;
    const AllianceScienceRow* scienceDataTemplate_;
    std::array<Handle<Node>, 6> captions_;
    Handle<Sprite> icon_;
    Handle<XMLLabel> cost_;
    Handle<Sprite> enough_;
    Handle<XMLLabel> owned_;
    Handle<XMLLabel> points_;
    Handle<XMLLabel> contribution_;
    Handle<Button> donate_;
};

/// The donation of one resource to one science, paid in the resource or in diamonds.
class DonateCvs : public Layout {
public:
    static constexpr Size kSize{540, 520};

    DonateCvs(const ResourceRow& data, const AllianceScienceRow& scienceItem)
        : Layout{kSize}, data_{data}, scienceItem_{scienceItem} {}

    void updateView();
    int getDonateCount() const;
    void donate(bool isDiamond);

private:
    struct Block {
        Handle<XMLLabel> cost;
        Handle<XMLLabel> owned;
        Handle<XMLLabel> points;
        Handle<XMLLabel> contribution;
        Handle<XMLLabel> prestige;
        Handle<XMLLabel> chips;
        Handle<Button> donate;
    };

    void init() override;
    Block addBlock(double left, const std::string& icon, bool isDiamond);
    const AllianceDonateRow& step() const;

    const ResourceRow& data_;
    const AllianceScienceRow& scienceItem_;
    Handle<XMLLabel> head_;
    Block resource_;
    Block diamond_;
};

/// Shows why today's donations are over, with the way to the VIP levels.
void showDonationsUsed();

/// The leader's editor of the donation call.
class DonateNotiSetCvs : public Layout {
public:
    static constexpr Size kSize{540, 330};

    DonateNotiSetCvs() : Layout{kSize} {}

    std::string text() const { return notice_->getString(); }

private:
    void init() override;
    void edit();
    void endEditing();
    void save();

    Handle<Label> notice_;
    Handle<InputBox> field_;
};

}  // namespace morvask
