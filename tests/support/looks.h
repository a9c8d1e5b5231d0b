#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <fmt/format.h>

#include "support/stage.h"

namespace morvask::test {

/// A language and a screen height that the game is shown in.
struct Look {
    const char* locale;
    bool tall;

    PixelSize screen() const { return tall ? kTallScreen : kShortScreen; }
};

/// The look as a test's name and a picture's folder give it: "en_GB", "zh_CN_tall".
inline std::string PrintToString(const Look& look) {
    return fmt::format("{}{}", look.locale, look.tall ? "_tall" : "");
}

/// The three languages of the game, each at 640 x 960 and at a tall phone's height.
inline constexpr std::array kEveryLook{Look{"en_GB", false}, Look{"en_GB", true},  Look{"zh_CN", false},
                                       Look{"zh_CN", true},  Look{"zh_TW", false}, Look{"zh_TW", true}};

/// A parameterised test of every look, named by it:
/// `INSTANTIATE_TEST_SUITE_P(AllLooks, Gallery, testing::ValuesIn(kEveryLook), lookName);`
inline std::string lookName(const testing::TestParamInfo<Look>& info) {
    return PrintToString(info.param);
}

}  // namespace morvask::test
