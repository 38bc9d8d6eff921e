#include "engine/lineup/fielding_rules.h"

#include <algorithm>
#include <array>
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
    FieldMatching(const std::vector<Stand>& nine, const RefList<PlayerData>& bench) {
        men_.reserve(nine.size() + bench.size());
        for (int slot = 0; slot < Count(nine); ++slot) {
            if (nine[slot].place == Positions::kDesignatedHitter) continue;
            const PlayerRef record = FrontOfficeDataAccess::GetPlayer(nine[slot].man->id);
            Add(nine[slot].man, slot, PlaceMask(record ? *record : *nine[slot].man));
        }
        fielders_ = Count(men_);
        // The bench holds the players' own records.
        for (const PlayerRef& reserve : bench) Add(reserve, kNobody, PlaceMask(*reserve));
    }

    int Fielders() const { return fielders_; }
    int Men() const { return Count(men_); }
    const PlayerRef& Man(int man) const { return men_[man].player; }
    int SlotOf(int man) const { return men_[man].slot; }
    int HolderOf(int place) const { return holders_[place]; }
    int PlaceOf(int man) const { return men_[man].place; }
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

    /// Takes the man out: he plays nowhere, and his place is empty.
    void Drop(int man) {
        if (!IsFree(man)) holders_[PlaceOf(man)] = kNobody;
        men_[man].place = kNobody;
        men_[man].plays.fill(false);
    }

    /// The index of the player among the men, or -1.
    int IndexOf(const PlayerRef& player) const {
        for (int man = 0; man < Men(); ++man) {
            if (men_[man].player->id == player->id) return man;
        }
        return kNobody;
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
        PlayerRef player;
        int slot = kNobody;
        int place = kNobody;
        std::array<bool, kFieldPlaces> plays{};
    };

    void Add(const PlayerRef& player, int slot, std::uint8_t plays) {
        Candidate& man = men_.emplace_back(Candidate{.player = player, .slot = slot});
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

/// The bench, the first whose own position the place is and then the best gloves, after the men
/// of the nine in slot order.
std::vector<int> OrderForPlace(const FieldMatching& matching, int place) {
    std::vector<int> order;
    order.reserve(matching.Men());
    for (int man = 0; man < matching.Men(); ++man) order.push_back(man);
    const std::string_view name = Positions::kLineup[place];
    std::stable_sort(order.begin() + matching.Fielders(), order.end(), [&](int one, int other) {
        const PlayerData& first = *matching.Man(one);
        const PlayerData& second = *matching.Man(other);
        return std::tuple(first.position == name, first.stats.defense) >
               std::tuple(second.position == name, second.stats.defense);
    });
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

int FieldablePlaces(const std::vector<Stand>& nine, const RefList<PlayerData>& bench) {
    return FieldMatching(nine, bench).MostFilled();
}

std::vector<std::string_view> OpenPlaces(const RefList<PlayerData>& men) {
    FieldMatching matching({}, men);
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
    // the designated hitter, the newcomer, who bats in his place and does not field. The side
    // fills as many places without him if he is not needed, or if another can take his place.
    FieldMatching matching(nine, bench);
    matching.MostFilled();
    const int leaving = matching.IndexOf(
        nine[slot].place == Positions::kDesignatedHitter ? newcomer : nine[slot].man);
    if (leaving == kNobody || matching.IsFree(leaving)) return true;
    const int place = matching.PlaceOf(leaving);
    matching.Drop(leaving);
    return matching.Grow(place, matching.Men(), matching.Everyone());
}

std::vector<FieldChange> SettleField(const std::vector<Stand>& nine,
                                     const RefList<PlayerData>& bench) {
    if (EveryFielderCanPlay(nine)) return {};
    FieldMatching matching(nine, bench);
    std::array<std::vector<int>, kFieldPlaces> orders;
    const auto orderFor = [&](int place) -> const std::vector<int>& {
        if (orders[place].empty()) orders[place] = OrderForPlace(matching, place);
        return orders[place];
    };
    std::vector<int> current(matching.Fielders(), kNobody);
    for (int man = 0; man < matching.Fielders(); ++man) {
        const int place = FieldPlace(nine[matching.SlotOf(man)].place);
        current[man] = place;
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
        auto best = std::ranges::find(leftOver, place, [&](int man) { return current[man]; });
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
    std::vector<int> newcomers;
    for (int man = matching.Fielders(); man < matching.Men(); ++man) {
        if (!matching.IsFree(man)) newcomers.push_back(man);
    }
    for (const int newcomer : newcomers) {
        const int place = matching.PlaceOf(newcomer);
        auto outgoing = std::ranges::find(leftOver, place, [&](int man) { return current[man]; });
        if (outgoing == leftOver.end()) outgoing = leftOver.begin();
        if (outgoing == leftOver.end()) break;
        changes.push_back({.slot = matching.SlotOf(*outgoing),
                           .newcomer = matching.Man(newcomer),
                           .place = std::string(Positions::kLineup[place])});
        leftOver.erase(outgoing);
    }
    for (int man = 0; man < matching.Fielders(); ++man) {
        const int place = matching.PlaceOf(man);
        if (place != kNobody && place != current[man]) {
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
