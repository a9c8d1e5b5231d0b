#pragma once

#include "screens/base/secretary_bubble.h"

namespace morvask {

/// The secretary of the base. She points to the day's free draw, or else to an empty plot; never during the guide.
class HomeSecret : public Node {
private:
    enum class Hint { None, Lottery, Resource };

    void init() override;
    void onEnter() override { refreshSecret(); }
    static Hint chooseHint();
    void refreshSecret();
    void onEventHeadClick() const;

    Hint hint_ = Hint::None;
    Handle<SecretaryBubble> secret_;
};

}  // namespace morvask
