#pragma once

#include "devserver/player/player.h"
#include "screens/common/popup_test.h"

namespace morvask::test {

/// Sets the count of an item on the server.
inline void setProps(const devserver::Player& player, PropSid sid, int count) {
    const int held = player.propCount(sid);
    if (count > held) player.addProps(sid, count - held);
    if (count < held) player.spendProps(sid, held - count);
}

}  // namespace morvask::test
