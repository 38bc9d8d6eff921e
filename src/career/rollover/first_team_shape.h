#pragma once

#include <array>
#include <cstdint>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"

/// The shape of a computer club's first team: how many of each kind of player it carries, and who
/// can field each position. Its front office fills a place like for like and keeps each kind
/// within a real club's numbers.
namespace SeasonSimulationStore {

/// The kinds of first-team places. A designated hitter takes an infielder's place: he is the one
/// of them who no longer fields.
enum class PlaceKind : std::uint8_t { Catcher, Infielder, Outfielder, Starter, Reliever, Closer };
inline constexpr int kPlaceKindCount = 6;

PlaceKind PlaceKindOf(const PlayerData& player);

/// How many of a kind a first team carries: never fewer than `fewest` while the club has one in
/// reserve, nor more than `most`; a place left open goes to the kind furthest below `usual`.
struct PlaceQuota {
    int fewest = 0;
    int usual = 0;
    int most = 0;
};

PlaceQuota QuotaOf(PlaceKind kind);

/// The fielding positions, the designated hitter's aside: the lineup's first eight places.
inline constexpr std::array<std::string_view, 8> kFieldingPositions = {
    Positions::kCatcher,   Positions::kFirstBase, Positions::kSecondBase,  Positions::kThirdBase,
    Positions::kShortstop, Positions::kLeftField, Positions::kCenterField, Positions::kRightField};

/// The fielding positions that a player can take, at his own or at an alternate one: a bit for
/// each, in the order of `kFieldingPositions`.
std::uint8_t FieldingMask(const PlayerData& player);

/// Who of a first team can field each position.
class FieldingCover {
public:
    void Add(std::uint8_t fields);
    void Remove(std::uint8_t fields);

    /// The positions that nobody fields.
    std::uint8_t Gaps() const;

    /// Whether some of these positions would have nobody without the one who fields them.
    bool IsSoleCover(std::uint8_t fields) const;

    /// Whether `fields` holds every position that only `leaving` covers.
    bool CanStandInFor(std::uint8_t fields, std::uint8_t leaving) const;

private:
    std::array<int, kFieldingPositions.size()> fielders_{};
};

/// A second-teamer or a prospect: the players a club can call up and send down.
bool IsFarmPlayer(const PlayerData& player);

/// Calls up the club's best pitchers, then its best players, as far as its first team is short:
/// starters only while the rotation is short of its five, relievers before any other pitcher, a
/// closer only for a bullpen without one; with no reliever left in reserve and no room for another
/// starter or closer, one of them comes up to relieve. A batter's place goes to one who can field
/// a position nobody else fields, then to the kind of batter the team is shortest of. Of those
/// alike, the healthy come first.
void PromoteToFirstTeam(int teamId);

/// Sends the weakest catcher, infielder, outfielder, starter, reliever and closer of the first team
/// down when the club has a clearly better and fit one of the same kind in the second team or
/// among its prospects, who goes up; a batter only for one who fields what he fields alone. A
/// first team with more starters than its rotation instead sends its weakest starter down for the
/// best reliever in reserve.
void ExchangeWeakestFirstTeamers(int teamId);

/// Calls up what the club's first team lacks and sends down what it holds too much of: a catcher,
/// a starter, someone for a position nobody fields, a catcher who can play today when none of its
/// own can; then the surplus over its 28 places, weakest of the kind it holds most of first. The
/// calls go through `PromoteToFirstTeam` for the places left open.
void KeepFirstTeamShape(int teamId);

}  // namespace SeasonSimulationStore
