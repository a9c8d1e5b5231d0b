/*
 * Checks which cells of an endless ground are shown as the view or the ground moves. RecordingGrid
 * writes each show and hide into a string, so the tests compare the calls and their order; a
 * player then moves such a grid by its offset in each frame. The last test scrolls real tiles and
 * checks that they stay few and still cover the screen.
 */
#include "support/stage.h"
#include "ui/ground/abstract_ground_player.h"
#include "ui/ground/tiled_ground.h"

namespace morvask::test {
namespace {

class RecordingGrid : public AbstractGroundGrid {
public:
    explicit RecordingGrid(const Rect& view) : AbstractGroundGrid{view, {100, 100}} {}

    // Empties the record too, so each check sees just the calls made since the one before.
    std::string takeCalls() { return std::exchange(calls_, {}); }

private:
    void showCell(GridPoint cell) override { calls_ += fmt::format("+({},{})", cell.x, cell.y); }
    void hideCell(GridPoint cell) override { calls_ += fmt::format("-({},{})", cell.x, cell.y); }

    std::string calls_;
};

using GroundTest = StageTest;

TEST_F(GroundTest, ShowsTheCellsThatMeetTheViewAndHidesFirst) {
    // The right edge, at 100, only touches column 1, yet that cell counts as met.
    const auto grid = make<RecordingGrid>(Rect{0, 0, 100, 50});
    EXPECT_EQ(grid->takeCalls(), "+(0,0)+(1,0)");
    grid->updateGrid({40, 40, 100, 50});
    EXPECT_EQ(grid->takeCalls(), "");
    // The view now spans -1 to 99 across, so column 1 leaves as column -1 enters.
    grid->updateGrid({-1, 0, 100, 50});
    EXPECT_EQ(grid->takeCalls(), "-(1,0)+(-1,0)");
}

TEST_F(GroundTest, APlayerMovesTheGroundUnderAFixedViewOnceAFrame) {
    const auto grid = make<RecordingGrid>(Rect{});
    const auto player = scene().add<AbstractGroundPlayer>(grid);
    player->setOffset({0, -1});
    player->play(Rect{0, 0, 50, 50});
    // A second play must not double the speed: 60 frames of -1 give -60, and the second after stop
    // adds nothing.
    player->play();
    runFor(1);
    player->stop();
    runFor(1);
    EXPECT_EQ(grid->getPosition(), Vec2(0, -60));
    EXPECT_EQ(player->getVisibleRect(), Rect(0, 60, 50, 50));
    EXPECT_EQ(grid->takeCalls(), "+(0,0)+(0,1)");
}

TEST_F(GroundTest, ATiledSeaScrollsWithAFewTilesThatComeRoundAgain) {
    const Size screen = scene().getContentSize();
    const auto player =
        scene().add<AbstractGroundPlayer>(make<TiledGround>(Rect{{}, screen}, Size{200, 200}, "fightGroundCell.png"));
    // A width of 640 can meet 640 / 200 = 3 whole tiles and a cut one at each side, so 5 columns.
    const double cellsOnScreen = (std::floor(screen.width / 200) + 2) * (std::floor(screen.height / 200) + 2);
    player->setOffset({-2, -3});
    player->play();
    for (int second = 0; second < 3; ++second) {
        runFor(1);
        EXPECT_LE(static_cast<double>(player->getGround().getChildren().size()), cellsOnScreen);
    }
    // The tiles cover the screen wherever the ground has gone.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{screen.width - 1, screen.height - 1}}) {
        const Vec2 inGround = player->getGround().convertToNodeSpace(corner);
        EXPECT_TRUE(std::ranges::any_of(
            player->getGround().getChildren(),
            [&](const NodePtr& tile) { return tile->isVisible() && tile->getBoundingBox().contains(inGround); }))
            << corner.x << "," << corner.y;
    }
    screenshot("widgets/ground");
}

}  // namespace
}  // namespace morvask::test
