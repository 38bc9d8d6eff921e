/*
 * Holds a player's attributes as plain ints, and a table that pairs each with its key and group.
 * Code can therefore pick an attribute at run time through a `StatField`, or walk them all,
 * without naming the fields. The struct, its description for Boost and the table list the same
 * fields and have to change together.
 */
#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <string_view>

namespace Ratings {
/// The highest a rating goes.
inline constexpr int kHighest = 100;
}  // namespace Ratings

/// A player's attributes: ratings up to `Ratings::kHighest`, except for height (cm) and weight
/// (kg).
struct PlayerStats {
    int contact = 0;
    int power = 0;
    // Counts in the live batter mean, but in none of the overalls of `ComputeOveralls`.
    int bunt = 0;
    int eye = 0;

    int defense = 0;
    // Makes up 0.24 of a catcher's overall; `RoleOverall` ignores it for other positions, while
    // the live batter mean counts it for every batter.
    int catching = 0;
    int throwing = 0;

    int pickoff = 0;
    int control = 0;
    int stuff = 0;
    int breaking = 0;

    // Counts towards both the pitching and the batting overall, so training it helps either role.
    int focus = 0;
    int judgement = 0;
    int clutch = 0;
    int competitiveness = 0;
    int leadership = 0;
    int teamwork = 0;
    int aggression = 0;
    int gameManagement = 0;

    int speed = 0;
    int reflexes = 0;
    // Used twice: in the pitching overall and in the fielding part of a batter's.
    int arm = 0;
    int agility = 0;
    int stamina = 0;
    int flexibility = 0;
    int height = 0;
    int weight = 0;

    // None of the fields from here on enters an overall, so changing them leaves a player's rating
    // as it was.
    int reputation = 0;
    int professionalism = 0;
    int consistency = 0;
    int pressure = 0;
    int injuryFrequency = 0;
    int adaptability = 0;

    bool operator==(const PlayerStats&) const = default;
};
// A field left out here is missing from whatever walks the struct through Boost.Describe, and no
// check in this header notices it.
BOOST_DESCRIBE_STRUCT(PlayerStats, (),
                      (contact, power, bunt, eye, defense, catching, throwing, pickoff, control,
                       stuff, breaking, focus, judgement, clutch, competitiveness, leadership,
                       teamwork, aggression, gameManagement, speed, reflexes, arm, agility, stamina,
                       flexibility, height, weight, reputation, professionalism, consistency,
                       pressure, injuryFrequency, adaptability))

/// Names one attribute, as in `&PlayerStats::contact`.
using StatField = int PlayerStats::*;

// Follows the blocks of `PlayerStats`, but not the overall formulas: stamina and arm are Physical,
// yet both count for a pitcher.
enum class StatGroup { Batting, Fielding, Pitching, Mental, Physical, Career };

/// One row of the table of attributes.
struct PlayerAttribute {
    std::string_view key;  ///< The field's name, which is also its saved key.
    StatField field;
    StatGroup group;

    /// False for the two measurements, which no training or scaling may touch.
    constexpr bool IsRating() const {
        // A loop over the table that changes or limits ratings has to ask this first: a height of
        // 185 held to `Ratings::kHighest` would become 100.
        return field != &PlayerStats::height && field != &PlayerStats::weight;
    }
};

/// Every attribute, in the order of `PlayerStats`.
inline constexpr std::array<PlayerAttribute, 33> kPlayerAttributes = {{
    {"contact", &PlayerStats::contact, StatGroup::Batting},
    {"power", &PlayerStats::power, StatGroup::Batting},
    {"bunt", &PlayerStats::bunt, StatGroup::Batting},
    {"eye", &PlayerStats::eye, StatGroup::Batting},
    {"defense", &PlayerStats::defense, StatGroup::Fielding},
    {"catching", &PlayerStats::catching, StatGroup::Fielding},
    {"throwing", &PlayerStats::throwing, StatGroup::Fielding},
    {"pickoff", &PlayerStats::pickoff, StatGroup::Pitching},
    {"control", &PlayerStats::control, StatGroup::Pitching},
    {"stuff", &PlayerStats::stuff, StatGroup::Pitching},
    {"breaking", &PlayerStats::breaking, StatGroup::Pitching},
    {"focus", &PlayerStats::focus, StatGroup::Mental},
    {"judgement", &PlayerStats::judgement, StatGroup::Mental},
    {"clutch", &PlayerStats::clutch, StatGroup::Mental},
    {"competitiveness", &PlayerStats::competitiveness, StatGroup::Mental},
    {"leadership", &PlayerStats::leadership, StatGroup::Mental},
    {"teamwork", &PlayerStats::teamwork, StatGroup::Mental},
    {"aggression", &PlayerStats::aggression, StatGroup::Mental},
    {"gameManagement", &PlayerStats::gameManagement, StatGroup::Mental},
    {"speed", &PlayerStats::speed, StatGroup::Physical},
    {"reflexes", &PlayerStats::reflexes, StatGroup::Physical},
    {"arm", &PlayerStats::arm, StatGroup::Physical},
    {"agility", &PlayerStats::agility, StatGroup::Physical},
    {"stamina", &PlayerStats::stamina, StatGroup::Physical},
    {"flexibility", &PlayerStats::flexibility, StatGroup::Physical},
    {"height", &PlayerStats::height, StatGroup::Physical},
    {"weight", &PlayerStats::weight, StatGroup::Physical},
    {"reputation", &PlayerStats::reputation, StatGroup::Career},
    {"professionalism", &PlayerStats::professionalism, StatGroup::Career},
    {"consistency", &PlayerStats::consistency, StatGroup::Career},
    {"pressure", &PlayerStats::pressure, StatGroup::Career},
    {"injuryFrequency", &PlayerStats::injuryFrequency, StatGroup::Career},
    {"adaptability", &PlayerStats::adaptability, StatGroup::Career},
}};
// Works because every field is an int, so the struct's size gives their number. A field added
// without a row stops the build; a row repeated in place of another does not, since just the count
// is compared.
static_assert(sizeof(PlayerStats) == kPlayerAttributes.size() * sizeof(int));

/// The attribute with that key, or null.
StatField FindStatField(std::string_view key);
