#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "core/date_time.h"

enum class GameSaveStorage { Local, Cloud };

/// Describes a save: inside its file, and as a row of the save list.
struct GameSaveSlotInfo {
    std::string slotId;
    std::string careerId;
    std::string displayName;
    std::string savedAtUtc;  ///< ISO 8601; see `GameSaveService::ParseUtc`.
    std::string gameDate;    ///< "yyyy-MM-dd HH:mm".
    std::string managerName;
    std::string teamName;
    int teamId = 0;
    int seasonYear = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    std::string gameMode;
    std::string leagueId;
    std::string countryCode;

    // Set by the save list, whatever the file itself says.
    std::int64_t fileSizeBytes = 0;
    GameSaveStorage storage = GameSaveStorage::Local;
    std::optional<std::string> sourcePath;
};
BOOST_DESCRIBE_STRUCT(GameSaveSlotInfo, (),
                      (slotId, careerId, displayName, savedAtUtc, gameDate, managerName, teamName,
                       teamId, seasonYear, wins, draws, losses, gameMode, leagueId, countryCode,
                       fileSizeBytes, storage, sourcePath))

namespace GameSaveService {

inline constexpr bool kCloudAvailable = false;
inline constexpr char kCloudStatus[] = "Steamworks 연결 후 사용할 수 있습니다.";

inline constexpr char kUtcPattern[] = "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'";

/// The moment of a `savedAtUtc`; the minimum date when it does not parse.
inline DateTime ParseUtc(std::string_view text) {
    const auto precise = DateTime::Parse(text, kUtcPattern);
    return precise ? *precise
                   : DateTime::Parse(text, "yyyy-MM-dd'T'HH:mm:ss'Z'").value_or(DateTime::Min());
}

}  // namespace GameSaveService
