/*
 * Holds what the alliance screens share: messages, labels, column captions, the lock cover and
 * pop-up boxes. Fixed texts come from Language by key, while names that people typed pass through
 * typed, because XMLLabel reads its string as markup. LockCover creates its badge and text in
 * init, and its other methods rely on both.
 */
#include "screens/alliance/alliance_ui.h"

#include "base/markup_escape.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/error_code.h"
#include "screens/alliance/alliance_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/windows/abstract_full_screen_window.h"

namespace morvask::alliance {
namespace {

constexpr Size kBadgeSize{300, 56};

}  // namespace

void showFailure(ReturnCode state) {
    MUIPop::toast(ErrorCode::getErrInfo(state));
}

void showSuccess(const std::string& text, double seconds) {
    MUIAlter_singleLine::show({.info = text, .showSecond = seconds});
}

std::string typed(const std::string& text) {
    return XMLDecoder::escape(text);
}

// A number outside the two named posts gives the plain member's name instead of failing.
std::string postName(int post) {
    switch (static_cast<AlliancePost>(post)) {
        case AlliancePost::LEADER: return Language::get(texts::alliance::kLeader);
        case AlliancePost::VICE_CHAIRMAN: return Language::get(texts::alliance::kViceChairman);
        default: return Language::get(texts::alliance::kMember);
    }
}

MyAllianceInfo& mine() {
    return AllianceManager::get().myAlliance();
}

bool isMember() {
    return AllianceManager::get().hasAlliance();
}

Handle<XMLLabel> addText(Node& parent, const std::string& text, Size size, Vec2 at, H align, const CssStyle& style) {
    const auto label = parent.add<XMLLabel>(text, style, size, align, V::Middle);
    label->setPosition(at);
    return label;
}

// Tries size 22, then 20, and settles on 18 without measuring again. It starts from 22 each time,
// so a cell reused for a shorter name grows back. The name must come unescaped, since it is
// escaped here and a second pass would show the escapes.
void showName(XMLLabel& cell, const std::string& name) {
    cell.setCssStyle(CssStyles::default22);
    cell.setString(typed(name));
    for (const CssStyle& smaller : {CssStyles::default20, CssStyles::default18}) {
        // The width is only right for the current style after a new layout.
        cell.updateView();
        if (cell.getTextWidth() <= cell.getWidth()) return;
        cell.setCssStyle(smaller);
    }
}

void addCaptions(Node& parent, const std::vector<Column>& columns, double y, double height, const CssStyle& style) {
    for (const Column& column : columns) {
        // Columns are given by their centre: centre 100 and width 80 put the label at x 60.
        addText(parent, Language::get(column.key), {column.width, height}, {column.centreX - column.width / 2, y},
                H::Center, style);
    }
}

void LockCover::init() {
    setName("lockCover");
    setBackGroundColor(Color{0, 0, 0, kOpacity});
    setTouchEnabled(true);
    badge_ = add<ImageView>("lockedBack.png", Stretch::Nine);
    badge_->setContentSize(kBadgeSize);
    REL::toParent(H::Center, V::Middle, badge_);
    text_ = badge_->add<XMLLabel>("", CssStyles::default22, kBadgeSize, H::Center, V::Middle);
    text_->setName("lockText");
}

void LockCover::setText(const std::string& text) {
    text_->setString(text);
}

std::string LockCover::text() const {
    return text_->getString();
}

void LockCover::setBadgeMiddle(double y) {
    // Only the height changes; x stays centred as init left it.
    badge_->setPosition({badge_->getPosition().x, y});
}

// Accepts the window itself or a node inside it, and returns an empty handle when there is
// neither.
Handle<Node> windowOf(Node& node) {
    if (auto* window = dynamic_cast<AbstractFullScreenWindow*>(&node)) return Handle<Node>{window};
    auto* window = enclosing<AbstractFullScreenWindow>(node);
    return window ? Handle<Node>{window} : Handle<Node>{};
}

Handle<MUIAlter> showContent(NodePtr content, const std::string& title, const Handle<Node>& parent, bool hasCloseButton,
                             Callback<AlterFlag> closed) {
    // The box brings no answer buttons, so any choice has to be part of the content, which is
    // moved in.
    return MUIAlter::show({.info = std::move(content),
                           .title = title,
                           .flag = AlterButtons::None,
                           .isShowCloseButton = hasCloseButton,
                           .callback = std::move(closed)},
                          parent);
}

}  // namespace morvask::alliance
