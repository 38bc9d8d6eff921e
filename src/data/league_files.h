#pragma once

#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "data/records/team_data.h"

#include <optional>
#include <string_view>

/// Reads the packaged league files as they stand, without any load-time rewrite.
namespace LeagueFiles {

inline constexpr char kTeams[] = "teams";
inline constexpr char kPlayers[] = "players";
inline constexpr char kStaff[] = "staff";

/// What a resource path lacks to name its file.
inline constexpr char kFileEnding[] = ".json";

bool Exists(std::string_view resourcePath);

/// The records at a resource path such as "Data/KBO/teams". Nothing when the file is missing, or
/// when it does not parse, which is logged as an error.
std::optional<RefList<TeamData>> ReadTeams(std::string_view resourcePath);
std::optional<RefList<PlayerData>> ReadPlayers(std::string_view resourcePath);
std::optional<RefList<StaffData>> ReadStaff(std::string_view resourcePath);

}  // namespace LeagueFiles
