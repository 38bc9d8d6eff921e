#pragma once

#include <string_view>

#include "data/records/player_data.h"

namespace ScoutAIService {

/// The mode that favours youth; every other scores alike.
inline constexpr char kDraftMode[] = "draft";

/// The players of other clubs or none in the pool whom the club's scouts want most; at least one
/// is asked for.
RefList<PlayerData> RecommendPlayers(int teamId, const RefList<PlayerData>& pool, int count,
                                     std::string_view mode);

}  // namespace ScoutAIService
