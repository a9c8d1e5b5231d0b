#pragma once

#include "base/callback.h"
#include "game/buildings/buildings_info_mgr.h"

namespace morvask {

/// A building by its place, built or not, and what the player can do about its level. Each action makes its checks and
/// asks its questions first.
///
/// It holds no record, so a copy stays good through logins and for as long as a question is open.
struct BuildingSite {
    int location = 0;
    BuildingKind sid = BuildingKind::None;

    /// At level 0 and without an id while the place is empty.
    BuildingInfo info() const;
    bool isBuilt() const;
    bool isAtTopLevel() const;
    /// Whether the command centre must rise first.
    bool isHeldByCentre() const;
    /// Null when none is running.
    const BuildQueueItem* order() const;
    /// In the player's language.
    std::string name() const;
    /// The effective seconds of the next level.
    double duration() const;

    /// Constructs or upgrades. When every queue is busy it tries again after the player has freed one, unless `asker`
    /// has gone by then.
    void startNextLevel(Owner& asker, Callback<> finish = {}) const;
    void finishAtOnce() const;
    void speedUp() const;
    void cancel() const;

    /// Says that the command centre must rise first, and offers its window in place of the top one.
    static void offerCentre();
};

}  // namespace morvask
