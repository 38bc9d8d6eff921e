/*
 * Decides whom a club drafts from a pool of prospects. ClubDraftNeeds goes through the squad once
 * and keeps a need for each position; the scores then mix that need with a prospect's general
 * worth, his upside and his age, with weights that change by round. SelectDraftProspectForTeam
 * ties it together, and builds the needs anew on each call because a pick changes the squad.
 */
#include "career/draft/draft_board.h"

#include "career/market/free_agency.h"
#include "career/market/free_agent_bids.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr int kOldestYoungPlayer = 24;
constexpr float kAltPositionShare = 0.78f;

// A running mean that leaves it to the reader to say what an empty group counts as, so no division
// by zero arises.
class Mean {
public:
    void Add(float value) {
        total_ += value;
        ++count_;
    }
    float Or(float whenEmpty) const { return count_ > 0 ? total_ / count_ : whenEmpty; }

private:
    float total_ = 0.0f;
    int count_ = 0;
};

/// Those of a club who can play one position.
struct PositionDepth {
    int players = 0;
    int firstTeamers = 0;
    int prospects = 0;
    Mean age;
    Mean overall;
    Mean youngOverall;
};

/// The positions a club's needs are summed up for, pitchers first.
constexpr auto kNeedPositions = [] {
    std::array<std::string_view, Positions::kPitching.size() + Positions::kLineup.size()> all{};
    std::ranges::copy(Positions::kLineup, std::ranges::copy(Positions::kPitching, all.begin()).out);
    return all;
}();

using SquadDepth = std::array<PositionDepth, kNeedPositions.size()>;

/// Which of `kNeedPositions` the code is, or their count for none.
std::size_t NeedPositionIndex(std::string_view code) {
    if (const int place = Positions::LineupPlace(code); place >= 0) {
        return Positions::kPitching.size() + static_cast<std::size_t>(place);
    }
    const int pitching = Positions::PitchingPlace(code);
    return pitching >= 0 ? static_cast<std::size_t>(pitching) : kNeedPositions.size();
}

/// Those of `kNeedPositions` that the player can play, one bit each.
unsigned NeedPositionsOf(const PlayerData& player) {
    unsigned playable = 0;
    const auto add = [&playable](std::string_view code) {
        const std::size_t index = NeedPositionIndex(code);
        if (index < kNeedPositions.size()) playable |= 1u << index;
    };
    add(player.position);
    for (const std::string& position : player.alt_positions) add(position);
    return playable;
}

/// The depth at every position of `kNeedPositions`, in one look along the squad.
SquadDepth DepthOf(const RefList<PlayerData>& squad) {
    SquadDepth depths;
    for (const PlayerRef& player : squad) {
        const float overall = player->GetCurrentOverallRating();
        const bool young = player->age <= kOldestYoungPlayer;
        const unsigned playable = NeedPositionsOf(*player);
        for (std::size_t i = 0; i < kNeedPositions.size(); ++i) {
            if ((playable & (1u << i)) == 0) continue;
            PositionDepth& depth = depths[i];
            ++depth.players;
            depth.firstTeamers += player->roster_level == RosterLevels::kFirstTeam;
            depth.prospects += player->roster_level == RosterLevels::kProspect;
            depth.age.Add(static_cast<float>(player->age));
            depth.overall.Add(overall);
            if (young) depth.youngOverall.Add(overall);
        }
    }
    return depths;
}

float ScarcityAt(std::string_view position, int players) {
    // Starters have a threshold of their own: the eighth ends their scarcity, and they never reach
    // the rule for the other premium positions, where the third does.
    if (position == Positions::kStarter) return players < 8 ? 8.0f : 0.0f;
    return SeasonSimulationStore::IsPremiumDraftPosition(position) && players < 3 ? 6.0f : 0.0f;
}

// Each part is capped, so no single lack can swamp the others. A position without any player
// scores 16 + 10 + 2.5 + 12 + 7 = 47.5 from the fallback values, before scarcity; for a catcher 6
// more make it 53.5.
float TeamDraftNeedScore(const PositionDepth& depth, std::string_view position) {
    const float meanAge = depth.age.Or(31.0f);
    const float thinFirstTeam = depth.firstTeamers < 2 ? 16.0f : 0.0f;
    const float thinFarm = depth.prospects < 2 ? 10.0f : 0.0f;
    // Starts with a step: a mean age just under 31 adds nothing, 31 adds 2.5, and the cap of 12 is
    // reached at 34.8.
    const float aging = meanAge >= 31.0f ? Clamp((meanAge - 30.0f) * 2.5f, 0.0f, 12.0f) : 0.0f;
    const float weakness = Clamp((66.0f - depth.overall.Or(55.0f)) * 1.2f, 0.0f, 12.0f);
    const float weakYouth = Clamp((60.0f - depth.youngOverall.Or(50.0f)) * 0.7f, 0.0f, 8.0f);
    return thinFirstTeam + thinFarm + aging + weakness + weakYouth +
           ScarcityAt(position, depth.players);
}

}  // namespace

ClubDraftNeeds::ClubDraftNeeds(int teamId) {
    const RefList<PlayerData>& squad = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    const SquadDepth depths = DepthOf(squad);
    for (std::size_t i = 0; i < kNeedPositions.size(); ++i) {
        needs_[i] = TeamDraftNeedScore(depths[i], kNeedPositions[i]);
    }
    for (const PlayerRef& player : squad) {
        // Young players already in the first team are left out: the two counts are of the reserve
        // that DepthValue measures.
        if (player->age <= kOldestYoungPlayer && player->roster_level != RosterLevels::kFirstTeam) {
            ++(player->IsPitcher() ? youngReservePitchers_ : youngReserveBatters_);
        }
    }
}

float ClubDraftNeeds::AtPosition(std::string_view position) const {
    // Asked for every prospect at every pick: the code is found among the dozen as one number.
    const std::size_t index = NeedPositionIndex(position);
    // A code that is not among the known positions counts as no need rather than as an error.
    return index < needs_.size() ? needs_[index] : 0.0f;
}

float ClubDraftNeeds::ForPlayer(const PlayerData& player) const {
    float need = AtPosition(player.position);
    for (const std::string& position : player.alt_positions) {
        // With a need of 20 at his own position and 40 at another he can play, the player counts
        // for 0.78 * 40 = 31.2.
        need = std::max(need, kAltPositionShare * AtPosition(position));
    }
    return need;
}

float ClubDraftNeeds::DepthValue(const PlayerData& player, float need) const {
    // A full reserve is 8 young pitchers or 10 young batters, and anything beyond that counts as
    // no open place. With 5 such pitchers and a need of 40, a pitcher is worth 14 + 3 = 17.
    const int openPlaces =
        player.IsPitcher() ? 8 - youngReservePitchers_ : 10 - youngReserveBatters_;
    return need * 0.35f + Clamp(openPlaces, 0, 10);
}

namespace SeasonSimulationStore {
namespace {

// The weights add up to 1, so the score stays on the scale of the stats themselves.
float DraftMakeupScore(const PlayerStats& stats) {
    return stats.professionalism * 0.34f + stats.consistency * 0.24f + stats.adaptability * 0.18f +
           stats.competitiveness * 0.14f + stats.pressure * 0.10f;
}

/// Early rounds go for the best player; later ones for upside and for depth.
float RoundScore(const DraftProspectRecord& prospect, const ClubDraftNeeds& needs, int round) {
    const PlayerData& player = *prospect.player;
    const float board = DraftBoardValue(prospect);
    const float overall = player.GetCurrentOverallRating();
    const float upside = Clamp(prospect.potentialHint - overall, 0.0f, 34.0f);
    const float need = needs.ForPlayer(player);
    const float premium = IsPremiumDraftPosition(player.position) ? 5.0f : 0.0f;
    // Three steps: 6 up to age 18, 3 at 19 and 20, and -2 from 21 on.
    const float youth = player.age < 19 ? 6.0f : (player.age <= 20 ? 3.0f : -2.0f);
    switch (round) {
        case 1:
            return board * 1.05f + overall * 0.2f + upside * 0.55f + need * 0.95f + premium + youth;
        case 2:
            return board * 0.88f + overall * 0.28f + upside * 0.42f + need * 1.18f +
                   premium * 0.65f + youth * 0.65f;
        case 3:
            return board * 0.72f + overall * 0.2f + upside * 0.62f + need * 1.04f +
                   needs.DepthValue(player, need) + youth;
        // Serves every round after the third. The bonus for premium positions has ended with round
        // two, and the rating now counts only through the board value and the upside; age gives 6
        // below 20 but costs nothing extra above.
        default:
            return board * 0.58f + upside * 0.82f + need * 0.74f +
                   needs.DepthValue(player, need) * 1.1f + (player.age < 20 ? 6.0f : 0.0f);
    }
}

/// Which kinds of player a club must draft, whatever its scouts think of them.
struct Shortage {
    bool pitchers = false;
    bool batters = false;
};

/// A club too large to sign free agents has only the draft to replace those who leave. Its needs
/// do not see to that: they count the leavers, and grow with every weak pick at a position.
Shortage ShortageAfterSeason(int teamId, int year) {
    int pitchers = 0;
    int batters = 0;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        // Players whose contracts have ended by that year are left out, so the counts show who
        // remains for the next season.
        if (!HasContractEnded(*player, year)) ++(player->IsPitcher() ? pitchers : batters);
    }
    // Below this size nothing is forced, and the scores alone decide.
    if (pitchers + batters < kFreeAgencyOrganizationLimit) return {};
    return {.pitchers = pitchers < kFirstTeamMinimumPitchers,
            .batters = batters < kFirstTeamTargetSize - kFirstTeamMinimumPitchers};
}

}  // namespace

bool IsPremiumDraftPosition(std::string_view position) {
    // Asked of every prospect at every pick: compared with each code in place, which the compiler
    // does without a call, rather than looked for in a list.
    return position == Positions::kStarter || position == Positions::kCatcher ||
           position == Positions::kShortstop || position == Positions::kCenterField;
}

float DraftBoardValue(const DraftProspectRecord& prospect) {
    const PlayerData& player = *prospect.player;
    // A prospect of 18 rated 50 with a potential of 80 is worth 34 + 25.6 - 4.5 = 55.1; each
    // further year of age costs a quarter of a point.
    return player.GetCurrentOverallRating() * 0.68f + prospect.potentialHint * 0.32f -
           player.age * 0.25f;
}

float DraftTeamFitScore(const DraftProspectRecord& prospect, const ClubDraftNeeds& needs,
                        int round) {
    const PlayerStats& stats = prospect.player->stats;
    // Character weighs more from the third round on.
    const float makeup = (round < 3 ? 0.18f : 0.30f) * DraftMakeupScore(stats);
    // An injury figure up to 54 costs nothing; from 78 on the cost stays at its most, 4.32.
    const float fragility = Clamp(stats.injuryFrequency - 54, 0, 24) * 0.18f;
    return RoundScore(prospect, needs, round) + makeup - fragility;
}

Ref<DraftProspectRecord> SelectDraftProspectForTeam(const RefList<DraftProspectRecord>& pool,
                                                    int teamId, int round) {
    // Must come before the first prospect is read below. His year stands for the whole pool, so
    // the pool has to belong to one draft.
    if (pool.empty()) return nullptr;
    const ClubDraftNeeds needs(teamId);
    const Shortage shortage = ShortageAfterSeason(teamId, pool.front()->year);
    return MaxBy(pool, [&](const Ref<DraftProspectRecord>& prospect) {
        const bool lacking = prospect->player->IsPitcher() ? shortage.pitchers : shortage.batters;
        // Compared from left to right: a prospect of a kind the club lacks beats any other,
        // whatever the scores. If the pool has none of that kind, or the club lacks both, the fit
        // decides, then the board value, and at last the lower id, so the choice does not depend
        // on the pool's order.
        return std::tuple(lacking, DraftTeamFitScore(*prospect, needs, round),
                          DraftBoardValue(*prospect), Descending(prospect->player->id));
    });
}

}  // namespace SeasonSimulationStore
