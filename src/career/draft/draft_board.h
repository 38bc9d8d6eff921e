#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"
#include "season/records/draft_records.h"

#include <array>
#include <string_view>

/// What a club lacks, summarised once so that a whole pool can be scored against it. A pick
/// changes the club: make a new one afterwards.
class ClubDraftNeeds {
public:
    explicit ClubDraftNeeds(int teamId);

    /// How badly the club needs players at a position; 0 or more.
    float AtPosition(std::string_view position) const;

    /// The need for the player's position or, discounted, for another that he can play.
    float ForPlayer(const PlayerData& player) const;

    /// What the player is worth as cover for a thin reserve, given `ForPlayer` of him.
    float DepthValue(const PlayerData& player, float need) const;

private:
    /// By position, the pitchers' first and then the lineup's.
    std::array<float, Positions::kPitching.size() + Positions::kLineup.size()> needs_{};
    int youngReservePitchers_ = 0;
    int youngReserveBatters_ = 0;
};

namespace SeasonSimulationStore {

/// Starting pitcher, catcher, shortstop or centre field.
bool IsPremiumDraftPosition(std::string_view position);

/// A prospect's worth to any club: the sort key of the scouting board.
float DraftBoardValue(const DraftProspectRecord& prospect);

/// A prospect's worth to one club in one round.
float DraftTeamFitScore(const DraftProspectRecord& prospect, const ClubDraftNeeds& needs,
                        int round);

/// The one of these undrafted prospects whom the club's staff would take; null for an empty pool.
Ref<DraftProspectRecord> SelectDraftProspectForTeam(const RefList<DraftProspectRecord>& pool,
                                                    int teamId, int round);

}  // namespace SeasonSimulationStore
