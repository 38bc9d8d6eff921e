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

/// One kind's focuses, in alphabetical order of their keys.
template <bool ForPitchers>
constexpr auto kByName = [] {
    constexpr auto count =
        std::ranges::count(kTrainingFocuses, ForPitchers, &TrainingFocus::forPitchers);
    std::array<const TrainingFocus*, count> focuses{};
    auto next = focuses.begin();
    for (const TrainingFocus& focus : kTrainingFocuses) {
        if (focus.forPitchers == ForPitchers) *next++ = &focus;
    }
    std::ranges::sort(focuses, {}, &TrainingFocus::key);
    return focuses;
}();

/// The first of the weakest worth training, so that equals go by name.
template <std::size_t Count>
const TrainingFocus& Weakest(const PlayerData& player,
                             const std::array<const TrainingFocus*, Count>& focuses) {
    const TrainingFocus* weakest = nullptr;
    for (const TrainingFocus* focus : focuses) {
        if (!IsWorthTraining(player, *focus)) continue;
        if (!weakest || player.stats.*focus->stat < player.stats.*weakest->stat) weakest = focus;
    }
    return *weakest;
}

/// A designated hitter never fields and a first baseman hardly has to cover ground or throw: their
/// place in the lineup is their bat.
bool IsBatFirst(std::string_view position) {
    return position == Positions::kDesignatedHitter || position == Positions::kFirstBase;
}

}  // namespace

bool IsWorthTraining(const PlayerData& player, const TrainingFocus& focus) {
    if (Positions::IsBullpen(player.position)) return focus.stat != &PlayerStats::stamina;
    if (IsBatFirst(player.position)) return focus.coachRoles.front() == StaffRoles::kBattingCoach;
    return true;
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
    // Every kind has focuses, so the weakest is always one of his own kind.
    return player.IsPitcher() ? Weakest(player, kByName<true>) : Weakest(player, kByName<false>);
}

std::string_view PickTrainingFocus(const PlayerData& player) {
    return WeakestFocus(player).key;
}

}  // namespace CoachAIService
