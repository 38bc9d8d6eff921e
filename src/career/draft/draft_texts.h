#pragma once

#include "core/ref.h"
#include "season/records/draft_records.h"

#include <string>
#include <string_view>

/// The phrases that draft reports are made of.
namespace SeasonSimulationStore {

/// "김민준(SP), 이도현(C)", or "-".
std::string DraftPoolHeadlineText(const RefList<DraftProspectRecord>& prospects);

/// "1R 김민준(SP), 2R 이도현(C)", or "없음".
std::string DraftPickListText(const RefList<DraftPickRecord>& picks);

/// The club's three neediest positions, each with its label.
std::string DraftNeedSummary(int teamId);

std::string_view DraftFitLabel(float needScore);

/// "S", "A", "B" or "C".
std::string_view DraftPotentialLabel(int potentialHint);

/// A scout's write-up of the prospect whom he recommends to a club in that rank.
std::string DraftProspectReportBody(int teamId, const DraftProspectRecord& prospect, int rank);

/// The press's verdict on a pick.
std::string_view DraftPickComment(const DraftPickRecord& pick);

}  // namespace SeasonSimulationStore
