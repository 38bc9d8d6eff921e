#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/game/bench.h"
#include "engine/game/box_score.h"
#include "engine/game/bullpen.h"
#include "engine/lineup/picking.h"
#include "engine/manager/game_management.h"
#include "season/records/game_box_score.h"

inline constexpr int kOutsPerInning = 3;

/// The id of a player who may be missing; 0 then.
inline int PlayerIdOf(const PlayerRef& player) {
    return player ? player->id : 0;
}

/// The runners; null is an empty base.
struct Bases {
    PlayerRef first;
    PlayerRef second;
    PlayerRef third;

    int Runners() const { return (first ? 1 : 0) + (second ? 1 : 0) + (third ? 1 : 0); }
    /// Base 1, 2 or 3.
    PlayerRef& At(int base) { return base <= 1 ? first : base == 2 ? second : third; }
    /// The base that the player stands on, or null.
    PlayerRef* Find(int playerId) {
        for (PlayerRef* base : {&first, &second, &third}) {
            if (*base && (*base)->id == playerId) return base;
        }
        return nullptr;
    }
};

/// One club for the length of a simulated game.
struct GameSide {
    int teamId = 0;
    GameManagementAIService::Dugout dugout;
    RefList<PlayerData> lineup;
    int batterIndex = 0;  ///< Plate appearances so far; it runs on past the ninth slot.
    Bench bench;
    /// Whether anybody has come in since the side last took the field: only then can a place be
    /// held by somebody who cannot field it.
    bool newcomers = false;
    /// Changes to the nine so far, and the last change of the man in a slot for a newcomer that it
    /// could not spare, as (changes, slot, newcomer's id): asked again only after another change.
    int changes = 0;
    std::tuple<int, int, int> refused{-1, -1, 0};
    /// Whether a man who only batted or ran for another is in the nine.
    bool pinchMen = false;
    /// The places of the field that the man in each slot can play, read from his record once, and
    /// whose they are.
    std::array<std::uint8_t, kLineupSlots> plays{};
    std::array<int, kLineupSlots> playsOf{};
    /// The slots whose men can play where they stand, a bit for each, of the slots read in
    /// `fitRead`: a slot is read again once its man or his place changes.
    std::uint64_t fit = 0;
    std::uint64_t fitRead = 0;
    /// The man in each slot whom the box already lists among the batters who appeared, so that a
    /// plate appearance need not search the list for him.
    std::array<int, kLineupSlots> listedOf{};
    std::vector<SeasonSimulationStore::Reliever> bullpen;
    PitcherRuntime mound;
};

/// The half inning being simulated, through which every play reaches the rest of the game.
struct HalfInning {
    GameBoxScore& box;
    GameSide& batting;
    GameSide& fielding;
    int inning = 1;
    bool bottom = false;
    bool allowWalkOff = false;
    float defenseScore = 0.0f;
    float catcherDefense = 0.0f;
    PlayerRef catcher;
    int outs = 0;
    Bases bases;

    /// Null at a club without a single fit pitcher.
    const PlayerRef& Pitcher() const { return fielding.mound.pitcher; }
    /// The lines of the pitcher on the mound and of the batter asked about, which a plate
    /// appearance adds to several times, are kept at hand: the box keeps its lines where they are.
    PitchingLine& PitcherLine() {
        const int pitcherId = PlayerIdOf(Pitcher());
        if (!pitcherLine_ || pitcherLineOf_ != pitcherId) {
            pitcherLine_ = &SeasonSimulationStore::Pitching(box, pitcherId);
            pitcherLineOf_ = pitcherId;
        }
        return *pitcherLine_;
    }
    BattingLine& LineOf(const PlayerRef& batter) {
        if (!batterLine_ || batterLineOf_ != batter->id) {
            batterLine_ = &SeasonSimulationStore::Batting(box, batter->id);
            batterLineOf_ = batter->id;
        }
        return *batterLine_;
    }

    int BattingTeamScoreDiff() const {
        return SeasonSimulationStore::ScoreDiff(box, batting.teamId);
    }
    int PitchingTeamScoreDiff() const { return -BattingTeamScoreDiff(); }
    /// After the third out or a walk-off.
    bool IsOver() const {
        return outs >= kOutsPerInning || (allowWalkOff && BattingTeamScoreDiff() > 0);
    }

    /// Credits outs to the pitcher on the mound, but none beyond the third.
    void RecordOuts(int count) {
        count = std::min(count, kOutsPerInning - outs);
        outs += count;
        fielding.mound.outs += count;
        PitcherLine().outs += count;
    }

    /// Kept by `PitcherLine` and `LineOf` alone.
    PitchingLine* pitcherLine_ = nullptr;
    int pitcherLineOf_ = 0;
    BattingLine* batterLine_ = nullptr;
    int batterLineOf_ = 0;
};
