#pragma once

#include <set>
#include <vector>

#include "engine/widgets/layout.h"
#include "game/mail/mail_manager.h"
#include "screens/common/abstract_window.h"
#include "ui/lists/recycle_list.h"

namespace morvask {

class SwitchButtonContainer;
class XMLLabel;

/// What a mail row shows: a mail of a box, or with no id the row that loads older ones.
struct MailRowData {
    MailBoxIndex box = MailBoxIndex::Common;
    std::int64_t id = 0;
    bool ticked = false;
    /// Given the mail's id, or 0 for the row that loads more.
    Callback<std::int64_t> open;
    Callback<std::int64_t> tick;
};

/// One mail of a box, or the row that loads more. It shows what its list gives it: the list keeps the ticks.
class MailItem : public Layout {
public:
    static constexpr Size kSize{616, 110};

    MailItem() : Layout{kSize} {}

    void setData(const MailRowData& data);
    std::int64_t id() const { return data_.id; }

private:
    void init() override;
    void fill(const MailInfo& info);

    MailRowData data_;
    Handle<ImageView> back_;
    Handle<Node> tickBox_;
    Handle<Node> tickMark_;
    Handle<XMLLabel> title_;
    Handle<XMLLabel> description_;
    Handle<XMLLabel> time_;
    Handle<Node> gift_;
    Handle<XMLLabel> loadMore_;
};

using MailRows = RecycleList<MailItem, MailRowData>;

/// The mails of one box, newest first, with a row to load older ones while the server holds more. It shows the box's
/// headers in id order, so a pushed mail, a page or a login's list can each arrive at any time.
class MailView : public Layout {
public:
    MailView(Size size, MailBoxIndex box) : Layout{size}, tag_{box} {}

    /// Of a received or sent box: the ticked mails.
    std::vector<std::int64_t> getChooseIds() const;
    /// Of the reports: the ticked scout reports, then the ticked battle reports.
    std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> getChooseReportIds() const;
    Handle<MailRows> list() const { return list_; }

private:
    void init() override;
    /// Brings the rows in line with the box.
    void refresh();
    void loadMore();
    void scrolled();
    void openMail(std::int64_t id);
    /// False when there is nothing to open: the mail has gone, or its report did not come with it.
    bool ReadMailLogic(std::int64_t id);
    void tick(std::int64_t id);

    MailBoxIndex tag_;
    Handle<MailRows> list_;
    std::set<std::int64_t> ticked_;
    bool isPaging_ = false;
};

/// The mailbox: received mail, reports and sent mail, each with its counts.
class MailWindow : public AbstractWindow {
public:
    MailWindow() : AbstractWindow{"MailWindow", "windowBack2.jpg"} {}

private:
    void init() override;
    void showBox(int box);
    void refreshData();
    void DeleteMailLogic();
    void SendMailLogic();

    MailBoxIndex tag_ = MailBoxIndex::Common;
    Handle<SwitchButtonContainer> tabs_;
    Handle<MailView> views_[3];
    Handle<XMLLabel> unread_;
    Handle<XMLLabel> total_;
};

/// A received or a sent mail, with its attachment.
class ReadMailWindow : public AbstractWindow {
public:
    /// On the game's window background: its boxes and the attachment's panel leave gaps that would show black.
    ReadMailWindow(MailBoxIndex box, protocol::CommonAndSendMailInfo header)
        : AbstractWindow{"ReadMailWindow", 1}, tag_{box}, mailItem_{std::move(header)} {}

private:
    void init() override;
    /// None while the store holds no body.
    const protocol::SendAndCommonMailContent* body() const;
    double addAward(double bottom);
    void refresh();
    void reply();
    void remove();
    void claim();

    MailBoxIndex tag_;
    protocol::CommonAndSendMailInfo mailItem_;
    Handle<Widget> claim_;
};

}  // namespace morvask
