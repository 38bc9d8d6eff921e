#include "season/staff/training_focus.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "data/records/positions.h"

namespace CoachAIService {
namespace {

constexpr std::size_t kLetters = 26;

/// Where a key's first and last letters lead in the table below; outside it for other letters.
constexpr std::size_t EndsCode(std::string_view key) {
    const auto letter = [](char c) { return static_cast<std::size_t>(c - 'a'); };
    if (key.empty() || letter(key.front()) >= kLetters || letter(key.back()) >= kLetters)
        return kLetters * kLetters;
    return letter(key.front()) * kLetters + letter(key.back());
}

constexpr std::int8_t kNoFocus = -1;

/// The place in the focus table of the key with those first and last letters. No two keys share
/// both, so a look-up compares one key at most: every player's day asks several times.
constexpr auto kFocusByEnds = [] {
    std::array<std::int8_t, kLetters * kLetters> places{};
    places.fill(kNoFocus);
    for (std::size_t i = 0; i < kTrainingFocuses.size(); ++i) {
        places.at(EndsCode(kTrainingFocuses[i].key)) = static_cast<std::int8_t>(i);
    }
    return places;
}();

constexpr bool EveryKeyHasItsOwnEnds() {
    for (std::size_t i = 0; i < kTrainingFocuses.size(); ++i) {
        if (kFocusByEnds.at(EndsCode(kTrainingFocuses[i].key)) != static_cast<std::int8_t>(i))
            return false;
    }
    return true;
}
static_assert(EveryKeyHasItsOwnEnds(), "two focus keys share their first and last letters");

/// What a player's coaches have him train, by where he plays.
enum class Regimen { Starter, Reliever, Batter, BatFirst, GloveFirst };

/// Told by the position's place among the pitchers' and the lineup's codes, which are read letter
/// by letter: every player's day asks.
constexpr Regimen RegimenOf(std::string_view position) {
    using Positions::LineupPlace;
    using Positions::PitchingPlace;
    switch (PitchingPlace(position)) {
        case PitchingPlace(Positions::kStarter):
            return Regimen::Starter;
        case PitchingPlace(Positions::kReliever):
        case PitchingPlace(Positions::kCloser):
            return Regimen::Reliever;
        default:
            break;
    }
    switch (LineupPlace(position)) {
        // A designated hitter never fields and a first baseman hardly has to cover ground or
        // throw: their place in the lineup is their bat.
        case LineupPlace(Positions::kDesignatedHitter):
        case LineupPlace(Positions::kFirstBase):
            return Regimen::BatFirst;
        // Behind the plate, at shortstop, at second base and in centre field a player keeps his
        // place with his glove: his bat is asked to make contact and draw walks, and the power is
        // left to the corners.
        case LineupPlace(Positions::kCatcher):
        case LineupPlace(Positions::kShortstop):
        case LineupPlace(Positions::kSecondBase):
        case LineupPlace(Positions::kCenterField):
            return Regimen::GloveFirst;
        default:
            return Regimen::Batter;
    }
}

/// A reliever pitches an inning or two and is never made to train for length; a designated hitter
/// or a first baseman trains only what the batting coach runs; a catcher, shortstop, second baseman
/// or centre fielder is never made to train for power.
constexpr bool Includes(Regimen regimen, const TrainingFocus& focus) {
    switch (regimen) {
        case Regimen::Reliever:
            return focus.stat != &PlayerStats::stamina;
        case Regimen::BatFirst:
            return focus.coachRoles.front() == StaffRoles::kBattingCoach;
        case Regimen::GloveFirst:
            return focus.stat != &PlayerStats::power;
        case Regimen::Starter:
        case Regimen::Batter:
            break;
    }
    return true;
}

/// Whether a focus is of the kind the regimen is for, and one it trains.
template <Regimen Which>
constexpr bool Trains(const TrainingFocus& focus) {
    constexpr bool forPitchers = Which == Regimen::Starter || Which == Regimen::Reliever;
    return focus.forPitchers == forPitchers && Includes(Which, focus);
}

/// A regimen's focuses in the order of `kTrainingFocuses`.
template <Regimen Which>
constexpr auto kInTableOrder = [] {
    constexpr auto count = std::ranges::count_if(kTrainingFocuses, Trains<Which>);
    static_assert(count > 0, "every regimen trains something");
    std::array<const TrainingFocus*, count> focuses{};
    std::size_t next = 0;
    for (const TrainingFocus& focus : kTrainingFocuses) {
        if (Trains<Which>(focus)) focuses.at(next++) = &focus;
    }
    return focuses;
}();

/// A regimen's focuses in alphabetical order of their keys, which are all different.
template <Regimen Which>
constexpr auto kByName = [] {
    auto focuses = kInTableOrder<Which>;
    std::ranges::sort(focuses, {}, &TrainingFocus::key);
    return focuses;
}();

/// How equally weak focuses are told apart.
enum class Ties { ByName, ByTableOrder };

/// A regimen's focuses in the order that `ByWhat` gives them.
template <Regimen Which, Ties ByWhat>
constexpr const auto& RegimenFocuses() {
    if constexpr (ByWhat == Ties::ByName) {
        return kByName<Which>;
    } else {
        return kInTableOrder<Which>;
    }
}

/// The first of the weakest of the focuses, in their order. Over a list known when compiling, the
/// loop becomes one comparison of two attributes a focus.
template <std::size_t Count>
const TrainingFocus& Weakest(const PlayerData& player,
                             const std::array<const TrainingFocus*, Count>& focuses) {
    const TrainingFocus* weakest = focuses.front();
    for (const TrainingFocus* focus : focuses) {
        if (player.stats.*focus->stat < player.stats.*weakest->stat) weakest = focus;
    }
    return *weakest;
}

/// The first of the weakest of the player's focuses, in the order that `ByWhat` gives them.
template <Ties ByWhat>
const TrainingFocus& WeakestOfRegimen(const PlayerData& player) {
    switch (RegimenOf(player.position)) {
        case Regimen::Starter:
            return Weakest(player, RegimenFocuses<Regimen::Starter, ByWhat>());
        case Regimen::Reliever:
            return Weakest(player, RegimenFocuses<Regimen::Reliever, ByWhat>());
        case Regimen::BatFirst:
            return Weakest(player, RegimenFocuses<Regimen::BatFirst, ByWhat>());
        case Regimen::GloveFirst:
            return Weakest(player, RegimenFocuses<Regimen::GloveFirst, ByWhat>());
        case Regimen::Batter:
            break;
    }
    return Weakest(player, RegimenFocuses<Regimen::Batter, ByWhat>());
}

}  // namespace

bool IsWorthTraining(const PlayerData& player, const TrainingFocus& focus) {
    return Includes(RegimenOf(player.position), focus);
}

const TrainingFocus& WeakestFocusInTableOrder(const PlayerData& player) {
    return WeakestOfRegimen<Ties::ByTableOrder>(player);
}

const TrainingFocus& TrainingFocusFor(std::string_view key) {
    const std::size_t code = EndsCode(key);
    const int place = code < kFocusByEnds.size() ? kFocusByEnds[code] : kNoFocus;
    if (place != kNoFocus && kTrainingFocuses[place].key == key) return kTrainingFocuses[place];
    return TrainingFocusFor(kFallbackFocus);
}

std::string TrainingLabel(std::string_view key) {
    const TrainingFocus& focus = TrainingFocusFor(key);
    return std::string(focus.key == key ? focus.label : "기본기");
}

std::string TrainingCoachRole(std::string_view key) {
    return std::string(TrainingFocusFor(key).coachRoles.front());
}

int TrainingStat(const PlayerData& player, std::string_view key) {
    return player.stats.*TrainingFocusFor(key).stat;
}

const TrainingFocus& WeakestFocus(const PlayerData& player) {
    // Ties go by name, not by table order as a new record's focus: one rule would change careers.
    return WeakestOfRegimen<Ties::ByName>(player);
}

std::string_view PickTrainingFocus(const PlayerData& player) {
    return WeakestFocus(player).key;
}

}  // namespace CoachAIService
