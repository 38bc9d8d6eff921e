#pragma once

#include "data/records/player_data.h"
#include "season/records/retirement_records.h"

/// Why a player retires, as it is saved and printed.
namespace retirement_reason {
inline constexpr char kInjury[] = "장기 부상과 재활 부담";
inline constexpr char kNewCareer[] = "몸 상태와 커리어 전환 고민";
inline constexpr char kNoPlayingTime[] = "출전 기회 감소";
inline constexpr char kNoContract[] = "계약 만료 후 현역 연장 어려움";
inline constexpr char kDecline[] = "기량 저하";
inline constexpr char kOldAge[] = "베테랑으로서의 마무리";
inline constexpr char kOwnChoice[] = "선수 본인의 현역 마무리 판단";
}  // namespace retirement_reason

namespace SeasonSimulationStore {

/// Judges whether the player retires after that season, against the league's first teams, whose
/// mean overall is given. While his circumstances stay the same, so does the answer.
RetirementCandidate BuildRetirementCandidate(const PlayerRef& player, int year,
                                             float firstTeamMean);

/// False only for a player whom `BuildRetirementCandidate` would not retire, and found at a
/// fraction of its cost: a league's whole list of players is judged twice a year.
bool MightRetire(const PlayerData& player, int year, float firstTeamMean);

/// Whether the player leaves the game unnoticed: a young free agent whom no club wanted. The news
/// reports a career's end, and he had none to speak of.
bool LeavesUnreported(const PlayerData& player);

/// Whether his retirement is front-page news.
bool IsRetiringStar(const PlayerData& player);

}  // namespace SeasonSimulationStore
