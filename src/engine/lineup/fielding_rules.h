#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"

// Who may stand where in the field, for every game, watched or simulated, and for the lineups that
// start them. The field is every place of the lineup but the designated hitter's: he never takes
// the field, and nobody who has fielded becomes the designated hitter.
namespace FieldingRules {

/// Whether the man can play the place by his own roster record: his position, one of his
/// alternates, or the designated hitter's. A lineup's copies carry the place where they play as
/// their position, so the record is looked up by id.
bool CanPlay(const PlayerData& man, std::string_view place);

/// The places of the field that the player's own record lists, his position and his alternates: a
/// bit for each, in the lineup's order.
std::uint8_t PlaceMask(const PlayerData& record);

/// Every place of the field, as `PlaceMask` has them.
inline constexpr std::uint8_t kEveryPlace = 0xFF;

/// Who of up to `kMostMen` men can play each place of the field, a bit for each man, to tell how
/// many of the places they can fill, each man at one place that he can play.
class PlaceCover {
public:
    static constexpr int kMostMen = 64;

    /// The men with their places as `PlaceMask` gives them; any after the first `kMostMen` are
    /// not seen.
    explicit PlaceCover(std::span<const std::uint8_t> plays);

    /// How many of the places the men can fill, but those whose bits `without` holds.
    int MostFilled(std::uint8_t places, std::uint64_t without = 0) const;

private:
    std::array<std::uint64_t, 8> players_{};
};

/// How many of the places the men can fill, each man at one place that he can play: `plays` holds
/// each man's places as `PlaceMask` gives them, and the man at `without`, if any, is left out.
int MostFilled(std::span<const std::uint8_t> plays, std::uint8_t places = kEveryPlace,
               int without = -1);

/// Whether the men, with their places as in `MostFilled`, fill as many places of the field without
/// the one at `leaving` as with him; always when there is nobody at `leaving`.
bool MaySpare(std::span<const std::uint8_t> plays, int leaving);

/// A man of the nine and the place where he stands.
struct Stand {
    PlayerRef man;
    std::string place;
};

/// Whether every fielder of the nine stands at a place that he can play, as nearly always: then
/// nothing is to be settled, and any change that keeps it so may be made.
bool EveryFielderCanPlay(const std::vector<Stand>& nine);

/// The places of the field that the men, each at one place he can play, leave open: none when they
/// can fill them all.
std::vector<std::string_view> OpenPlaces(const RefList<PlayerData>& men);

/// Whether the man from the bench may come in for the one in the slot, at his place: only if the
/// side can fill as many places of the field with men who can play them afterwards as before. So
/// a manager never spends his last man who can catch on a pinch hit or a pinch run.
bool MaySendIn(const std::vector<Stand>& nine, const RefList<PlayerData>& bench, int slot,
               const PlayerRef& newcomer);

/// One change of places: the man in the slot moves to the place or, with a newcomer, makes way for
/// him there.
struct FieldChange {
    int slot = 0;
    PlayerRef newcomer;
    std::string place;
};

/// As a side takes the field: the changes that put each fielder at a place he can play. A place
/// that a man of the nine can play already stays his. Any other goes first to the best glove on
/// the bench who can play it, then to a man of the nine who moves there from a place that another
/// can take, and only then to a bench player whom such a move makes room for. A place that nobody
/// can play goes to the one of the rest who is best at it. The designated hitter stays where he is.
std::vector<FieldChange> SettleField(const std::vector<Stand>& nine,
                                     const RefList<PlayerData>& bench);

/// The same for a nine that the caller has found a fielder of who cannot play where he stands,
/// with the places of the man in each slot as `PlaceMask` reads them from his own record.
std::vector<FieldChange> SettleField(const std::vector<Stand>& nine,
                                     std::span<const std::uint8_t> plays,
                                     const RefList<PlayerData>& bench);

/// Who comes in for an injured man at his place: a bench player who can play it, the ones whose
/// own position it is first and then the best overall; else the best overall, or null.
PlayerRef StandIn(const RefList<PlayerData>& bench, std::string_view place);

}  // namespace FieldingRules
