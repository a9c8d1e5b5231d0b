/*
 * Checks the diamond store's parts one by one and then the window as a whole. Price tiles, a
 * starter card and the points bar are put straight into the scene and read back through their
 * named children. The last concern is cost: glyphs rasterised while the window opens are counted
 * with and without preparation.
 */
#include "screens/store/iap_window.h"

#include "engine/text/glyph_atlas.h"
#include "engine/widgets/list_view.h"
#include "rules/props/prop_table.h"
#include "screens/common/vip_points_bar.h"
#include "screens/store/store_routes.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

class IapWindowTest : public ScreenTest {};

TEST_F(IapWindowTest, APriceHasTwoDecimalsAndItsCurrencyShowsAsItCame) {
    // A price of 6.5 with "US$" must read "US$6.50", and the tag-like "<i>€" must come through as
    // plain text. Without store data the price is empty and the button is disabled.
    const struct {
        std::optional<IapData> price;
        std::string shown;
    } cases[]{
        {IapData{.price = 30, .currencySymbol = "¥", .isValid = true}, "¥30.00"},
        {IapData{.price = 6.5, .currencySymbol = "US$", .isValid = true}, "US$6.50"},
        {IapData{.price = 12, .currencySymbol = "<i>€", .isValid = true}, "<i>€12.00"},
        {std::nullopt, ""},
    };
    for (const auto& [price, shown] : cases) {
        SCOPED_TRACE(shown);
        GoodsInfo pack;
        // The sid names the tile's child, here "pack9", which is how the lookups below reach it.
        pack.sid = 9;
        pack.configSid = 1;
        pack.gems = 60;
        pack.iapData = price;
        const auto tile = scene().addChild(make<GemsItem>(pack));
        EXPECT_EQ(textOf(tile->child("pack9")->child("price")), shown);
        EXPECT_EQ(tile->child<Widget>("pack9")->isEnabled(), price.has_value()) << "only what the store sells is sold";
        tile->removeFromParent();
    }
}

TEST_F(IapWindowTest, AStarterCardListsFourPartsItsPopUpAllAndACountdownAtZeroKeepsTheCard) {
    protocol::StarterPack pack;
    pack.sid = 101;
    pack.productId = "starter";
    pack.gems = 60;
    pack.price = 600;
    pack.currencySymbol = "¥";
    pack.greatValue = 300;
    // One aircraft entry and four props make five parts, one more than the card has rows for. Prop
    // 105 comes last, so it is the part left for the pop-up.
    pack.award.aircrafts = {{5, 20}};
    pack.award.props = {{201, 20}, {302, 3}, {200, 5}, {105, 2}};
    // The card is given only the sid 101, so the manager has to know the pack before the card is
    // made.
    NewPackageManager::get().decodeServer({pack}, true);
    const auto list = scene().addChild(make<ListView>(visibleSize()));
    const auto card = list->add<GiftItem>(101, list);
    list->refreshView();
    runFor(0.1);
    // Counted across the whole scene, hence before the pop-up adds its own content.
    EXPECT_EQ(all<GiftAwardItem>().size(), GiftItem::kMostRows);

    const std::string fifth = Language::get(Prop_temp.at(105).prop);
    EXPECT_FALSE(shows(fifth));
    tap(card->child("giftContents"));
    runFor(1);
    EXPECT_TRUE(shows(fifth)) << "the pop-up lists every part";
    for (const auto& alter : all<AbstractAlter>()) alter->hide();
    runFor(1);

    EXPECT_TRUE(card->child("giftCountdown")->isVisible());
    // Stands in for the timer: the event for pack 101 is sent with zero seconds left. The
    // countdown must hide while the buy button stays visible and enabled.
    NewPackageManager::get().dispatchEvent(NewPackageManager::EVT_NEW_RECHARGE_REMAINING_TIME_REFRESH.of(101), 0);
    EXPECT_FALSE(card->child("giftCountdown")->isVisible());
    EXPECT_TRUE(card->child("buyGift")->isVisible());
    EXPECT_TRUE(card->child<Widget>("buyGift")->isEnabled());
}

TEST_F(IapWindowTest, AStorePreparedAheadHasItsTextsReadyWhenItFirstOpens) {
    GlyphAtlas& atlas = GlyphAtlas::get();
    // Returns how many glyphs one opening adds to the atlas. A difference is taken because the
    // counter may already stand above zero. The frame is composed explicitly so that the texts are
    // drawn within the measurement, and the window is popped so that the next call opens a new
    // one.
    const auto rasterisedByOpening = [&] {
        const int before = atlas.rasterisedCount();
        WindowManager::push(make<IAPWindow>());
        runFor(1);
        Engine::get().composeFrame();
        const int rasterised = atlas.rasterisedCount() - before;
        WindowManager::popAll();
        runFor(1);
        return rasterised;
    };
    atlas.clear();
    const int unprepared = rasterisedByOpening();
    // Guards the comparisons below: if a cold opening rasterised nothing, both of them would hold
    // without proving anything.
    EXPECT_GT(unprepared, 50);

    atlas.clear();
    const int before = atlas.rasterisedCount();
    prepareStoreWindow();
    // Preparation starts from an empty atlas again and must do at least the work of a cold
    // opening. After it, a real opening has nothing left to rasterise.
    EXPECT_GE(atlas.rasterisedCount() - before, unprepared);
    EXPECT_EQ(rasterisedByOpening(), 0);
}

TEST_F(IapWindowTest, ThePointsBarIsEmptyBelowNoPointsAndFullFromTheNeed) {
    const auto bar = scene().addChild(make<VipPointsBar>("vipBottomBack.png", "vipBottomBack2.png"));
    const struct {
        std::int64_t points;
        std::int64_t needed;
        // The fill is a percentage kept between 0 and 100: 10 of 15 gives about 66.67, while -5 of
        // 15 stays at 0 and 90 of 15 at 100.
        double filled;
    } cases[]{{-5, 15, 0}, {0, 15, 0}, {10, 15, 100.0 * 10 / 15}, {15, 15, 100}, {90, 15, 100}};
    for (const auto& [points, needed, filled] : cases) {
        bar->show(points, needed);
        EXPECT_NEAR(bar->filled(), filled, 0.01) << points << "/" << needed;
    }
}

}  // namespace
}  // namespace morvask::test
