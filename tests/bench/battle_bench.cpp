#include <benchmark/benchmark.h>

#include "rules/battle/battle_simulation.h"
#include "support/folders.h"
#include "support/windows.h"

namespace morvask::test {
namespace {

/// Whole battles between evenly matched camps, set-up included. The aim is 50,000 a second on one core.
void sixAgainstSix(benchmark::State& state) {
    useBuiltTables();
    protocol::FightInitData record = sixAgainstSixRecord(0);
    std::int64_t rounds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++record.seed;
        BattleSimulation battle{record};
        benchmark::DoNotOptimize(battle.run());
        rounds += battle.curRound();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds"] = {static_cast<double>(rounds), benchmark::Counter::kAvgIterations};
}
BENCHMARK(sixAgainstSix);

}  // namespace
}  // namespace morvask::test
