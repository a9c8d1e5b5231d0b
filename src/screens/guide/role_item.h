#pragma once

#include <optional>

#include "engine/nodes/sprite.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// One of the two looks a new commander can take: a tile with the role's photo.
class RoleItem : public Layout {
public:
    struct Role {
        int id;
        const char* photo;
    };
    static constexpr Role ROLES[] = {{1, "res/images/role/rolePhoto1.png"}, {2, "res/images/role/rolePhoto2.png"}};

    /// An unknown role shows the first.
    explicit RoleItem(int roleId = 1);

    int getId() const { return role_.id; }
    /// A grey level for back and photo alike.
    void setColor(Color color) override;

    /// The grey level last reached, kept so that a change of mind goes on from there.
    std::optional<int> tint;

private:
    void init() override;
    void cleanUp() override;

    Role role_;
    Handle<Sprite> uiBack_;
    Handle<Sprite> uiPhoto_;
};

}  // namespace morvask
