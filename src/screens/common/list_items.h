#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "ui/buttons/button.h"

namespace morvask {

enum class CentreKind { Label, Progress };

/// What the row templates with a head, centre cells and buttons share. Owners fill the parts in.
class ListItemBase : public Layout {
public:
    /// The centre label at a position, from 1; empty where there is none.
    Handle<XMLLabel> getLabel(int position) const;

    Handle<ImageView> leftHead;
    Handle<Button> button1;
    Handle<Button> button2;
    /// The last progress bar added, and its back.
    Handle<ProgressTimer> loadingBar;
    Handle<Sprite> backImg;

protected:
    /// Places run from the row's left and top.
    void addLabel(int position, Size size, Vec2 place);
    void addBar(const std::string& back, const std::string& fore, Vec2 place);
    /// One or two; any other number adds none.
    void addButtons(const std::vector<ButtonImages>& buttons);

private:
    std::map<int, Handle<XMLLabel>> labels_;
};

/// A low row: a head, two or three centre lines, and one or two buttons at the right.
class ListItem1 : public ListItemBase {
public:
    ListItem1();

    /// The empty head keeps the present one.
    void setListItem1Attribute(const std::string& head, const std::vector<CentreKind>& centre,
                               const std::vector<ButtonImages>& buttons);
};

/// An item's row: icon, owned count, title and description. The owner gives `btnUse` its images, text and place.
class ListItem3 : public Layout {
public:
    ListItem3();

    Handle<Sprite> back;
    Handle<ImageView> icon;
    Handle<XMLLabel> hasUse;
    Handle<XMLLabel> title;
    Handle<XMLLabel> describe;
    Handle<Button> btnUse;
};

/// A row with an icon, a title, two centre cells, and one or two buttons at the lower right.
class ListItem4 : public ListItemBase {
public:
    enum class Arrangement { Horizontal, Vertical };

    /// For two buttons that an owner makes itself, from the row's left and bottom.
    static constexpr std::array<Vec2, 2> rightTwoPos2{{{385, 8}, {459, -3}}};

    ListItem4();

    void setListItemAttribute(Arrangement arrangement, const std::vector<CentreKind>& centre,
                              const std::vector<ButtonImages>& buttons);
    /// `place` runs from the row's left and top.
    void addLoadingBar(Vec2 place);
    /// Shows a name in the title's style.
    void setTitle(const std::string& name);
    /// Shows a building's icon, which has no tile of its own, in a frame.
    void iconLoadTexture(const std::string& path);

    Handle<Sprite> back;
    Handle<XMLLabel> title;
};

}  // namespace morvask
