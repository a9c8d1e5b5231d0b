#include <regex>

#include "devserver/seeds.h"
#include "home_journey.h"
#include "services/language.h"
#include "support/windows.h"
#include "ui/buttons/button.h"

namespace morvask::test {
namespace {

struct Look {
    const char* locale;
    bool tall;
};

std::string PrintToString(const Look& look) {
    return fmt::format("{}{}", look.locale, look.tall ? "_tall" : "");
}

/// The box that two boxes share, if any.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x);
    const double bottom = std::max(a.y, b.y);
    const double width = std::min(a.right(), b.right()) - left;
    const double height = std::min(a.top(), b.top()) - bottom;
    if (width <= 0 || height <= 0) return std::nullopt;
    return Rect{left, bottom, width, height};
}

Rect middleOf(const Rect& box) {
    return {box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
}

/// Saves every window of the game, filled by the built-up player, in one language and height, and fails on what a
/// player would take for a fault: a text past its box, a text key shown as it stands, two buttons on top of each other,
/// a button on a line of text.
/// A missing picture and "??" fail every test by themselves.
class Gallery : public HomeJourney, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override { device.locale = GetParam().locale; }

    void showAll(const std::vector<WindowOpening>& windows) {
        play(GetParam().tall ? kTallScreen : kShortScreen);
        given(devserver::seedFullPlayer);
        runFor(2);
        for (const WindowOpening& window : windows) {
            SCOPED_TRACE(window.name);
            window.prepare(*this);
            window.open(*this);
            runFor(1.5);
            screenshot(fmt::format("gallery/{}/{}", PrintToString(GetParam()), fileNameOf(window.name)));
            expectTextsFit(window.name);
            expectNoTextKeys();
            expectNoButtonOnAnother();
            expectNoButtonOnText(window.name);
            closeAll(*this);
        }
    }

    void expectNoTextKeys() const {
        static const std::regex key{R"(\b[a-z]{1,3}\d{1,5}\b)"};
        for (const std::string& text : texts()) {
            for (std::sregex_iterator it{text.begin(), text.end(), key}, end; it != end; ++it)
                EXPECT_FALSE(Language::has(it->str())) << "the text key " << it->str() << " is shown in: " << text;
        }
    }

    /// Of the buttons a finger reaches, none may reach into the middle third of another: edges may touch, as a
    /// shadow under one lies along the next.
    void expectNoButtonOnAnother() const {
        std::vector<std::pair<Handle<Button>, Rect>> buttons;
        for (const auto& button : all<Button>())
            if (isReachable(button)) buttons.emplace_back(button, button->getWorldBox());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect& a = buttons[i].second;
                const Rect& b = buttons[j].second;
                const auto shared = overlap(a, b);
                if (!shared) continue;
                // Where a list clips one of them away, as a row scrolled under a bar, nothing overlaps.
                const Vec2 middle = shared->centre();
                if (!isShownAt(buttons[i].first, middle) || !isShownAt(buttons[j].first, middle)) continue;
                EXPECT_FALSE(overlap(*shared, middleOf(a)) || overlap(*shared, middleOf(b)))
                    << buttons[i].first->getName() << " and " << buttons[j].first->getName() << " lie on each other";
            }
        }
    }

    static std::string fileNameOf(std::string_view name) {
        std::string file{name};
        for (char& c : file)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return file;
    }
};

TEST_P(Gallery, EveryWindowReadsWell) {
    showAll(everyWindowAndTab());
}

TEST_P(Gallery, TheStoresWindowsReadWell) {
    settings.platform = TargetPlatform::Ios;
    showAll(sellingWindows());
}

INSTANTIATE_TEST_SUITE_P(AllLooks, Gallery,
                         testing::Values(Look{"en_GB", false}, Look{"en_GB", true}, Look{"zh_CN", false},
                                         Look{"zh_CN", true}, Look{"zh_TW", false}, Look{"zh_TW", true}),
                         [](const auto& info) { return PrintToString(info.param); });

}  // namespace
}  // namespace morvask::test
