#pragma once

#include "data/records/player_data.h"

#include <string_view>

/// Whether the nationality, trimmed, is exactly one of the usual spellings of Korea.
bool IsKoreanNationality(std::string_view nationality);

/// Whether the nationality is blank, Korean, or the active league's country by code or name.
bool IsDomesticNationality(std::string_view nationality);

/// Whether the player counts against a club's limit of foreigners.
inline bool IsForeignPlayer(const PlayerData& player) {
    return !IsDomesticNationality(player.nationality);
}
inline bool IsForeignPlayer(const PlayerRef& player) {
    return player && IsForeignPlayer(*player);
}
