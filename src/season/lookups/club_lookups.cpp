/*
 * Answers a club's name and ground from its own data first, and from a fixed table when the club
 * is not found or its text is missing. Ids of 0 or less are turned away before that, which the
 * table look-up relies on.
 */
#include "season/lookups/club_lookups.h"

#include <algorithm>
#include <string_view>

#include "core/lists.h"
#include "core/text.h"

namespace FreshLobbyRuntime {
namespace {

struct StandIn {
    std::string_view name;
    std::string_view stadium;
};

/// What a club is called when its own data does not say.
constexpr StandIn kStandIns[] = {
    {"서울 울브스", "서울 울브스 파크"}, {"서울 드래곤스", "한강 드래곤 스타디움"},
    {"부산 웨이브스", "부산 오션파크"},  {"대구 루스터스", "대구 루스터스 스타디움"},
    {"인천 샤크스", "인천 블루 아레나"}, {"광주 피닉스", "광주 피닉스 파크"},
    {"대전 불스", "대전 불 아레나"},     {"수원 매그파이스", "수원 매그파이 필드"},
    {"창원 메카트릭스", "창원 메카 돔"}, {"춘천 호크스", "춘천 호크스 파크"},
};

const StandIn& StandInFor(int teamId) {
    // Ids count from 1 and places from 0, so id 3 reads place 2. Ids beyond the table share its
    // last entry: with ten entries, id 12 reads place 9. An id below 1 would index before the
    // array, so callers must rule it out.
    return kStandIns[std::min(teamId, Count(kStandIns)) - 1];
}

}  // namespace

std::string GetTeamName(int teamId) {
    if (teamId <= 0) return "";
    const TeamRef team = FrontOfficeDataAccess::FindKnownTeam(teamId);
    return team && !IsBlank(team->name) ? team->name : std::string(StandInFor(teamId).name);
}

std::string GetTeamName() {
    return GetTeamName(SelectedTeamId());
}

std::string StadiumName(int teamId) {
    if (teamId <= 0) return "";
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    return team && !team->stadium.empty() ? team->stadium : std::string(StandInFor(teamId).stadium);
}

}  // namespace FreshLobbyRuntime
