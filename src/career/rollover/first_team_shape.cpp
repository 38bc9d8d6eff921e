#include "career/rollover/first_team_shape.h"

#include <algorithm>
#include <functional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/lineup/picking.h"
#include "season/health/availability.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

/// How much better a reserve must be than the weakest of the first team to take his place, so that
/// a point gained in training does not send two players up and down all season.
constexpr float kCallUpMargin = 1.0f;

/// Five starters make the rotation and a sixth covers a hurt one; a second team develops the rest.
/// The rest of the staff relieves, one or two of them closing; a real club carries two catchers,
/// six infielders and five outfielders among its batters.
constexpr std::array<PlaceQuota, kPlaceKindCount> kQuotas = {{
    {.fewest = 2, .usual = 2, .most = 4},                                             // catchers
    {.fewest = 0, .usual = 6, .most = kFirstTeamTargetSize},                          // infielders
    {.fewest = 0, .usual = 5, .most = kFirstTeamTargetSize},                          // outfielders
    {.fewest = kRotationSlots, .usual = kRotationSlots, .most = kRotationSlots + 1},  // starters
    {.fewest = 0, .usual = 8, .most = kFirstTeamTargetSize},                          // relievers
    {.fewest = 0, .usual = 1, .most = 2},                                             // closers
}};

int Index(PlaceKind kind) {
    return static_cast<int>(kind);
}

bool IsPitcherKind(PlaceKind kind) {
    return kind == PlaceKind::Starter || kind == PlaceKind::Reliever || kind == PlaceKind::Closer;
}

bool IsHurt(const PlayerData& player) {
    return GetActiveInjury(player.id) != nullptr;
}

/// Whether the player is out of today's game: hurt, or held back for the day as one who changed
/// clubs today or is under a doctor's watch. The lineup tells it alike.
bool IsOutToday(const PlayerData& player) {
    return IsPlayerLockedForCurrentGame(player.id);
}

/// How a front office ranks the players it can call up or send down: the healthy above the hurt,
/// then the better above the weaker. A day's hold costs nobody his place.
std::tuple<bool, float> CallUpRank(const PlayerData& player) {
    return {!IsHurt(player), player.GetLiveOverallRating()};
}

/// The places of the field that the first team's batters who can play today, but `without`, cannot
/// fill, each man at one place that he can play.
std::vector<std::string_view> OpenPlacesToday(const RefList<PlayerData>& regulars,
                                              const PlayerData* without = nullptr) {
    return FieldingRules::OpenPlaces(Filter(regulars, [&](const PlayerRef& player) {
        return player.get() != without && !player->IsPitcher() && !IsOutToday(*player);
    }));
}

/// A club's first team and the reserves it can call up, counted by kind as it changes.
class Squad {
public:
    explicit Squad(int teamId) {
        for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
            const bool regular = IsFirstTeamPlayer(*player);
            if (!regular && !IsFarmPlayer(*player)) continue;
            if (IsRetiredPlayer(player->id)) continue;
            if (regular) {
                Count(*player, 1);
                regulars_.push_back(player);
            } else {
                reserves_.push_back(player);
            }
        }
    }

    const RefList<PlayerData>& Regulars() const { return regulars_; }
    const RefList<PlayerData>& Reserves() const { return reserves_; }
    const FieldingCover& Cover() const { return cover_; }
    int Size() const { return static_cast<int>(regulars_.size()); }
    int Pitchers() const { return pitchers_; }
    int Batters() const { return Size() - pitchers_; }
    int CountOf(PlaceKind kind) const { return counts_[Index(kind)]; }
    /// How far the kind stands above its usual number; below it, how far short it is.
    int SurplusOf(PlaceKind kind) const { return CountOf(kind) - QuotaOf(kind).usual; }

    /// Whether one of the kind may go without taking it below its fewest.
    bool CanLoseOneOf(PlaceKind kind) const { return CountOf(kind) > QuotaOf(kind).fewest; }

    void CallUp(const PlayerRef& player) {
        player->roster_level = RosterLevels::kFirstTeam;
        Count(*player, 1);
        std::erase(reserves_, player);
        regulars_.push_back(player);
    }

    /// Calls up a starter or a closer to take a reliever's place, and the role with it: from now
    /// on he relieves, and is counted a reliever.
    void CallUpToRelieve(const PlayerRef& player) {
        player->SetPosition(Positions::kReliever);
        CallUp(player);
    }

    void SendDown(const PlayerRef& player) {
        player->roster_level = RosterLevels::kSecondTeam;
        Count(*player, -1);
        std::erase(regulars_, player);
        reserves_.push_back(player);
    }

    bool HasFitCatcher() const {
        return Any(regulars_, [](const PlayerRef& player) {
            return PlaceKindOf(*player) == PlaceKind::Catcher && !IsOutToday(*player);
        });
    }

    /// The first of the reserves who pass the test in the need's order, then in `CallUpRank`'s;
    /// null for none.
    template <typename Test, typename Need>
    PlayerRef BestReserve(Test&& wanted, Need&& need) const {
        return MaxBy(Filter(reserves_,
                            [&](const PlayerRef& player) { return std::invoke(wanted, *player); }),
                     [&](const PlayerRef& player) {
                         return std::tuple_cat(std::invoke(need, *player), CallUpRank(*player));
                     });
    }

    template <typename Test>
    PlayerRef BestReserve(Test&& wanted) const {
        return BestReserve(wanted, [](const PlayerData&) { return std::tuple(); });
    }

private:
    void Count(const PlayerData& player, int step) {
        counts_[Index(PlaceKindOf(player))] += step;
        if (player.IsPitcher()) pitchers_ += step;
        if (step > 0) {
            cover_.Add(FieldingMask(player));
        } else {
            cover_.Remove(FieldingMask(player));
        }
    }

    RefList<PlayerData> regulars_;
    RefList<PlayerData> reserves_;
    std::array<int, kPlaceKindCount> counts_{};
    int pitchers_ = 0;
    FieldingCover cover_;
};

/// Whether the first team, holding more of the player's kind than its fewest, can spare him: a
/// position still fielded without him, no more places of today's field open without him than the
/// `openToday` open with him, and a catcher left who can play today.
bool CanSpare(const Squad& squad, const PlayerData& player, int openToday) {
    const PlaceKind kind = PlaceKindOf(player);
    if (squad.Cover().IsSoleCover(FieldingMask(player))) return false;
    if (!player.IsPitcher() && !IsOutToday(player) &&
        Count(OpenPlacesToday(squad.Regulars(), &player)) > openToday)
        return false;
    if (kind != PlaceKind::Catcher || IsOutToday(player)) return true;
    return Any(squad.Regulars(), [&](const PlayerRef& other) {
        return other.get() != &player && PlaceKindOf(*other) == PlaceKind::Catcher &&
               !IsOutToday(*other);
    });
}

/// Whether the regular can go down for `coming` without taking his kind below its fewest.
bool CanMakeRoomFor(const Squad& squad, const PlayerData& leaving, const PlayerData& coming) {
    const PlaceKind kind = PlaceKindOf(leaving);
    return squad.CanLoseOneOf(kind) || PlaceKindOf(coming) == kind;
}

/// The one of the kind to send down first: the last in `CallUpRank`'s order; null for a kind at
/// its fewest, or none to spare.
PlayerRef FirstToGo(const Squad& squad, PlaceKind kind) {
    if (!squad.CanLoseOneOf(kind)) return nullptr;
    // A pitcher leaves today's field as it is.
    const int openToday = IsPitcherKind(kind) ? 0 : Count(OpenPlacesToday(squad.Regulars()));
    return MinBy(Filter(squad.Regulars(),
                        [&](const PlayerRef& player) {
                            return PlaceKindOf(*player) == kind &&
                                   CanSpare(squad, *player, openToday);
                        }),
                 [](const PlayerRef& player) { return CallUpRank(*player); });
}

/// Sends down one player of the batters or of the pitchers, from the kind held most above its
/// usual number; false when none of them can be spared.
bool SendDownSurplus(Squad& squad, bool pitchers) {
    std::array<PlaceKind, kPlaceKindCount> kinds = {PlaceKind::Catcher,    PlaceKind::Infielder,
                                                    PlaceKind::Outfielder, PlaceKind::Starter,
                                                    PlaceKind::Reliever,   PlaceKind::Closer};
    std::stable_sort(kinds.begin(), kinds.end(), [&](PlaceKind left, PlaceKind right) {
        return squad.SurplusOf(left) > squad.SurplusOf(right);
    });
    for (const PlaceKind kind : kinds) {
        if (IsPitcherKind(kind) != pitchers) continue;
        if (const PlayerRef player = FirstToGo(squad, kind)) {
            squad.SendDown(player);
            return true;
        }
    }
    return false;
}

/// Kinds held beyond their most: the weakest of them goes down, and the place is filled by need.
void SendDownBeyondTheMost(Squad& squad) {
    for (const PlaceKind kind : {PlaceKind::Catcher, PlaceKind::Starter, PlaceKind::Closer}) {
        while (squad.CountOf(kind) > QuotaOf(kind).most) {
            const PlayerRef player = FirstToGo(squad, kind);
            if (!player) break;
            squad.SendDown(player);
        }
    }
}

/// Calls up what the first team cannot play without, whatever its size.
void CallUpWhatIsMissing(Squad& squad) {
    const auto ofKind = [](PlaceKind kind) {
        return [kind](const PlayerData& player) { return PlaceKindOf(player) == kind; };
    };
    for (const PlaceKind kind : {PlaceKind::Catcher, PlaceKind::Starter}) {
        while (squad.CountOf(kind) < QuotaOf(kind).fewest) {
            const PlayerRef player = squad.BestReserve(ofKind(kind));
            if (!player) break;
            squad.CallUp(player);
        }
    }
    for (std::size_t place = 0; place < kFieldingPositions.size(); ++place) {
        if (!(squad.Cover().Gaps() >> place & 1)) continue;
        const auto fields = [&](const PlayerData& player) {
            return FieldingMask(player) >> place & 1;
        };
        if (const PlayerRef player = squad.BestReserve(fields)) squad.CallUp(player);
    }
    // A catcher out of today's game makes way for one who can play, as a club puts its injured on
    // a list.
    if (!squad.HasFitCatcher()) {
        const PlayerRef catcher = squad.BestReserve([](const PlayerData& player) {
            return PlaceKindOf(player) == PlaceKind::Catcher && !IsOutToday(player);
        });
        if (!catcher) return;
        // Of the catchers who cannot play, the one out the longest goes, and of equals the
        // weaker: a day's hold is over before the one called up has settled.
        const PlayerRef out = MaxBy(
            Filter(squad.Regulars(),
                   [](const PlayerRef& player) {
                       return PlaceKindOf(*player) == PlaceKind::Catcher && IsOutToday(*player);
                   }),
            [](const PlayerRef& player) {
                return std::pair(InjuryDaysRemaining(player->id), -player->GetLiveOverallRating());
            });
        if (out && squad.Size() >= kFirstTeamTargetSize) squad.SendDown(out);
        squad.CallUp(catcher);
    }
    // So do the men for a place that those who can play today cannot fill, so that the lineup
    // never has to put somebody there who cannot play it.
    for (bool calledUp = true; calledUp;) {
        calledUp = false;
        for (const std::string_view place : OpenPlacesToday(squad.Regulars())) {
            const auto fields = [&](const PlayerData& player) {
                return FieldingRules::CanPlay(player, place);
            };
            const PlayerRef stand = squad.BestReserve(
                [&](const PlayerData& player) { return fields(player) && !IsOutToday(player); });
            if (!stand) continue;
            // The batter out the longest makes the place, one of this place first, but none of a
            // kind that would fall below its fewest: a hurt catcher of two stays up, and the
            // surplus over the places goes down afterwards.
            const PlayerRef out =
                MaxBy(Filter(squad.Regulars(),
                             [&](const PlayerRef& player) {
                                 return !player->IsPitcher() && IsOutToday(*player) &&
                                        CanMakeRoomFor(squad, *player, *stand);
                             }),
                      [&](const PlayerRef& player) {
                          return std::tuple(fields(*player), InjuryDaysRemaining(player->id),
                                            -player->GetLiveOverallRating());
                      });
            if (out && squad.Size() >= kFirstTeamTargetSize) squad.SendDown(out);
            squad.CallUp(stand);
            calledUp = true;
            break;
        }
    }
}

/// Sends the surplus over the first team's places down, keeping the pitchers it must carry.
void SendDownBeyondThePlaces(Squad& squad) {
    while (squad.Size() > kFirstTeamTargetSize) {
        const int sparePitchers = squad.Pitchers() - kFirstTeamMinimumPitchers;
        const int spareBatters =
            squad.Batters() - (kFirstTeamTargetSize - kFirstTeamMinimumPitchers);
        const bool pitchersFirst = sparePitchers > spareBatters;
        if (!SendDownSurplus(squad, pitchersFirst) && !SendDownSurplus(squad, !pitchersFirst))
            return;
    }
}

/// The first of the outfielders' places in `kFieldingPositions`, which the other two follow.
constexpr int kOutfield = Positions::LineupPlace(Positions::kLeftField);
static_assert(Positions::LineupPlace(Positions::kCenterField) == kOutfield + 1 &&
              Positions::LineupPlace(Positions::kRightField) == kOutfield + 2 &&
              kOutfield + 3 == static_cast<int>(kFieldingPositions.size()));

constexpr std::uint8_t kEveryPosition = (1u << kFieldingPositions.size()) - 1;

/// What a walk over a club's players counts of its first team, or of its reserves.
struct ShapeCount {
    std::array<int, kPlaceKindCount> kinds{};
    int players = 0;
    int pitchers = 0;
    std::uint8_t fielded = 0;
    /// The positions fielded by one who can play today, alternates included.
    std::uint8_t fitFielded = 0;
    bool fitCatcher = false;

    /// Counts the player, and the positions he fields: his own, or with the alternates too.
    void Add(const PlayerData& player, bool alternates) {
        const int place = Positions::LineupPlace(player.position);
        const bool fielder = place >= 0 && place < Count(kFieldingPositions);
        const PlaceKind kind = !fielder             ? PlaceKindOf(player)
                               : place == 0         ? PlaceKind::Catcher
                               : place >= kOutfield ? PlaceKind::Outfielder
                                                    : PlaceKind::Infielder;
        ++kinds[Index(kind)];
        ++players;
        pitchers += IsPitcherKind(kind);
        const std::uint8_t fields = alternates || fitFielded != kEveryPosition
                                        ? FieldingMask(player)
                                        : (fielder ? 1u << place : 0u);
        fielded |= alternates ? fields : (fielder ? 1u << place : 0u);
        // Whether he can play today is asked only of one who would add to what is fielded.
        const bool adds =
            (fields & ~fitFielded) != 0 || (kind == PlaceKind::Catcher && !fitCatcher);
        if (adds && !IsOutToday(player)) {
            fitFielded |= fields;
            fitCatcher = fitCatcher || kind == PlaceKind::Catcher;
        }
    }
};

bool IsInShape(const ShapeCount& team) {
    if (team.players != kFirstTeamTargetSize || team.pitchers < kFirstTeamMinimumPitchers)
        return false;
    for (int kind = 0; kind < kPlaceKindCount; ++kind) {
        if (team.kinds[kind] < kQuotas[kind].fewest || team.kinds[kind] > kQuotas[kind].most)
            return false;
    }
    return team.fielded == kEveryPosition && team.fitFielded == kEveryPosition && team.fitCatcher;
}

/// Whether the reserves can give the first team something that it lacks, or it holds too much.
bool CanBeMended(const ShapeCount& team, const ShapeCount& reserves) {
    if (team.players > kFirstTeamTargetSize) return true;
    // Any pitcher in reserve can fill a staff short of its number, as a reliever if need be.
    if (team.pitchers < kFirstTeamMinimumPitchers && reserves.pitchers > 0) return true;
    bool anyCallable = false;
    for (int kind = 0; kind < kPlaceKindCount; ++kind) {
        const PlaceQuota quota = kQuotas[kind];
        const int count = team.kinds[kind];
        const bool inReserve = reserves.kinds[kind] > 0;
        if (count > quota.most || (count < quota.fewest && inReserve)) return true;
        anyCallable = anyCallable || (inReserve && count < quota.most);
    }
    if (team.players < kFirstTeamTargetSize && anyCallable) return true;
    if ((~team.fielded & kEveryPosition & reserves.fielded) != 0) return true;
    if ((~team.fitFielded & kEveryPosition & reserves.fitFielded) != 0) return true;
    return !team.fitCatcher && reserves.fitCatcher;
}

/// Whether a day would leave the club's first team as it is: in shape, or short only of what its
/// reserves cannot give. Asked of every club each day, it only counts, and looks at the reserves
/// only for a first team out of shape.
bool HasNothingToMend(int teamId) {
    const RefList<PlayerData>& players = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    const RefList<PlayerData> regulars = Filter(players, [](const PlayerRef& player) {
        return IsFirstTeamPlayer(*player) && !IsRetiredPlayer(player->id);
    });
    // Once the team fields all eight, nobody's alternates can add to it.
    ShapeCount team;
    for (const PlayerRef& player : regulars) team.Add(*player, team.fielded != kEveryPosition);
    if (IsInShape(team)) return OpenPlacesToday(regulars).empty();
    // The league forgets a retired player at once: one still listed costs only a closer look.
    ShapeCount reserves;
    for (const PlayerRef& player : players) {
        if (IsFarmPlayer(*player)) reserves.Add(*player, true);
    }
    return !CanBeMended(team, reserves);
}

}  // namespace

bool IsFarmPlayer(const PlayerData& player) {
    return player.roster_level == RosterLevels::kSecondTeam ||
           player.roster_level == RosterLevels::kProspect;
}

PlaceKind PlaceKindOf(const PlayerData& player) {
    // Told letter by letter: each club's first team is counted every day.
    const std::string_view position = player.position;
    if (position == Positions::kCatcher) return PlaceKind::Catcher;
    // In the order of `Positions::kPitching`.
    constexpr std::array kPitcherKinds = {PlaceKind::Starter, PlaceKind::Reliever,
                                          PlaceKind::Closer};
    if (const int role = Positions::PitchingPlace(position); role >= 0) return kPitcherKinds[role];
    return Positions::IsOutfield(position) ? PlaceKind::Outfielder : PlaceKind::Infielder;
}

PlaceQuota QuotaOf(PlaceKind kind) {
    return kQuotas[Index(kind)];
}

std::uint8_t FieldingMask(const PlayerData& player) {
    static_assert(std::ranges::equal(
        kFieldingPositions, std::span(Positions::kLineup).first(kFieldingPositions.size())));
    std::uint8_t mask = 0;
    const auto add = [&](std::string_view position) {
        const int place = Positions::LineupPlace(position);
        if (place >= 0 && place < Count(kFieldingPositions)) mask |= 1u << place;
    };
    add(player.position);
    for (const std::string& position : player.alt_positions) add(position);
    return mask;
}

void FieldingCover::Add(std::uint8_t fields) {
    for (std::size_t place = 0; place < fielders_.size(); ++place)
        fielders_[place] += fields >> place & 1;
}

void FieldingCover::Remove(std::uint8_t fields) {
    for (std::size_t place = 0; place < fielders_.size(); ++place)
        fielders_[place] -= fields >> place & 1;
}

std::uint8_t FieldingCover::Gaps() const {
    std::uint8_t gaps = 0;
    for (std::size_t place = 0; place < fielders_.size(); ++place) {
        if (fielders_[place] == 0) gaps |= 1u << place;
    }
    return gaps;
}

bool FieldingCover::IsSoleCover(std::uint8_t fields) const {
    for (std::size_t place = 0; place < fielders_.size(); ++place) {
        if (fielders_[place] == 1 && (fields >> place & 1)) return true;
    }
    return false;
}

bool FieldingCover::CanStandInFor(std::uint8_t fields, std::uint8_t leaving) const {
    for (std::size_t place = 0; place < fielders_.size(); ++place) {
        if (fielders_[place] == 1 && (leaving >> place & 1) && !(fields >> place & 1)) return false;
    }
    return true;
}

void KeepFirstTeamShape(int teamId) {
    if (HasNothingToMend(teamId)) return;
    {
        Squad squad(teamId);
        SendDownBeyondTheMost(squad);
    }
    PromoteToFirstTeam(teamId);
    Squad squad(teamId);
    CallUpWhatIsMissing(squad);
    SendDownBeyondThePlaces(squad);
}

void PromoteToFirstTeam(int teamId) {
    Squad squad(teamId);
    if (squad.Size() >= kFirstTeamTargetSize && squad.Pitchers() >= kFirstTeamMinimumPitchers)
        return;
    const auto below = [&](PlaceKind kind, int quota) { return squad.CountOf(kind) < quota; };
    // Starters while the rotation is short, then relievers, a closer only for a bullpen without
    // one, and any pitcher of a kind with room when they run out.
    const auto callUpPitchers = [&](auto&& wanted) {
        while (squad.Pitchers() < kFirstTeamMinimumPitchers) {
            const PlayerRef player = squad.BestReserve([&](const PlayerData& reserve) {
                const PlaceKind kind = PlaceKindOf(reserve);
                return IsPitcherKind(kind) && below(kind, QuotaOf(kind).most) && wanted(kind);
            });
            if (!player) return;
            squad.CallUp(player);
        }
    };
    callUpPitchers([&](PlaceKind kind) {
        return kind == PlaceKind::Starter && below(kind, QuotaOf(kind).usual);
    });
    callUpPitchers([&](PlaceKind kind) {
        return kind == PlaceKind::Reliever ||
               (kind == PlaceKind::Closer && below(kind, QuotaOf(kind).usual));
    });
    callUpPitchers([](PlaceKind) { return true; });
    // A staff still short has no reliever left in reserve, and no room for another starter or
    // closer: the best of the pitchers left moves to the bullpen.
    while (squad.Pitchers() < kFirstTeamMinimumPitchers) {
        const PlayerRef player = squad.BestReserve(&PlayerData::IsPitcher);
        if (!player) break;
        squad.CallUpToRelieve(player);
    }
    // Each place left goes to a player for a position nobody fields, then to the kind furthest
    // short of its usual number.
    const auto roomFor = [&](const PlayerData& player) {
        const PlaceKind kind = PlaceKindOf(player);
        return below(kind, QuotaOf(kind).most);
    };
    const auto need = [&](const PlayerData& player) {
        const PlaceKind kind = PlaceKindOf(player);
        return std::tuple((squad.Cover().Gaps() & FieldingMask(player)) != 0, !IsPitcherKind(kind),
                          -squad.SurplusOf(kind));
    };
    while (squad.Size() < kFirstTeamTargetSize) {
        const PlayerRef best = squad.BestReserve(roomFor, need);
        if (!best) return;
        squad.CallUp(best);
    }
}

void ExchangeWeakestFirstTeamers(int teamId) {
    // Each player's kind, rating and positions, told once for all the kinds' searches.
    struct Entry {
        PlayerData* player;
        PlaceKind kind;
        float rating;
        std::uint8_t fields;
    };
    const RefList<PlayerData>& players = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    std::vector<Entry> regulars;
    std::vector<Entry> reserves;
    regulars.reserve(players.size());
    reserves.reserve(players.size());
    FieldingCover cover;
    int starters = 0;
    for (const PlayerRef& player : players) {
        const bool regular = IsFirstTeamPlayer(*player);
        if (!regular && !IsFarmPlayer(*player)) continue;
        // The league forgets a retired player at once, so a reserve is asked only when chosen.
        if (regular && IsRetiredPlayer(player->id)) continue;
        const Entry entry{player.get(), PlaceKindOf(*player), player->GetLiveOverallRating(),
                          FieldingMask(*player)};
        if (regular) {
            regulars.push_back(entry);
            cover.Add(entry.fields);
            starters += entry.kind == PlaceKind::Starter;
        } else {
            reserves.push_back(entry);
        }
    }
    const auto weakestRegular = [&](PlaceKind kind) {
        const Entry* weakest = nullptr;
        for (const Entry& entry : regulars) {
            if (entry.kind == kind && (!weakest || entry.rating < weakest->rating))
                weakest = &entry;
        }
        return weakest;
    };
    // A hurt reserve waits until he is fit.
    const auto bestReserve = [&](PlaceKind kind, const Entry* leaving) {
        const Entry* best = nullptr;
        for (const Entry& entry : reserves) {
            if (entry.kind != kind || (best && entry.rating <= best->rating)) continue;
            if (leaving && !cover.CanStandInFor(entry.fields, leaving->fields)) continue;
            if (!IsHurt(*entry.player) && !IsRetiredPlayer(entry.player->id)) best = &entry;
        }
        return best;
    };
    const auto exchange = [&](const Entry& leaving, const Entry& coming) {
        leaving.player->roster_level = RosterLevels::kSecondTeam;
        coming.player->roster_level = RosterLevels::kFirstTeam;
        cover.Remove(leaving.fields);
        cover.Add(coming.fields);
    };
    // A staff with starters beyond the rotation first sends one of them down each week for the
    // best reliever in reserve, whatever their ratings.
    if (starters > kRotationSlots) {
        if (const Entry* reliever = bestReserve(PlaceKind::Reliever, nullptr)) {
            exchange(*weakestRegular(PlaceKind::Starter), *reliever);
            return;
        }
    }
    // Each kind takes the place of one of its own kind only, and a batter only of one whose
    // positions he can field.
    for (int kind = 0; kind < kPlaceKindCount; ++kind) {
        const Entry* weakest = weakestRegular(static_cast<PlaceKind>(kind));
        if (!weakest) continue;
        const Entry* best = bestReserve(static_cast<PlaceKind>(kind), weakest);
        if (!best || best->rating < weakest->rating + kCallUpMargin) continue;
        exchange(*weakest, *best);
    }
}

}  // namespace SeasonSimulationStore
