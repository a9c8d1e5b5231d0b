#include "fuzz/shown_text.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/runtime.h"
#include "base/scheduler.h"
#include "base/time_utils.h"
#include "engine/engine.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/files.h"
#include "rules/table.h"
#include "services/language_utils.h"
#include "services/services.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_text_creator.h"
#include "ui/toolkit.h"
#include "ui/windows/scene_manager.h"

namespace morvask::fuzz {
namespace {

namespace fs = std::filesystem;

/// The folder of this program, where the build keeps the packed "res".
fs::path programFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

/// What a screen needs, as the application makes it, with its clock standing still.
struct Offscreen {
    ManualClock clock{1'749'643'200'000};
    Runtime runtime{clock};
    fs::path data = scratch("shown");
    Services services{DeploymentSettings{}, Device{.appFolder = programFolder(), .dataFolder = data}};
    std::optional<Engine> engine;
    std::optional<Toolkit> toolkit;

    Offscreen() {
        setTableReader([](const std::string& path) { return Files::get().require(path); });
        LanguageUtils::get().init();
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        engine.emplace(Engine::Options{.title = "Morvask", .size = {640, 960}, .mode = Display::Mode::Offscreen});
        toolkit.emplace();
        SceneManager::get().switchTo<Scene>();
        Director::get().step();
    }
};

Offscreen& offscreen() {
    // Never taken down: the process ends with it.
    static Offscreen* const running = new Offscreen;
    return *running;
}

}  // namespace

void startOffscreen() {
    offscreen();
}

void passTime(double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
        offscreen().clock.advance(kFrameSeconds);
        Director::get().step();
    }
}

bool holdsMoreThanText(const Node& node) {
    for (const NodePtr& child : node.getChildren()) {
        if (dynamic_cast<const Sprite*>(child.get()) || dynamic_cast<const TouchTarget*>(child.get())) return true;
        if (holdsMoreThanText(*child)) return true;
    }
    return false;
}

bool isWholeSize(Size size) {
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
}

std::string labelTexts(const Node& node) {
    std::string texts;
    if (dynamic_cast<const Label*>(&node)) texts += node.shownText();
    for (const NodePtr& child : node.getChildren()) texts += labelTexts(*child);
    return texts;
}

std::string withoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
    return text;
}

namespace {

constexpr CssStyle kStyles[] = {CssStyles::default20, CssStyles::chatContent24, CssStyles::chatName24};

/// Lays the markup out, arranges it and checks what it can: every line is whole, none holds more than one element
/// beyond its width, and the block is as big as its lines.
void layOut(const MarkupElement& tree, double width, const CssStyle& style, Node& block) {
    const auto anyLink = LinkHandler::unowned([](LinkPhase, const std::string&, const Touch&) {});
    const TextLines lines = XMLTextCreator::createTextLines(tree, width, style, anyLink);
    breaks(lines.empty());
    for (const TextLine& line : lines) {
        breaks(!std::isfinite(line.remainingWidth) || !std::isfinite(line.maxHeight) || line.maxHeight < 0);
        for (const TextLine::Element& element : line.list) breaks(!element.node || !std::isfinite(element.width));
        // A character wider than the line has a line of its own; nothing else runs over.
        breaks(line.remainingWidth < -1e-3 && line.list.size() > 1);
    }
    XMLTextCreator::add2TextLineBlock(block, lines);
    XMLTextCreator::ArrangTextLines(block, lines, width, H::Left, 2);
    breaks(!isWholeSize(block.getContentSize()));
}

}  // namespace

void textLayout(Bytes input) {
    if (input.size() < 2) return;
    startOffscreen();
    const double width = 1 + input[0] * 2;
    const CssStyle& style = kStyles[input[1] % std::size(kStyles)];
    const std::string_view text{reinterpret_cast<const char*>(input.data() + 2), input.size() - 2};

    const auto block = make<Node>();
    layOut(XMLDecoder::decode(text), width, style, *block);

    // Another player's text, escaped as the screens do, is laid out as text only, every character of it in its order.
    const auto escaped = make<Node>();
    const std::string safe = XMLDecoder::escape(text);
    layOut(XMLDecoder::decode("<span class='chatContent24'>" + safe + "</span>"), width, style, *escaped);
    breaks(holdsMoreThanText(*escaped));
    breaks(withoutBlanks(labelTexts(*escaped)) != withoutBlanks(XMLDecoder::unescape(safe)));
    // A frame runs what the animations left to do.
    Director::get().step();
}

}  // namespace morvask::fuzz
