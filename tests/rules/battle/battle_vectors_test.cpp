/*
 * Replays recorded battles and compares them attack by attack. A line of the input is a JSON
 * object with the encoded record, the expected attacks and the winner. The record is decoded and
 * played with advance, and its attacks are turned into the same JSON shape and compared as text.
 */
#include <cstdlib>
#include <sstream>

#include "base/json.h"
#include "rules/battle/battle_simulation.h"
#include "support/folders.h"

namespace morvask::test {
namespace {

/// [round, camp, position, [[target position, damage or 0 for a miss, critical, aircraft left], ...]]
Json describe(int round, const AttackRecord& attack) {
    Json::Array targets;
    for (const TargetRecord& target : attack.desList) {
        targets.emplace_back(Json::Array{target.loc, target.damage, target.isCrit ? 1 : 0, target.count});
    }
    return Json::Array{round, static_cast<int>(attack.src.camp), attack.src.loc, std::move(targets)};
}

void expectSameBattle(const Json& expected) {
    ByteArray bytes = ByteArray::fromHex(expected.get<std::string>("record"));
    const auto record = protocol::decode<protocol::FightInitData>(bytes);
    // The record has to encode back to its bytes before it is played, or a wrong decoding would
    // show up as a wrong battle.
    ASSERT_EQ(protocol::encode(record), bytes);

    BattleSimulation battle{record};
    std::size_t played = 0;
    const Json::Array& attacks = expected.at("attacks").items();
    for (auto step = battle.advance(); step != BattleSimulation::Step::End; step = battle.advance()) {
        if (step != BattleSimulation::Step::Attack) continue;
        // Guards the index below when the battle has too many attacks. A failed ASSERT leaves only
        // this function, so the following battles still run.
        ASSERT_LT(played, attacks.size());
        ASSERT_EQ(describe(battle.curRound(), battle.lastAttack()).dump(), attacks[played].dump())
            << "attack " << played;
        ++played;
    }
    // Catches a battle that ends too soon.
    EXPECT_EQ(played, attacks.size());
    EXPECT_EQ(static_cast<int>(battle.run()), expected.get<int>("winner"));
}

/// Battles worked out by a separate implementation, one a line. MORVASK_BATTLE_VECTORS names another such file.
TEST(BattleVectors, EveryAttackComesOutTheSame) {
    useBuiltTables();
    const char* other = std::getenv("MORVASK_BATTLE_VECTORS");
    std::istringstream lines{readWholeFile(other ? other : sourceFolder() / "tests/rules/battle/battles.jsonl")};

    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        SCOPED_TRACE(fmt::format("battle {}", ++number));
        expectSameBattle(Json::parse(line));
    }
    // A file without battles must not pass.
    EXPECT_GT(number, 0);
}

}  // namespace
}  // namespace morvask::test
