#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"

namespace duty_key {
inline constexpr char kTrainingFirst[] = "training-first";
inline constexpr char kTrainingFutures[] = "training-futures";
inline constexpr char kTrainingRehab[] = "training-rehab";
inline constexpr char kTradeIn[] = "trade-in";
inline constexpr char kTradeOut[] = "trade-out";
inline constexpr char kFaContract[] = "fa-contract";
inline constexpr char kRenewalContract[] = "renewal-contract";
inline constexpr char kDraftBoard[] = "draft-board";
inline constexpr char kDraftPick[] = "draft-pick";
inline constexpr char kExhibition[] = "exhibition";
inline constexpr char kVacationLineup[] = "vacation-lineup";
inline constexpr char kMatchReport[] = "match-report";
inline constexpr char kMedicalFatigue[] = "medical-fatigue";
inline constexpr char kMedicalReturn[] = "medical-return";
}  // namespace duty_key

/// A part of the manager's job that he may hand to his staff.
struct CoachDuty {
    std::string_view key;
    std::string_view group;
    std::string_view label;
    bool delegatedByDefault = false;
};

namespace CoachDutyService {

inline constexpr std::array<CoachDuty, 14> kAllDuties = {{
    {duty_key::kTrainingFirst, "훈련", "1군 훈련"},
    {duty_key::kTrainingFutures, "훈련", "퓨처스팀 훈련", true},
    {duty_key::kTrainingRehab, "훈련", "재활 훈련", true},
    {duty_key::kTradeIn, "이적 및 계약", "들어오는 트레이드 제안"},
    {duty_key::kTradeOut, "이적 및 계약", "나가는 트레이드 제안"},
    {duty_key::kFaContract, "이적 및 계약", "FA 계약 협상"},
    {duty_key::kRenewalContract, "이적 및 계약", "재계약 협상"},
    {duty_key::kDraftBoard, "드래프트", "신인 드래프트 보드", true},
    {duty_key::kDraftPick, "드래프트", "신인 드래프트 지명"},
    {duty_key::kExhibition, "경기 운영", "시범 경기 운영"},
    {duty_key::kVacationLineup, "경기 운영", "휴가 중 선발 운영"},
    {duty_key::kMatchReport, "경기 운영", "경기 분석 보고서", true},
    {duty_key::kMedicalFatigue, "메디컬", "피로도 관리", true},
    {duty_key::kMedicalReturn, "메디컬", "복귀 판단", true},
}};

bool IsDelegated(std::string_view key);

/// Hands a duty over or takes it back. Taking back the last one restores the defaults.
void SetDelegated(std::string_view key, bool delegated);

int DelegatedCount();

/// How many duties the manager keeps.
int DirectCount();

/// "코치진" or "감독".
std::string DutyOwnerLabel(std::string_view key);

/// Whether the staff decide the matter: always at a computer club, at the user's when delegated.
bool CanCoachAutoManage(int teamId, std::string_view key);
/// Whether the club is the computer's, whose staff decide every matter.
bool IsComputerClub(int teamId);

/// The duty that governs a player's training.
std::string_view TrainingDutyKey(const PlayerData& player, bool injured);

/// The delegated keys, sorted, for a save.
std::vector<std::string> DelegatedKeys();

/// Takes the known keys of a save. With none, as in a new career, the defaults apply.
void RestoreDelegatedKeys(const std::vector<std::string>& keys);

}  // namespace CoachDutyService
