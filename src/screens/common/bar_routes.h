#pragma once

/// What only the bars of the home page open.
namespace morvask::routes {

/// Tab 1 shows the resources, 2 the buffs, 3 the buildings and their queues.
struct Warehouse {
    int tab = 1;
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
