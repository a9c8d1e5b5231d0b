#include "screens/log/log_record_looker.h"

#include <malloc.h>

#include "engine/media.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "screens/log/log_list.h"
#include "services/data_storage.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kLookerBottomMargin = 480;
constexpr double kLookerGap = 4;
constexpr Size kButtonSize{96, 48};
constexpr double kCaptionMargin = 2;
constexpr Color kPanelColor{255, 255, 255, 100};
constexpr Color kButtonColor{204, 204, 204, 180};
constexpr Color kSelectedColor{136, 136, 136, 180};
constexpr double kBlinkSeconds = 0.2;

void printMemory() {
    const auto heap = mallinfo2();
    logInfo("SCRIPT VM MEMORY USED: {:.2f} KB", static_cast<double>(heap.uordblks + heap.hblkhd) / 1024);
    logInfo("{}", TextureCache::get().describe());
}

void forgetDeviceIdentity() {
    logInfo("清除唯一KEY");
    DataStorage::putUniqueId("");
}

}  // namespace

void LogRecordLooker::init() {
    setContentSize({visibleSize().width, visibleSize().height - kLookerBottomMargin});
    setBackGroundColor(kPanelColor);
    setTouchEnabled(true);
    list_ = add<LogList>();
    REL::relParent(list_, kLookerGap, kLookerGap, kButtonSize.height + kLookerGap, kLookerGap);

    addButton("mem", "0xffffff")->onClick(this, printMemory);
    addLevelButton("fatal", "0xff0000", LOG_LEVEL_FATAL)->onClick(this, Media::purgeCaches);
    setCurrentButton(addLevelButton("error", "0xff0022", LOG_LEVEL_ERROR), LOG_LEVEL_ERROR);
    addLevelButton("waining", "0xffff00", LOG_LEVEL_WARNING)->onClick(this, forgetDeviceIdentity);
    addLevelButton("debug", "0x0000ff", LOG_LEVEL_DEBUG);
    addLevelButton("info", "0x0000ff", LOG_LEVEL_INFO);
}

Handle<Layout> LogRecordLooker::addButton(std::string_view caption, std::string_view color) {
    const auto button = add<Layout>(kButtonSize);
    button->setBackGroundColor(kButtonColor);
    REL::toParent(H::Right, V::Top, button, kLookerGap + buttonCount_++ * (kButtonSize.width + kLookerGap), kLookerGap);
    const auto label = button->add<XMLLabel>(fmt::format("<span color='{}'>{}</span>", color, caption));
    label->setAlign(H::Center, V::Middle);
    REL::relParent(label, kCaptionMargin, kCaptionMargin, kCaptionMargin, kCaptionMargin);

    button->addTouchEventListener({this, [button](TouchPhase phase) {
                                       if (phase != TouchPhase::Began || button->hasActions()) return;
                                       button->runAction(act::blink(kBlinkSeconds, 2));
                                   }});
    return button;
}

Handle<Layout> LogRecordLooker::addLevelButton(std::string_view caption, std::string_view color, LogLevel level) {
    const auto button = addButton(caption, color);
    button->onClick(this, [this, button, level] { setCurrentButton(button, level); });
    return button;
}

void LogRecordLooker::setCurrentButton(const Handle<Layout>& button, LogLevel level) {
    if (button == curButton_) return;
    if (curButton_) curButton_->setBackGroundColor(kButtonColor);
    curButton_ = button;
    curButton_->setBackGroundColor(kSelectedColor);
    list_->showFrom(level);
}

}  // namespace morvask
