/*
 * Keeps the record of who owns each draft pick and lets trades refer to picks by their text
 * labels. A pick is identified by year, original club and round, and its record is created the
 * first time it is asked for, so even a query can add to the season state. Labels go both ways:
 * `DraftPickAssetLabel` writes them, and `TryResolveDraftPickLabel` reads the year, club and round
 * back out, which means that a change to the wording or the order of the parts must be made in
 * both.
 */
#include "career/draft/pick_ownership.h"

#include "career/draft/draft_state.h"
#include "career/draft/pick_order.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "season/club_season.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"

#include <fmt/format.h>

namespace SeasonSimulationStore {
namespace {

constexpr std::string_view kAfterYear = "년 ";
constexpr std::string_view kAfterRound = "라운드 지명권";

// Keyed by the original club, not the owner: a trade changes the owner, while the original club
// and year stay as they were made.
std::int64_t ClubSeasonOf(const DraftPickOwnershipRecord& pick) {
    return ClubSeason(pick.originalTeamId, pick.year);
}

// Listing the picks that one club owns looks up every round of every club: each look-up goes
// through one club's picks of the year, not the whole year's.
ListIndex<DraftPickOwnershipRecord, &ClubSeasonOf> ownershipByClubSeason;

/// Each run of digits as a number.
std::vector<int> ExtractNumbers(std::string_view text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (const char character : text) {
        const bool digit = character >= '0' && character <= '9';
        if (digit && !inNumber) numbers.push_back(0);
        // `10LL` widens the product before it can overflow, and the result is then held within
        // `int`, so an overlong run of digits stays a large number and does not wrap.
        if (digit) numbers.back() = SaturateToInt(numbers.back() * 10LL + (character - '0'));
        inNumber = digit;
    }
    return numbers;
}

/// What stands between a label's year and its round; empty for a club's own pick.
std::string_view ClubNameIn(std::string_view label) {
    const std::size_t yearEnd = label.find(kAfterYear);
    const std::size_t roundEnd = label.rfind(kAfterRound);
    if (yearEnd == std::string_view::npos || roundEnd == std::string_view::npos) return {};
    const std::size_t start = yearEnd + kAfterYear.size();
    // The last space before the round's words precedes the round number. In a club's own label
    // that is the space right after the year, so `end` falls before `start` and the name is empty.
    const std::size_t end = label.rfind(' ', roundEnd);
    return end != std::string_view::npos && end > start ? label.substr(start, end - start) : "";
}

/// 0 when no club has that name.
int TeamIdByName(std::string_view name) {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (TeamName(teamId) == name) return teamId;
    }
    return 0;
}

bool IsTradeableBy(const DraftPickOwnershipRecord& pick, int teamId) {
    return !pick.used && pick.ownerTeamId == teamId;
}

// A label that resolves goes through `DraftPickOwnership`, so merely checking one may create the
// pick's record.
Ref<DraftPickOwnershipRecord> OwnershipFromLabel(std::string_view label, int senderTeamId) {
    const std::optional<DraftPickKey> key = TryResolveDraftPickLabel(label, senderTeamId);
    return key ? DraftPickOwnership(key->year, key->originalTeamId, key->round) : nullptr;
}

}  // namespace

Ref<DraftPickOwnershipRecord> DraftPickOwnership(int year, int originalTeamId, int round) {
    // Clamping comes before the look-up, so out-of-range arguments reach a real slot's record and
    // no stray one is added.
    originalTeamId = ClampToLeagueTeamId(originalTeamId);
    round = ClampToDraftRound(round);
    RefList<DraftPickOwnershipRecord>& records = State().draftPickOwnership;
    for (const auto& record :
         ownershipByClubSeason.All(records, ClubSeason(originalTeamId, year))) {
        if (record->round == round) return record;
    }
    // The caller gets the record held in the state, not a copy; `MarkDraftPickUsed` and the
    // transfer below write through it.
    return records.emplace_back(MakeRef(DraftPickOwnershipRecord{.year = year,
                                                                 .round = round,
                                                                 .originalTeamId = originalTeamId,
                                                                 .ownerTeamId = originalTeamId}));
}

int DraftPickOwner(int year, int originalTeamId, int round) {
    const int owner = DraftPickOwnership(year, originalTeamId, round)->ownerTeamId;
    // A record without a valid owner counts as still belonging to the original club.
    return owner > 0 ? owner : originalTeamId;
}

void MarkDraftPickUsed(int year, int originalTeamId, int round) {
    DraftPickOwnership(year, originalTeamId, round)->used = true;
}

std::vector<int> DraftRoundOrderTeamIds(int year, int round) {
    // After trades a club may appear several times in a round, or not at all.
    return Map(DraftOrder(year), [=](int teamId) { return DraftPickOwner(year, teamId, round); });
}

std::vector<DraftPickAsset> DraftPickAssetsOwnedBy(int year, int ownerTeamId) {
    const std::vector<int> order = DraftOrder(year);
    std::vector<DraftPickAsset> assets;
    int overallPick = 0;
    for (int round = 1; round <= DraftRoundCount(); ++round) {
        for (const int originalTeamId : order) {
            // Counted before the ownership test, since skipped slots also use up a number: with
            // ten clubs, the third slot of round 2 is 13 even if it is the only pick listed.
            ++overallPick;
            if (!IsTradeableBy(*DraftPickOwnership(year, originalTeamId, round), ownerTeamId))
                continue;
            assets.push_back(
                {year, round, originalTeamId, ownerTeamId, overallPick,
                 DraftPickAssetLabel(year, originalTeamId, round, overallPick, ownerTeamId)});
        }
    }
    return assets;
}

std::string DraftPickAssetLabel(int year, int originalTeamId, int round, int overallPick,
                                int ownerTeamId) {
    const std::string club = originalTeamId == ownerTeamId ? "" : TeamName(originalTeamId) + " ";
    const std::string overall = overallPick < 0 ? "" : fmt::format(" (전체 {}순위)", overallPick);
    return fmt::format("{}{}{}{}{}{}", year, kAfterYear, club, round, kAfterRound, overall);
}

std::string DraftPickSummaryText(int year, int teamId, int round) {
    // Passing the club as both original and owner keeps its name out of the label, whoever holds
    // the pick now.
    return DraftPickAssetLabel(year, teamId, round, DraftOverallPickNumber(year, teamId, round),
                               teamId);
}

std::optional<DraftPickKey> TryResolveDraftPickLabel(std::string_view label, int senderTeamId) {
    const std::string_view clubName = ClubNameIn(label);
    // An unknown name gives 0 and is refused below; it must not fall back to the sender's own
    // pick.
    const int originalTeamId = clubName.empty() ? senderTeamId : TeamIdByName(clubName);

    // The name may hold digits of its own; the round is the first number after them.
    const std::vector<int> numbers = ExtractNumbers(label);
    // For a club called "Club9", the label "2027년 Club9 3라운드 지명권 (전체 25순위)" yields 2027, 9, 3, 25.
    // The name holds one number, so the round is at index 2.
    const int roundPlace = 1 + Count(ExtractNumbers(clubName));
    if (Count(numbers) <= roundPlace || numbers.front() <= 0 || originalTeamId <= 0)
        return std::nullopt;
    return DraftPickKey{numbers.front(), ClampToDraftRound(numbers[roundPlace]), originalTeamId};
}

bool CanTransferDraftPickFromLabel(std::string_view label, int fromTeamId) {
    const Ref<DraftPickOwnershipRecord> pick = OwnershipFromLabel(label, fromTeamId);
    // A label that names an unknown club is meant as a pick, but there is none to give.
    return pick ? IsTradeableBy(*pick, fromTeamId) : ClubNameIn(label).empty();
}

bool TransferDraftPickOwnershipFromLabel(std::string_view label, int fromTeamId, int toTeamId) {
    if (fromTeamId == toTeamId || fromTeamId <= 0 || toTeamId <= 0) return false;
    const Ref<DraftPickOwnershipRecord> pick = OwnershipFromLabel(label, fromTeamId);
    if (!pick || !IsTradeableBy(*pick, fromTeamId)) return false;
    // Only the owner changes. If club 4's pick goes to club 7, club 7 can pass it on with a label
    // that names club 4.
    pick->ownerTeamId = toTeamId;
    return true;
}

}  // namespace SeasonSimulationStore
