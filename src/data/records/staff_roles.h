#pragma once

#include "core/lists.h"
#include "data/records/staff_data.h"

#include <array>
#include <string_view>

/// The values of `StaffData::role`, as they are saved.
namespace StaffRoles {

inline constexpr std::string_view kManager = "감독";
inline constexpr std::string_view kHeadCoach = "수석코치";
inline constexpr std::string_view kPitchingCoach = "투수코치";
inline constexpr std::string_view kBullpenCoach = "불펜코치";
inline constexpr std::string_view kBatteryCoach = "배터리코치";
inline constexpr std::string_view kConditioningCoach = "컨디셔닝코치";
inline constexpr std::string_view kStrengthCoach = "스트렝스코치";
inline constexpr std::string_view kMedicalCoach = "메디컬코치";
inline constexpr std::string_view kAnalysisCoach = "전력분석코치";
inline constexpr std::string_view kGeneralScout = "스카우트";

// Families: each is also the beginning of the posts listed under it, so it finds them all.
inline constexpr std::string_view kBattingCoach = "타격코치";
inline constexpr std::string_view kMainBattingCoach = "타격코치(메인)";
inline constexpr std::string_view kAssistantBattingCoach = "타격코치(보조)";

inline constexpr std::string_view kFieldingCoach = "수비코치";
inline constexpr std::string_view kInfieldCoach = "수비코치(내야)";
inline constexpr std::string_view kOutfieldCoach = "수비코치(외야)";

inline constexpr std::string_view kBaseCoach = "작전/주루코치";
inline constexpr std::string_view kFirstBaseCoach = "작전/주루코치(1루)";
inline constexpr std::string_view kThirdBaseCoach = "작전/주루코치(3루)";

inline constexpr std::string_view kScout = "스카우터";
inline constexpr std::string_view kDomesticScout = "스카우터(국내)";
inline constexpr std::string_view kOverseasScout = "스카우터(해외)";
inline constexpr std::string_view kAmateurScout = "스카우터(아마)";

inline constexpr std::string_view kDataAnalyst = "데이터 분석가";
inline constexpr std::string_view kStrategyAnalyst = "데이터 분석가(전략)";
inline constexpr std::string_view kPitchAnalyst = "데이터 분석가(투구)";
inline constexpr std::string_view kBattedBallAnalyst = "데이터 분석가(타구)";

/// The posts that every club fills from the coach market, in the order of its vacancy lists.
inline constexpr std::array<std::string_view, 18> kCoachMarketRoles = {
    kHeadCoach,        kPitchingCoach,         kBullpenCoach,
    kMainBattingCoach, kAssistantBattingCoach, kInfieldCoach,
    kOutfieldCoach,    kFirstBaseCoach,        kThirdBaseCoach,
    kBatteryCoach,     kConditioningCoach,     kStrengthCoach,
    kDomesticScout,    kOverseasScout,         kAmateurScout,
    kStrategyAnalyst,  kPitchAnalyst,          kBattedBallAnalyst};

/// Whether the member's role is `role` or begins with it. Nobody holds the empty role.
inline bool Holds(const StaffData& member, std::string_view role) {
    return !role.empty() && member.role.starts_with(role);
}

/// The first of the staff who holds the role, or null.
inline StaffRef FirstHolder(const RefList<StaffData>& staff, std::string_view role) {
    return FirstWhere(staff, [role](const StaffRef& member) { return Holds(*member, role); });
}

}  // namespace StaffRoles
