#pragma once

#include "protocol/wire.h"

namespace morvask::protocol {

struct Contact {
    PlayerId id;
    std::string name;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.str(name);
    }
};

/// The friends, or the black list.
struct ContactList {
    static constexpr int kMost = 30;

    std::vector<Contact> contacts;

    void fields(Wire& wire) { wire.list(Count::u8, contacts); }
};

}  // namespace morvask::protocol
