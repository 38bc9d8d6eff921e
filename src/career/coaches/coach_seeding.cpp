/*
 * Refills an empty coach market with invented coaches, two for each role. Everything about a coach
 * follows from his id and his place in the batch, so the same id and place give the same coach
 * again. The batch goes straight into the shared staff list, where the market finds it.
 */
#include "career/coaches/coach_seeding.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "career/coaches/coach_market_books.h"
#include "career/finance/round_amount.h"
#include "core/hash.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kFirstSeededId = 50000;
constexpr int kCoachesPerRole = 2;
constexpr int kBatchSize = kCoachesPerRole * Count(StaffRoles::kCoachMarketRoles);

constexpr std::array<std::string_view, 12> kSurnames = {"김", "이", "박", "최", "정", "강",
                                                        "조", "윤", "장", "임", "한", "오"};
constexpr std::array<std::string_view, 12> kGivenNames = {
    "도현", "민재", "지훈", "성호", "태윤", "준혁", "현우", "승민", "재원", "동현", "영진", "상훈"};

// Places 0 and 1 take the first role, 2 and 3 the second, and so on. Place 5 is the second coach
// of the third role and is named 강지훈: surname 5, given name (25 + 1) % 12 = 2.
StaffData SeedCoach(int id, int placeInBatch) {
    const std::string_view role = StaffRoles::kCoachMarketRoles[placeInBatch / kCoachesPerRole];
    const int placeInRole = placeInBatch % kCoachesPerRole;
    const int seed = MixHash(id, 31, 17 * TextLength(role));
    const int level = 55 + HashIndex(seed, 27);
    // Spreads the figure evenly around the level: level 60 with a spread of 3 gives 57 to 63. The
    // seed is the same each time, so abilities with the same spread are equal.
    const auto ability = [&](int spread) {
        return std::max(45, level - spread + HashIndex(seed, 2 * spread + 1));
    };

    StaffData coach;
    coach.id = id;
    coach.name = fmt::format("{}{}", kSurnames[placeInBatch % Count(kSurnames)],
                             kGivenNames[(5 * placeInBatch + placeInRole) % Count(kGivenNames)]);
    coach.role = role;
    coach.nationality = "대한민국";
    coach.age = 36 + HashIndex(seed, 25);
    coach.salary_million_krw = RoundToMultiple(static_cast<float>(level) * 2.8f, 10);
    coach.personality = placeInRole == 0 ? "분석형" : "동기부여형";
    coach.discipline = coach.tactics = ability(3);
    coach.training = coach.fatigue_management = coach.analysis = ability(4);
    coach.development = coach.injury_prevention = coach.scouting = ability(5);
    coach.motivation = coach.rehab = coach.negotiation = ability(6);
    return coach;
}

/// The first batch has ids of its own; later ones follow the highest id in the league.
int FirstIdOfBatch(const RecordList<StaffData>& staff) {
    const bool taken = Any(staff, [](const StaffRef& member) {
        return member->id >= kFirstSeededId && member->id < kFirstSeededId + kBatchSize;
    });
    // The highest id can be read without a check for null, because a taken id means that the list
    // is not empty.
    return taken ? MaxBy(staff, &StaffData::id)->id + 1 : kFirstSeededId;
}

}  // namespace

void EnsureCoachMarketInitialized() {
    RecordList<StaffData>& staff = FrontOfficeDataAccess::AllStaffSnapshot();
    // One free coach of any market role is enough to stop the seeding, so a single role may well
    // stay without candidates.
    if (Any(staff.OfTeam(0), [](const StaffRef& member) { return IsFreeAgentCoach(*member); }))
        return;
    // Fixed before the loop, since each coach added would change the answer.
    const int firstId = FirstIdOfBatch(staff);
    for (int place = 0; place < kBatchSize; ++place) {
        staff.Add(MakeRef(SeedCoach(firstId + place, place)));
    }
}

}  // namespace SeasonSimulationStore
