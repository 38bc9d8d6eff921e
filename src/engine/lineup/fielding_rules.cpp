#include "engine/lineup/fielding_rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <utility>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"

namespace FieldingRules {
namespace {

constexpr int kFieldPlaces = Positions::kLineup.size() - 1;
constexpr int kNobody = -1;
static_assert(kFieldPlaces == 8 && kEveryPlace == 0xFF, "a place of the field to each bit");

/// The place's index in the field, or -1 for the designated hitter's and any other text.
int FieldPlace(std::string_view place) {
    const int index = Positions::LineupPlace(place);
    return index < kFieldPlaces ? index : kNobody;
}

/// The field's places and the men who may fill them: first the fielders of the nine, by slot, then
/// the bench. Each place is matched to one man who can play it, and grown one place at a time
/// along a path of men who move on to places that they can play too.
class FieldMatching {
public:
    /// `plays` holds the places of the man in each slot of the nine, as `PlaceMask` reads them
    /// from his own record.
    FieldMatching(const std::vector<Stand>& nine, std::span<const std::uint8_t> plays,
                  const RefList<PlayerData>& bench) {
        men_.reserve(nine.size() + bench.size());
        for (int slot = 0; slot < Count(nine); ++slot) {
            if (nine[slot].place != Positions::kDesignatedHitter)
                Add(nine[slot].man, slot, plays[slot], FieldPlace(nine[slot].place));
        }
        fielders_ = Count(men_);
        // The bench holds the players' own records.
        for (const PlayerRef& reserve : bench) Add(reserve, kNobody, PlaceMask(*reserve));
    }

    int Fielders() const { return fielders_; }
    int Men() const { return Count(men_); }
    const PlayerRef& Man(int man) const { return *men_[man].player; }
    int SlotOf(int man) const { return men_[man].slot; }
    int HolderOf(int place) const { return holders_[place]; }
    int PlaceOf(int man) const { return men_[man].place; }
    /// Where the man of the nine stood before any was matched; nobody on the bench.
    int StoodAt(int man) const { return men_[man].stood; }
    bool Plays(int man, int place) const { return men_[man].plays[place]; }
    bool IsFree(int man) const { return men_[man].place == kNobody; }

    void Match(int man, int place) {
        holders_[place] = man;
        men_[man].place = place;
    }

    /// Finds a man for the empty place among the first `men`, the free ones before any who has to
    /// move for him, in the order given.
    bool Grow(int place, int men, const std::vector<int>& order) {
        std::array<bool, kFieldPlaces> seen{};
        return Grow(place, men, order, seen);
    }

    /// The men in the order given.
    std::vector<int> Everyone() const {
        std::vector<int> order(men_.size());
        for (int man = 0; man < Men(); ++man) order[man] = man;
        return order;
    }

    /// The most places filled, from scratch.
    int MostFilled() {
        const std::vector<int> order = Everyone();
        int filled = 0;
        for (int place = 0; place < kFieldPlaces; ++place) filled += Grow(place, Men(), order);
        return filled;
    }

private:
    struct Candidate {
        const PlayerRef* player = nullptr;
        int slot = kNobody;
        int place = kNobody;
        int stood = kNobody;
        std::array<bool, kFieldPlaces> plays{};
    };

    void Add(const PlayerRef& player, int slot, std::uint8_t plays, int stood = kNobody) {
        Candidate& man =
            men_.emplace_back(Candidate{.player = &player, .slot = slot, .stood = stood});
        for (int place = 0; place < kFieldPlaces; ++place)
            man.plays[place] = (plays >> place & 1) != 0;
    }

    bool Grow(int place, int men, const std::vector<int>& order,
              std::array<bool, kFieldPlaces>& seen) {
        seen[place] = true;
        for (const int man : order) {
            if (man < men && Plays(man, place) && IsFree(man)) {
                Match(man, place);
                return true;
            }
        }
        for (const int man : order) {
            if (man >= men || !Plays(man, place) || seen[PlaceOf(man)]) continue;
            const int from = PlaceOf(man);
            if (Grow(from, men, order, seen)) {
                Match(man, place);
                return true;
            }
        }
        return false;
    }

    std::vector<Candidate> men_;
    int fielders_ = 0;
    std::array<int, kFieldPlaces> holders_ = [] {
        std::array<int, kFieldPlaces> nobody{};
        nobody.fill(kNobody);
        return nobody;
    }();
};

/// The places that the nine's fielders, from their own records, and then the bench can play, and
/// who they are.
struct FieldPlayers {
    std::vector<std::uint8_t> plays;
    std::vector<int> ids;
};

FieldPlayers FieldPlays(const std::vector<Stand>& nine, const RefList<PlayerData>& bench) {
    FieldPlayers men;
    men.plays.reserve(nine.size() + bench.size());
    men.ids.reserve(nine.size() + bench.size());
    for (const Stand& stand : nine) {
        if (stand.place == Positions::kDesignatedHitter) continue;
        const PlayerRef record = FrontOfficeDataAccess::GetPlayer(stand.man->id);
        men.plays.push_back(PlaceMask(record ? *record : *stand.man));
        men.ids.push_back(stand.man->id);
    }
    for (const PlayerRef& reserve : bench) {
        men.plays.push_back(PlaceMask(*reserve));
        men.ids.push_back(reserve->id);
    }
    return men;
}

/// The places matched to men who can play them, one man to a place: the men who can play each
/// place are the bits of a word, so that finding a man for a place is a few masks.
class PlaceMatching {
public:
    PlaceMatching(const std::array<std::uint64_t, kFieldPlaces>& players, std::uint64_t without)
        : players_(players), left_(without), matched_(without) {}

    /// Finds a man for the place: a free one, else one who moves on to another place that he can
    /// play and for which a man is found in turn.
    bool Grow(int place) {
        std::uint8_t seen = 0;
        return Grow(place, seen);
    }

private:
    bool Grow(int place, std::uint8_t& seen) {
        seen |= 1u << place;
        const std::uint64_t able = players_[place] & ~left_;
        if (const std::uint64_t free = able & ~matched_; free != 0) {
            Match(std::countr_zero(free), place);
            return true;
        }
        for (std::uint64_t men = able; men != 0; men &= men - 1) {
            const int man = std::countr_zero(men);
            if ((seen >> placeOf_[man] & 1) == 0 && Grow(placeOf_[man], seen)) {
                Match(man, place);
                return true;
            }
        }
        return false;
    }

    void Match(int man, int place) {
        placeOf_[man] = static_cast<std::int8_t>(place);
        matched_ |= std::uint64_t{1} << man;
    }

    const std::array<std::uint64_t, kFieldPlaces>& players_;
    /// The men left out, who count as matched but are never asked to move.
    const std::uint64_t left_;
    std::uint64_t matched_;
    std::array<std::int8_t, PlaceCover::kMostMen> placeOf_{};
};

/// The bench, the first whose own position the place is and then the best gloves, after the men
/// of the nine in slot order.
std::vector<int> OrderForPlace(const FieldMatching& matching, int place) {
    std::vector<int> order;
    order.reserve(matching.Men());
    for (int man = 0; man < matching.Men(); ++man) order.push_back(man);
    const std::string_view name = Positions::kLineup[place];
    // Men alike keep their order on the bench, which their index tells, so the sort needs no
    // buffer to keep it.
    const auto key = [&](int man) {
        const PlayerData& player = *matching.Man(man);
        return std::tuple(Descending(player.position == name), Descending(player.stats.defense),
                          man);
    };
    std::sort(order.begin() + matching.Fielders(), order.end(),
              [&](int one, int other) { return key(one) < key(other); });
    return order;
}

}  // namespace

std::uint8_t PlaceMask(const PlayerData& record) {
    std::uint8_t mask = 0;
    const auto add = [&](std::string_view position) {
        const int place = FieldPlace(position);
        if (place != kNobody) mask |= 1u << place;
    };
    add(record.position);
    for (const std::string& position : record.alt_positions) add(position);
    return mask;
}

PlaceCover::PlaceCover(std::span<const std::uint8_t> plays) {
    for (int man = 0; man < std::min(Count(plays), kMostMen); ++man) {
        for (unsigned bits = plays[man]; bits != 0; bits &= bits - 1)
            players_[std::countr_zero(bits)] |= std::uint64_t{1} << man;
    }
}

int PlaceCover::MostFilled(std::uint8_t places, std::uint64_t without) const {
    PlaceMatching matching(players_, without);
    int filled = 0;
    for (unsigned open = places; open != 0; open &= open - 1)
        filled += matching.Grow(std::countr_zero(open));
    return filled;
}

int MostFilled(std::span<const std::uint8_t> plays, std::uint8_t places, int without) {
    const auto bit = [](int man) { return man < 0 ? 0 : std::uint64_t{1} << man; };
    if (Count(plays) <= PlaceCover::kMostMen)
        return PlaceCover(plays).MostFilled(places, bit(without));
    // A man who plays only places that as many others can play as there are places is never
    // needed: whichever of them he filled, one of those others is free to take it from him. So as
    // many men for each place as there are places are enough, which the bits of a word can hold.
    std::vector<std::uint8_t> needed;
    std::array<int, kFieldPlaces> able{};
    unsigned crowded = 0;
    for (int man = 0; man < Count(plays); ++man) {
        const unsigned mask = plays[man] & places;
        if (man == without || (mask & ~crowded) == 0) continue;
        needed.push_back(static_cast<std::uint8_t>(mask));
        for (unsigned bits = mask; bits != 0; bits &= bits - 1) {
            const int place = std::countr_zero(bits);
            if (++able[place] == kFieldPlaces) crowded |= 1u << place;
        }
    }
    return PlaceCover(needed).MostFilled(places);
}

bool MaySpare(std::span<const std::uint8_t> plays, int leaving) {
    if (leaving < 0) return true;
    if (Count(plays) > PlaceCover::kMostMen)
        return MostFilled(plays, kEveryPlace, leaving) == MostFilled(plays);
    const PlaceCover cover(plays);
    return cover.MostFilled(kEveryPlace, std::uint64_t{1} << leaving) ==
           cover.MostFilled(kEveryPlace);
}

bool CanPlay(const PlayerData& man, std::string_view place) {
    if (place == Positions::kDesignatedHitter) return true;
    const int index = FieldPlace(place);
    const PlayerRef record = FrontOfficeDataAccess::GetPlayer(man.id);
    const PlayerData& own = record ? *record : man;
    return index == kNobody ? CanField(own, place) : (PlaceMask(own) >> index & 1) != 0;
}

bool EveryFielderCanPlay(const std::vector<Stand>& nine) {
    return std::ranges::all_of(nine,
                               [](const Stand& stand) { return CanPlay(*stand.man, stand.place); });
}

std::vector<std::string_view> OpenPlaces(const RefList<PlayerData>& men) {
    FieldMatching matching({}, {}, men);
    matching.MostFilled();
    std::vector<std::string_view> open;
    for (int place = 0; place < kFieldPlaces; ++place) {
        if (matching.HolderOf(place) == kNobody) open.push_back(Positions::kLineup[place]);
    }
    return open;
}

bool MaySendIn(const std::vector<Stand>& nine, const RefList<PlayerData>& bench, int slot,
               const PlayerRef& newcomer) {
    // The men who may fill the field are the same afterwards but one: the man who leaves or, for
    // the designated hitter, the newcomer, who bats in his place and does not field.
    const FieldPlayers men = FieldPlays(nine, bench);
    const int leavingId =
        (nine[slot].place == Positions::kDesignatedHitter ? newcomer : nine[slot].man)->id;
    return MaySpare(men.plays, IndexOf(men.ids, leavingId));
}

std::vector<FieldChange> SettleField(const std::vector<Stand>& nine,
                                     const RefList<PlayerData>& bench) {
    if (EveryFielderCanPlay(nine)) return {};
    const std::vector<std::uint8_t> plays = Map(nine, [](const Stand& stand) {
        const PlayerRef record = FrontOfficeDataAccess::GetPlayer(stand.man->id);
        return PlaceMask(record ? *record : *stand.man);
    });
    return SettleField(nine, plays, bench);
}

std::vector<FieldChange> SettleField(const std::vector<Stand>& nine,
                                     std::span<const std::uint8_t> plays,
                                     const RefList<PlayerData>& bench) {
    FieldMatching matching(nine, plays, bench);
    std::array<std::vector<int>, kFieldPlaces> orders;
    const auto orderFor = [&](int place) -> const std::vector<int>& {
        if (orders[place].empty()) orders[place] = OrderForPlace(matching, place);
        return orders[place];
    };
    for (int man = 0; man < matching.Fielders(); ++man) {
        const int place = matching.StoodAt(man);
        if (place != kNobody && matching.Plays(man, place) && matching.HolderOf(place) == kNobody)
            matching.Match(man, place);
    }
    // A bench glove at the place itself, then a move within the nine, then a move that makes room
    // for the bench.
    for (int place = 0; place < kFieldPlaces; ++place) {
        if (matching.HolderOf(place) != kNobody) continue;
        for (const int man : orderFor(place)) {
            if (man >= matching.Fielders() && matching.IsFree(man) && matching.Plays(man, place)) {
                matching.Match(man, place);
                break;
            }
        }
    }
    for (const int men : {matching.Fielders(), matching.Men()}) {
        for (int place = 0; place < kFieldPlaces; ++place) {
            if (matching.HolderOf(place) == kNobody) matching.Grow(place, men, orderFor(place));
        }
    }

    // Where nobody can play a place, one of the nine who is left over stands there: the one who
    // stood there already, else the one who is best at it.
    std::vector<int> leftOver;
    for (int man = 0; man < matching.Fielders(); ++man) {
        if (matching.IsFree(man)) leftOver.push_back(man);
    }
    for (int place = 0; place < kFieldPlaces && !leftOver.empty(); ++place) {
        if (matching.HolderOf(place) != kNobody) continue;
        auto best =
            std::ranges::find(leftOver, place, [&](int man) { return matching.StoodAt(man); });
        if (best == leftOver.end()) {
            best = std::ranges::max_element(leftOver, std::less<>(), [&](int man) {
                return FreshLobbyRuntime::PositionAbility(*matching.Man(man),
                                                          Positions::kLineup[place]);
            });
        }
        matching.Match(*best, place);
        leftOver.erase(best);
    }

    // The men of the nine left over make way for the bench players brought in, each for the one who
    // stood at the newcomer's place if there is one.
    std::vector<FieldChange> changes;
    for (int newcomer = matching.Fielders(); newcomer < matching.Men(); ++newcomer) {
        if (matching.IsFree(newcomer)) continue;
        const int place = matching.PlaceOf(newcomer);
        auto outgoing =
            std::ranges::find(leftOver, place, [&](int man) { return matching.StoodAt(man); });
        if (outgoing == leftOver.end()) outgoing = leftOver.begin();
        if (outgoing == leftOver.end()) break;
        changes.push_back({.slot = matching.SlotOf(*outgoing),
                           .newcomer = matching.Man(newcomer),
                           .place = std::string(Positions::kLineup[place])});
        leftOver.erase(outgoing);
    }
    for (int man = 0; man < matching.Fielders(); ++man) {
        const int place = matching.PlaceOf(man);
        if (place != kNobody && place != matching.StoodAt(man)) {
            changes.push_back({.slot = matching.SlotOf(man),
                               .newcomer = nullptr,
                               .place = std::string(Positions::kLineup[place])});
        }
    }
    return changes;
}

PlayerRef StandIn(const RefList<PlayerData>& bench, std::string_view place) {
    return MaxBy(bench, [&](const PlayerRef& reserve) {
        return std::tuple(CanPlay(*reserve, place), reserve->position == place,
                          reserve->GetCurrentOverallRating());
    });
}

}  // namespace FieldingRules
