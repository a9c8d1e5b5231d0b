#pragma once

#include "engine/widgets/list_view.h"
#include "game/announce/announce_manager.h"
#include "screens/common/abstract_window.h"

namespace morvask {

/// The server's notices, newest first, one row after another. The hub makes it once a list has arrived.
class NoticeView : public Layout {
public:
    using Layout::Layout;

    Handle<ListView> list() const { return list_; }

private:
    void init() override;

    Handle<ListView> list_;
};

/// One notice's title and date. A tap opens the reader, fetching the text the first time.
class NoticeItem : public Layout {
public:
    static constexpr Size kSize{626, 125};

    explicit NoticeItem(AnnounceInfo header) : Layout{kSize}, header_{std::move(header)} {}

private:
    void init() override;
    void openReader();

    AnnounceInfo header_;
};

/// Reads one notice.
class NoticeContentWindow : public AbstractWindow {
public:
    explicit NoticeContentWindow(AnnounceInfo header)
        : AbstractWindow{"NoticeContentWindow", 2}, header_{std::move(header)} {}

private:
    void init() override;

    AnnounceInfo header_;
};

}  // namespace morvask
