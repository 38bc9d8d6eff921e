#pragma once

#include <array>
#include <string_view>

#include "data/team_tactics.h"

/// A ready-made way to play.
struct TacticsPreset {
    std::string_view name;
    std::string_view subtitle;
    TeamTacticsData tactics;
};

/// What the head coach makes of the tactics, given the club's batters.
struct TacticsVerdict {
    int fit = 0;  ///< 30 to 95.
    std::string_view comment;
};

namespace FreshLobbyRuntime {

inline constexpr std::array<TacticsPreset, 4> kTacticsPresets = {{
    {"스몰볼",
     "번트·도루로 한 점씩",
     {.attackMentality = AttackMentality::Defensive,
      .runningMentality = RunningMentality::Aggressive,
      .stealFrequency = 70,
      .buntFrequency = 70}},
    {"빅볼",
     "강공과 빅이닝",
     {.attackMentality = AttackMentality::VeryAggressive,
      .stealFrequency = 30,
      .buntFrequency = 10}},
    {"밸런스", "상황 따라 유연하게", {}},
    {"지키는 야구",
     "리드 보호, 불펜 조기 투입",
     {.attackMentality = AttackMentality::Defensive,
      .runningMentality = RunningMentality::Conservative,
      .stealFrequency = 30,
      .pitcherHook = PitcherHookMentality::Quick,
      .outfieldDepth = OutfieldDepth::Deep,
      .infieldDepth = InfieldDepth::In}},
}};

/// A bunt or steal frequency as one of three levels: rarely, normally, often.
constexpr int FrequencyIndex(int value) {
    return value < 34 ? 0 : (value < 67 ? 1 : 2);
}

/// The frequency that choosing a level stores.
constexpr int FrequencyValue(int index) {
    return index <= 0 ? 10 : (index == 1 ? 50 : 90);
}

TacticsVerdict JudgeTactics(int teamId, const TeamTacticsData& tactics);

}  // namespace FreshLobbyRuntime
