#pragma once

#include "core/ref.h"
#include "season/records/draft_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What identifies a pick. Its overall number does not: that moves with the standings.
struct DraftPickKey {
    int year = 0;
    int round = 0;
    int originalTeamId = 0;

    bool operator==(const DraftPickKey&) const = default;
};

/// Who holds which pick, and the labels by which trades name them. Nothing here saves.
namespace SeasonSimulationStore {

/// A pick's record, made on first use with its original club as the owner.
Ref<DraftPickOwnershipRecord> DraftPickOwnership(int year, int originalTeamId, int round);

/// The club that will pick in another's slot, or that club itself.
int DraftPickOwner(int year, int originalTeamId, int round);

void MarkDraftPickUsed(int year, int originalTeamId, int round);

/// The owner of each slot of a round, in picking order.
std::vector<int> DraftRoundOrderTeamIds(int year, int round);

/// The year's picks that the club holds and has not used, earliest first.
std::vector<DraftPickAsset> DraftPickAssetsOwnedBy(int year, int ownerTeamId);

/// "2027년 3라운드 지명권 (전체 25순위)". An acquired pick names its original club after the year;
/// a negative `overallPick` is left out.
std::string DraftPickAssetLabel(int year, int originalTeamId, int round, int overallPick,
                                int ownerTeamId);

/// The label of a club's own pick.
std::string DraftPickSummaryText(int year, int teamId, int round);

/// The pick that a label names: that of the club named in it, else the sender's own.
std::optional<DraftPickKey> TryResolveDraftPickLabel(std::string_view label, int senderTeamId);

/// False when the label names a pick that is used or not the sender's. A text that names no pick
/// raises no objection.
bool CanTransferDraftPickFromLabel(std::string_view label, int fromTeamId);

/// Hands a pick over; false, with nothing changed, when the sender cannot give it.
bool TransferDraftPickOwnershipFromLabel(std::string_view label, int fromTeamId, int toTeamId);

}  // namespace SeasonSimulationStore
