/*
 * Builds a league's players from its club sheets. Each club gets a plan of places, one player is
 * made for each place, the first team is nudged to a set average, the payroll is shared out and
 * the squad is sorted; free agents follow, and ids come last. Place i and player i belong together
 * until the sort, so levelling must precede it, and pay must follow levelling because it depends
 * on the overall. All steps draw from one random sequence, so an added draw shifts the results
 * after it.
 */
#include "tools/league_generator/players.h"

#include <array>
#include <map>
#include <numeric>
#include <span>

#include "core/text.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "tools/league_generator/contracts.h"
#include "tools/league_generator/draws.h"
#include "tools/league_generator/ratings.h"

namespace {

using Positions::kCatcher, Positions::kCenterField, Positions::kCloser,
    Positions::kDesignatedHitter, Positions::kFirstBase, Positions::kLeftField,
    Positions::kReliever, Positions::kRightField, Positions::kSecondBase, Positions::kShortstop,
    Positions::kStarter, Positions::kThirdBase;

/// How good a league is, and where it finds its foreigners.
struct LeagueCharacter {
    // The starting point of each club's quality, to which 0.3 per point of strength is added. A
    // JPN club of strength 5 comes to 2 + 1.5 = 3.5.
    int level;
    // Repeats are weights: three of KOR's six entries are USA, so half of its imports come from
    // there.
    std::vector<std::string_view> imports;
};

// Looked up with at(), so a league whose country has no row here ends in an exception.
const std::map<std::string_view, LeagueCharacter> kLeagueCharacters = {
    {"KOR", {0, {"USA", "USA", "USA", "DOM", "VEN", "CUB"}}},
    {"USA", {3, {"DOM", "DOM", "VEN", "JPN", "CUB", "MEX"}}},
    {"JPN", {2, {"USA", "USA", "DOM", "CUB", "TWN", "VEN"}}},
    {"TWN", {-2, {"USA", "DOM", "JPN", "VEN"}}},
    {"MEX", {-1, {"USA", "DOM", "CUB", "VEN"}}},
    {"DOM", {0, {"USA", "CUB", "VEN"}}},
    {"VEN", {-1, {"DOM", "USA", "CUB"}}},
    {"CUB", {-2, {"VEN", "MEX"}}},
};

/// A player's place in his club's plans.
struct Standing {
    std::string_view rosterLevel;
    float overall;
    // These bounds hold for the first rating and again when the team is levelled, so a player
    // never leaves the range of his standing.
    int lowestOverall;
    int highestOverall;
    float age;
    int youngest;
    int oldest;
};

constexpr Standing kStar = {RosterLevels::kFirstTeam, 82.5f, 80, 88, 29.0f, 22, 37};
constexpr Standing kRegular = {RosterLevels::kFirstTeam, 72.0f, 66, 78, 28.5f, 20, 40};
constexpr Standing kRolePlayer = {RosterLevels::kFirstTeam, 68.5f, 66, 74, 28.0f, 20, 39};
constexpr Standing kOldHand = {RosterLevels::kFirstTeam, 70.0f, 66, 78, 38.0f, 35, 42};
// The farm standings stop at 65 and the first-team ones start at 66, so no farm player outranks a
// first-team player of his club.
constexpr Standing kReserve = {RosterLevels::kSecondTeam, 61.5f, 55, 65, 25.0f, 21, 29};
constexpr Standing kJourneyman = {RosterLevels::kSecondTeam, 62.0f, 55, 65, 32.0f, 27, 38};
constexpr Standing kProspect = {RosterLevels::kProspect, 59.0f, 55, 65, 19.5f, 18, 22};
constexpr Standing kFreeAgent = {RosterLevels::kFreeAgent, 65.0f, 58, 72, 32.0f, 26, 38};

struct Place {
    std::string_view position;
    // Points at one of the constants above. PlanCore swaps it to turn a regular into a star
    // without touching his position.
    const Standing* standing;
    bool foreign = false;
};

// Keeps the address of the standing, so it must be given a constant that outlives the places, not
// a temporary.
void AddPlaces(std::vector<Place>& places, const Standing& standing,
               const std::vector<std::string_view>& positions) {
    for (const std::string_view position : positions) places.push_back({position, &standing});
}

/// The lineup, the rotation and the closer: where a club has its stars and its foreigners.
std::vector<Place> PlanCore(float quality) {
    std::vector<Place> places;
    AddPlaces(places, kRegular, {Positions::kLineup.begin(), Positions::kLineup.end()});
    AddPlaces(places, kRegular, {kStarter, kStarter, kStarter, kStarter, kStarter, kCloser});

    // Quality 0 gives 2.7, so three stars; quality 3 gives 4.05, so four.
    const int stars = Clamp(RoundToInt(2.7f + 0.45f * quality), 1, 6);
    // Shuffling first lets the stars be taken from the front and the veteran from the back. With
    // at most six stars the two ends do not meet.
    places = Shuffled(places);
    for (int star = 0; star < stars; ++star) places[star].standing = &kStar;
    places.back().standing = &kOldHand;

    // Clubs import starters and bats. Some keep a place open for a signing.
    const auto bringIn = [&places](auto suits) {
        // The result is dereferenced, so a suitable local must be left. Starters suffice, as at
        // most two of the five are asked for. Standings are already set, so the foreigner may be a
        // star.
        FindWhere(places, [&](const Place& place) {
            return !place.foreign && suits(place.position);
        })->foreign = true;
    };
    const auto isStarter = [](std::string_view position) { return position == kStarter; };
    bringIn(isStarter);
    bringIn([](std::string_view position) {
        return Positions::IsOutfield(position) || position == kFirstBase;
    });
    if (Chance(0.6f)) bringIn(isStarter);
    return places;
}

// The order is a contract with LevelFirstTeam: the core first, then the 13 supporting first-team
// places, then the farm.
std::vector<Place> PlanSquad(float quality) {
    std::vector<Place> places = PlanCore(quality);
    AddPlaces(places, kRegular, {kReliever, kReliever, kReliever, kReliever});
    AddPlaces(places, kRolePlayer,
              {kReliever, kReliever, kReliever, kReliever, kCatcher, kShortstop, kCenterField});
    AddPlaces(places, kRolePlayer, {PickOne(std::array{kFirstBase, kSecondBase, kThirdBase})});
    AddPlaces(places, kRolePlayer, {PickOne(std::array{kLeftField, kRightField})});

    // The farm covers every position with somebody young; about a third of those are teenagers.
    std::vector<std::string_view> cover = {kStarter,  kStarter,  kStarter, kReliever,
                                           kReliever, kReliever, kCloser};
    Append(cover, Positions::kLineup);
    for (const std::string_view position : cover) {
        places.push_back({position, Chance(0.35f) ? &kProspect : &kReserve});
    }
    // The upper bound is exclusive, so this is 0 to 4, and at least one of the five positions
    // below is left out.
    const int journeymen = Random::Range(0, 5);
    AddPlaces(
        places, kJourneyman,
        Take(Shuffled<std::string_view>({kStarter, kReliever, kCatcher, kSecondBase, kLeftField}),
             journeymen));
    return places;
}

// Reads stamina and defense, so the player must have been rated already. Relievers are handled
// apart and have no row in the table.
std::vector<std::string> DrawAltPositions(const PlayerData& player) {
    static const std::map<std::string_view, std::vector<std::string_view>> neighbours = {
        {kCatcher, {kFirstBase}},
        {kFirstBase, {kLeftField, kThirdBase}},
        {kSecondBase, {kShortstop, kThirdBase}},
        {kThirdBase, {kFirstBase, kSecondBase}},
        {kShortstop, {kSecondBase, kThirdBase}},
        {kLeftField, {kRightField, kCenterField}},
        {kCenterField, {kLeftField, kRightField}},
        {kRightField, {kLeftField, kCenterField}},
        {kDesignatedHitter, {kFirstBase, kLeftField}},
        {kStarter, {kReliever}},
        {kCloser, {kReliever}},
    };
    if (player.position == kReliever) {
        return {std::string(player.stats.stamina >= 60 ? kStarter : kCloser)};
    }
    // Neighbours are listed in order of preference: a shortstop with defense 72 gets second and
    // third base, one with 71 only second.
    const auto picked = Take(neighbours.at(player.position), player.stats.defense >= 72 ? 2 : 1);
    return {picked.begin(), picked.end()};
}

void DrawHands(PlayerData& player) {
    const bool needsRightArm =
        IsOneOf(player.position, {kCatcher, kSecondBase, kThirdBase, kShortstop});
    // For the right-handed positions no random number is used at all, because the test stops
    // early.
    const bool throwsLeft = !needsRightArm && Chance(0.28f);
    player.throw_hand = throwsLeft ? Hands::kLeft : Hands::kRight;
    if (throwsLeft || player.IsPitcher()) {
        player.bat_hand = player.throw_hand;
    } else if (Chance(0.07f)) {
        player.bat_hand = Hands::kSwitch;
    } else {
        // Among batters who throw right, 7% switch and 0.93 * 0.28, about 26%, bat left.
        player.bat_hand = Chance(0.28f) ? Hands::kLeft : Hands::kRight;
    }
}

// The two that stand twice are drawn 2 times in 14, the others once.
constexpr std::array kPersonalities = {"성실형", "성실형", "균형형",   "균형형", "리더형",
                                       "침착형", "승부형", "분석형",   "도전형", "열정형",
                                       "멘탈형", "차분형", "승부욕형", "현실형"};

// Position and age must be set before the rating, which reads both. Club, number and id are left
// to the callers.
PlayerRef CreatePlayer(const Place& place, float quality, std::string_view nationality,
                       NameBook& names) {
    const Standing& standing = *place.standing;
    PlayerRef player = MakeRef<PlayerData>();
    player->name = names.Draw(nationality);
    player->nationality = nationality;
    player->position = place.position;
    player->roster_level = standing.rosterLevel;
    // The spread follows from the age range: for a regular it is (40 - 20) / 4.5, about 4.4 years.
    player->age = BellWithin(standing.age, (standing.oldest - standing.youngest) / 4.5f,
                             standing.youngest, standing.oldest);
    player->personality = PickOne(kPersonalities);
    player->condition = Random::Range(85, 101);
    DrawHands(*player);

    // Nobody is flown in to be worse than the locals.
    const float expected = standing.overall + 0.35f * quality + (place.foreign ? 1.5f : 0.0f);
    // A foreign regular in a club of quality 2 is expected at 72 + 0.7 + 1.5 = 74.2, and the draw
    // is then held within 66 to 78.
    RatePlayer(*player,
               BellWithin(expected, 2.0f, standing.lowestOverall, standing.highestOverall));
    player->alt_positions = DrawAltPositions(*player);
    return player;
}

std::vector<int> ShuffledNumbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return Shuffled(numbers);
}

/// The first team before the farm; in each, batters by position and then pitchers, best first.
auto RosterOrder(const PlayerRef& player) {
    // False sorts before true, which puts the first team in front. Negating the overall puts the
    // best first among equals.
    return std::tuple(!IsFirstTeamPlayer(player), IndexOf(Positions::kPitching, player->position),
                      IndexOf(Positions::kLineup, player->position), -player->primary_ovr);
}

/// Nudges a run of players, each within the bounds of his standing, until they average `overall`.
void Level(std::span<const PlayerRef> players, std::span<const Place> places, float overall) {
    // Counted in whole points over the group: 15 players meant to average 74 need 1110, so a sum
    // of 1104 leaves 6 to hand out, one each to the first six who have room.
    int shortfall = RoundToInt(overall * Count(players)) - Sum(players, &PlayerData::primary_ovr);
    // The cap on turns ends the loop when everybody stands at his bound and the average cannot be
    // reached.
    for (int turn = 0; shortfall != 0 && turn < 10 * Count(players); ++turn) {
        PlayerData& player = *players[turn % players.size()];
        const Standing& standing = *places[turn % players.size()].standing;
        const int nudged = Clamp(player.primary_ovr + (shortfall > 0 ? 1 : -1),
                                 standing.lowestOverall, standing.highestOverall);
        // A player at his bound changes by 0, so the point stays owed and passes to the next.
        shortfall -= nudged - player.primary_ovr;
        SettleOnOverall(player, nudged);
    }
}

/// Luck of the draw would otherwise outweigh the strength that a club was given by hand.
void LevelFirstTeam(std::span<const PlayerRef> squad, std::span<const Place> places,
                    float quality) {
    // Both sizes must match the plan: 15 is the lineup with five starters and a closer, and 13 is
    // four relievers, seven role players and two bench bats. Adding a place there means changing
    // them here.
    constexpr int kCoreSize = 15;
    constexpr int kSupportSize = 13;
    // At quality 2 the core aims for 75.8 and the support for 71.0. The farm keeps whatever it
    // drew.
    Level(squad.first(kCoreSize), places, 74.0f + 0.9f * quality);
    Level(squad.subspan(kCoreSize, kSupportSize), places.subspan(kCoreSize),
          69.8f + 0.6f * quality);
}

RefList<PlayerData> GenerateSquad(const ClubSheet& club, std::string_view countryCode,
                                  NameBook& names) {
    const LeagueCharacter& character = kLeagueCharacters.at(countryCode);
    // A point across a whole squad is worth many wins. At this weight the clubs' winning
    // percentages spread about as widely as in a real league.
    const float quality = character.level + 0.3f * club.strength;
    const std::vector<int> squadNumbers = ShuffledNumbers(kHighestSquadNumber);

    const std::vector<Place> places = PlanSquad(quality);

    RefList<PlayerData> squad;
    for (const Place& place : places) {
        const std::string_view nationality =
            place.foreign ? PickOne(character.imports) : countryCode;
        PlayerRef player = CreatePlayer(place, quality, nationality, names);
        player->team_id = club.team.id;
        // The size is read before the player is added, so it is his own index. Each shuffled
        // number is used once, which limits a squad to kHighestSquadNumber players.
        player->number = squadNumbers[squad.size()];
        squad.push_back(player);
    }
    LevelFirstTeam(squad, places, quality);
    SignSquad(squad, club.payroll);
    return SortedBy(squad, RosterOrder);
}

RefList<PlayerData> GenerateFreeAgents(const LeagueDefinition& league, NameBook& names) {
    constexpr std::array kOnTheMarket = {kStarter,    kReliever, kCatcher,   kLeftField,
                                         kSecondBase, kReliever, kFirstBase, kShortstop,
                                         kRightField, kThirdBase};
    RefList<PlayerData> freeAgents;
    // Ten teams give nine free agents. Beyond ten agents the positions start again from the front
    // of the list.
    for (int index = 0; index < 4 + league.teamCount / 2; ++index) {
        const Place place{kOnTheMarket[index % kOnTheMarket.size()], &kFreeAgent};
        // There is no club strength here, so the league's level alone stands in for quality.
        freeAgents.push_back(CreatePlayer(place, kLeagueCharacters.at(league.countryCode).level,
                                          league.countryCode, names));
        PriceFreeAgent(*freeAgents.back());
    }
    return freeAgents;
}

}  // namespace

RefList<PlayerData> GeneratePlayers(const LeagueDefinition& league, int catalogRow,
                                    const CountrySheet& country, NameBook& names) {
    RefList<PlayerData> players;
    for (const ClubSheet& club : country.clubs) {
        Append(players, GenerateSquad(club, league.countryCode, names));
    }
    Append(players, GenerateFreeAgents(league, names));

    // The game hashes ids into names and retirement rolls. Spacing and shuffling them keeps
    // team-mates from getting neighbouring names or retiring together.
    const std::vector<int> serials = ShuffledNumbers(Count(players));
    for (std::size_t index = 0; index < players.size(); ++index) {
        // In row 0, serial 1 becomes 100007; row 1 starts at 200007. Ids of two rows stay apart as
        // long as a league has no more than 14285 players.
        players[index]->id = 100000 * (catalogRow + 1) + 7 * serials[index];
    }
    return players;
}
