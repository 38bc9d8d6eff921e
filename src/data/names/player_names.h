#pragma once

#include "data/records/player_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

/// Turns names in Latin letters into Hangul, as far as its tables know them.
namespace PlayerNameKoreanizer {

void Normalize(const RefList<PlayerData>& players);
bool ContainsLatin(std::string_view value);

}  // namespace PlayerNameKoreanizer

/// Gives every player who is not Korean an invented Hangul name in the style of his country.
/// The same players in the same order always get the same names.
namespace FictionalPlayerNameService {

using NameSet = std::unordered_set<std::string>;

/// Renames both lists, the first one first, so that no name is handed out twice.
void Diversify(const RefList<PlayerData>& primaryPlayers,
               const RefList<PlayerData>& databasePlayers);
void Diversify(const RefList<PlayerData>& players);
void Diversify(const RefList<PlayerData>& players, NameSet& used);

/// A name that is neither blocked nor in `used`, to which it is added; nothing after 32 attempts.
std::optional<std::string> BuildUniqueName(std::string_view country, int playerId, NameSet& used);

bool IsKorean(std::string_view nationality);
bool IsLatinCountry(std::string_view country);

/// Whether the name, spaces aside, is that of a famous real player.
bool IsBlockedRealPlayerName(std::string_view candidate);

}  // namespace FictionalPlayerNameService
