#include <benchmark/benchmark.h>

#include "engine/nodes/sprite.h"
#include "engine/widgets/list_view.h"
#include "support/stage.h"
#include "ui/buttons/button.h"

namespace morvask::test {
namespace {

/// The processor's share of a frame busier than any of the game's: a list of 100 rows that scrolls, under 500 sprites
/// that each move and fade. The aim is under a millisecond.
void busyFrame(benchmark::State& state) {
    ServicesRig rig;
    rig.startServices();
    Stage stage{rig};
    stage.startStage();

    const auto list = stage.scene().add<ListView>(visibleSize());
    for (int i = 0; i < 100; ++i) {
        const auto row = list->add<ImageView>("frameBack_middle.png", Stretch::Nine);
        row->add<XMLLabel>(fmt::format("Row {} of a long list", i), CssStyles::yellow24, Size{400, 36});
        row->add<Button>("Upgrade", ButtonType::Blue)->setPosition({530, 60});
    }
    list->scrollTo({}, 3600);
    for (int i = 0; i < 500; ++i) {
        const auto sprite = stage.scene().add<Sprite>("diamond.png");
        sprite->setPosition({i % 20 * 32, i / 20 * 38});
        sprite->runAction(
            act::forever(act::spawn({act::rotateBy(1, 360), act::fadeTo(0.5, 100).then(act::fadeIn(0.5))})));
    }

    for ([[maybe_unused]] auto iteration : state) {
        Director::get().step();
        Engine::get().composeFrame();
    }
    stage.stopStage();
}
BENCHMARK(busyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvask::test
