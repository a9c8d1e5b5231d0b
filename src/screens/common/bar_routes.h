#pragma once

/// What only the bars of the home page open.
namespace morvask::routes {

struct Warehouse {
    static constexpr int kResourcesTab = 1;
    static constexpr int kBuffsTab = 2;
    /// The buildings and their queues.
    static constexpr int kBuildingsTab = 3;

    int tab = kResourcesTab;
};

/// The pop-up with the attacks that are on their way.
struct Warnings {};

/// The main and the daily tasks.
struct Tasks {};

/// The hub of the activities and announcements.
struct Activities {};

/// The bag, with the item shop.
struct Bag {
    bool hasTimeLimitedShop = false;
};

struct AccessoryDraw {};

struct Mail {};

/// The chat, on its world page.
struct Chat {};

/// The leaderboards; the opener has fetched the first page of the first.
struct Rank {};

struct Help {};

struct Settings {};

/// The pop-up that promises an award for joining an alliance.
struct JoinAllianceOffer {};

}  // namespace morvask::routes
