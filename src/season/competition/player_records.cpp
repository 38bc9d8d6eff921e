#include "season/competition/player_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <type_traits>

#include "core/number_text.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

ListIndex<PlayerSeasonRecord, &PlayerSeasonRecord::playerId> recordsByPlayer;

}  // namespace

Ref<PlayerSeasonRecord> GetPlayerRecord(int playerId) {
    // Looked up here, not by way of FindPlayerRecord: every pitcher's health asks, several times
    // a day, and the look-up is inlined only into the function that makes it.
    RefList<PlayerSeasonRecord>& players = State().players;
    if (auto record = recordsByPlayer.First(players, playerId)) return record;
    return players.emplace_back(MakeRef(PlayerSeasonRecord{.playerId = playerId}));
}

Ref<PlayerSeasonRecord> FindPlayerRecord(int playerId) {
    return recordsByPlayer.First(State().players, playerId);
}

RefList<PlayerSeasonRecord> PlayerRecords() {
    return State().players;
}

void AddPlayerSeasonRecord(PlayerSeasonRecord& target, const PlayerSeasonRecord& source) {
    // Going by the saved fields means that a new statistic cannot be left out of career totals.
    using Fields =
        boost::describe::describe_members<PlayerSeasonRecord, boost::describe::mod_public>;
    // The counts are its whole numbers; the arm's state is no count.
    const int playerId = target.playerId;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(target.*field.pointer)>, int>)
            target.*field.pointer += source.*field.pointer;
    });
    target.playerId = playerId;
}

std::string AverageText(int hits, int atBats) {
    if (atBats <= 0) return ".000";
    if (hits >= atBats) return "1.000";
    return fmt::format(".{:03}", std::int64_t{std::max(hits, 0)} * 1000 / atBats);
}

std::string EraText(int earnedRuns, int outs) {
    return FormatNumber(outs > 0 ? earnedRuns * 27.0f / outs : 0.0f, "0.00");
}

std::string InningsText(int outs) {
    return outs > 0 ? fmt::format("{}.{}", outs / 3, outs % 3) : "0.0";
}

std::string WhipText(int walksAndHits, int outs) {
    return FormatNumber(outs > 0 ? walksAndHits / (outs / 3.0f) : 0.0f, "0.00");
}

std::string AverageText(const PlayerData& player) {
    const Ref<PlayerSeasonRecord> season = GetPlayerRecord(player.id);
    return AverageText(season->hits, season->atBats);
}

std::string EraText(const PlayerData& player) {
    const Ref<PlayerSeasonRecord> season = GetPlayerRecord(player.id);
    return EraText(season->earnedRuns, season->outsPitched);
}

std::string InningsText(const PlayerData& player) {
    return InningsText(GetPlayerRecord(player.id)->outsPitched);
}

std::string WhipText(const PlayerData& player) {
    const Ref<PlayerSeasonRecord> season = GetPlayerRecord(player.id);
    return WhipText(season->walks + season->hitsAllowed, season->outsPitched);
}

}  // namespace SeasonSimulationStore
