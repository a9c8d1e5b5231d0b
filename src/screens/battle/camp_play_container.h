#pragma once

#include "screens/battle/form_loc.h"

namespace morvask {

/// One camp's half of the battle screen: sea, clouds, squadrons and effects, all cut off at the separator. What leaves
/// a gun therefore belongs in the attacker's half, and what arrives in the target's. Its layers use screen coordinates.
class CampPlayContainer : public ShakingNode {
public:
    explicit CampPlayContainer(Camp camp) : camp_{camp} {}

    void setCampData(const protocol::BattleCamp& campData) { uiFormLocsLayer_->createFormLocs(camp_, campData); }
    /// The whole half shakes, with its cut, as a squadron goes down.
    void shockScreen();

    Node& uiBottomEffectLayer() const { return *uiBottomEffectLayer_; }
    FormLocsLayer& uiFormLocsLayer() const { return *uiFormLocsLayer_; }
    Node& uiTopEffectLayer() const { return *uiTopEffectLayer_; }

private:
    void init() override;

    Camp camp_;
    Handle<Node> uiBottomEffectLayer_;
    Handle<FormLocsLayer> uiFormLocsLayer_;
    Handle<Node> uiTopEffectLayer_;
};

}  // namespace morvask
