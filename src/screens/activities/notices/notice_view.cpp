/*
 * Builds the notice list, its rows and the window that reads one notice. The list fills itself
 * from the headers AnnounceManager holds, and a row keeps a copy of its own header. A tap on a row
 * looks for the body text by the notice's id, requests it if it is missing, and then opens the
 * reader. The reader gets the header alone and looks the body up again by the same id, so
 * AnnounceManager is the shared store between the two.
 */
#include "screens/activities/notices/notice_view.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr Size kNoticeLine{440, 36};
constexpr double kTextLeft = 130;
constexpr double kTitleBottom = 66;
constexpr double kNoticeTimeBottom = 24;
constexpr double kIconLeft = 62;
constexpr double kInfoInset = 44;

constexpr double kReaderMargin = 20;
constexpr double kHeadingHeight = 44;
constexpr double kBodyInset = 12;

}  // namespace

// The list

void NoticeView::init() {
    list_ = add<ListView>(getContentSize());
    list_->setName("noticeList");
    list_->setBounceEnabled(true);
    // The lambda captures the list's handle by value, so it holds its own copy whenever the fill
    // makes a row.
    fillStaggered(*list_, AnnounceManager::get().announceBox.getShowAnnounceInfo(),
                  [list = list_](const AnnounceInfo& header) { return Handle<Node>{list->add<NoticeItem>(header)}; });
}

// A row

void NoticeItem::init() {
    // The name carries the notice's id, so rows can be told apart by name.
    setName("notice" + std::to_string(header_.id));
    const auto back = add<Scale9Sprite>("mailNotRead.png");
    back->setContentSize(getContentSize());
    back->setPosition(getContentSize().centre());
    add<Sprite>("noticeIcon.png")->setPosition({kIconLeft, getHeight() / 2});
    // Both lines are 36 high and placed by their bottom edge: the date takes 24 to 60 and the
    // title 66 to 102 in a row 125 high, which leaves 6 between them.
    const auto title = add<XMLLabel>(Language::get(texts::activities::kNoticeTitle, header_.title), std::nullopt,
                                     kNoticeLine, H::Left, V::Middle);
    title->setPosition({kTextLeft, kTitleBottom});
    const auto time = add<XMLLabel>(Language::get(texts::activities::kNoticeTime, header_.createTime), std::nullopt,
                                    kNoticeLine, H::Left, V::Middle);
    time->setPosition({kTextLeft, kNoticeTimeBottom});
    const auto info = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("noticeInfo");
    info->setPosition({getWidth() - kInfoInset, kInfoInset});

    // The row is made to act as a button before its click handler is attached. The info button has
    // a handler of its own, and both lead to openReader.
    BaseButton::extend(this);
    onClickHeld(*this, {this, &NoticeItem::openReader});
    onClickHeld(*info, {this, &NoticeItem::openReader});
}

void NoticeItem::openReader() {
    // The lambda captures this local copy and not the row, so it can still run once the row is
    // gone.
    const AnnounceInfo header = header_;
    const auto push = [header] { WindowManager::open<NoticeContentWindow>(header); };
    if (AnnounceManager::get().announceContentBox.getAnnounceContentById(header_.id)) return push();
    // Unowned: the reader opens though the list has gone by the time the text arrives.
    Command::readAnnounceInfo(header_.id, Callback<>::unowned(push));
}

// The reader

void NoticeContentWindow::init() {
    setWindowTitle(Language::get(texts::activities::kReaderTitle));
    const Size area = uiContainer()->getContentSize();
    const double width = area.width - 2 * kReaderMargin;
    double top = area.height - kReaderMargin;

    const auto heading = add<XMLLabel>(Language::get(texts::activities::kReaderHeading, header_.title), std::nullopt,
                                       Size{width, kHeadingHeight}, H::Left, V::Middle);
    top -= kHeadingHeight;
    heading->setPosition({kReaderMargin, top});
    const auto time = add<XMLLabel>(Language::get(texts::activities::kNoticeTime, header_.createTime), std::nullopt,
                                    Size{width, kHeadingHeight}, H::Left, V::Middle);
    top -= kHeadingHeight;
    time->setPosition({kReaderMargin, top});

    top -= kBodyInset;
    // 20 + 44 + 44 + 12 have come off the top by now, so with the bottom margin of 20 the frame is
    // 140 lower than the area: 600 gives 460.
    const Size frame{width, top - kReaderMargin};
    const auto back = add<Scale9Sprite>("inputBoxBack.png");
    back->setContentSize(frame);
    // The frame is placed by its centre, while the labels and the text area are placed by their
    // lower left corner.
    back->setPosition({kReaderMargin + frame.width / 2, kReaderMargin + frame.height / 2});

    // A body that isn't in the store gives a null pointer, and the reader then shows an empty text
    // under the heading and date.
    const auto* body = AnnounceManager::get().announceContentBox.getAnnounceContentById(header_.id);
    const auto text = add<XMLTextArea>(body ? body->content : std::string{}, CssStyles::default22,
                                       Size{frame.width - 2 * kBodyInset, frame.height - 2 * kBodyInset});
    text->setName("noticeBody");
    text->setPosition({kReaderMargin + kBodyInset, kReaderMargin + kBodyInset});
}

}  // namespace morvask
