#pragma once

#include "core/ref.h"
#include "data/records/club_id.h"
#include "data/records/contract_terms.h"
#include "data/records/player_stats.h"
#include "data/records/positions.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A rating worked out from a record's other fields, kept until they change. It is nobody's data:
/// it is never saved, and a copy or a moved record starts without it, since code that copies a
/// player often gives the copy another position next.
class RatingMemo {
public:
    RatingMemo() = default;
    RatingMemo(const RatingMemo& /*other*/) noexcept {}
    RatingMemo& operator=(const RatingMemo& /*other*/) noexcept {
        Forget();
        return *this;
    }
    ~RatingMemo() = default;

    /// The rating kept, or `work()` kept from now on.
    template <typename Work>
    float Get(Work work) const {
        if (!known_) {
            value_ = work();
            known_ = true;
        }
        return value_;
    }

    bool IsKnown() const { return known_; }
    float Value() const { return value_; }

    void Forget() { known_ = false; }

private:
    mutable float value_ = 0.0f;
    mutable bool known_ = false;
};

/// One player, as the league files and the saves hold him.
struct PlayerData {
    /// How far training can lift a young player above the overall he was created with.
    static constexpr float kDevelopmentHeadroom = 22.0f;

    int id = 0;  ///< Never changes once the player is in a `RecordList`.
    int number = 0;
    std::string name;
    int age = 0;
    ClubId team_id;
    std::string position;                    ///< One of `Positions`.
    std::vector<std::string> alt_positions;  ///< Best first.
    std::string roster_level;                ///< One of `RosterLevels`.
    std::string throw_hand;
    std::string bat_hand;
    std::string nationality;
    std::string personality;
    int condition = 0;  ///< 0 to 100, where 100 is fully fresh.
    std::vector<std::string> traits;
    PlayerStats stats;

    int batter_ovr = 0;
    int pitcher_ovr = 0;
    int fielding_ovr = 0;
    int runner_ovr = 0;
    /// The overall he was created with, which never changes: the base of his development ceiling.
    /// 0 for a player made without one, whose live rating takes its place.
    int primary_ovr = 0;

    int salary_million_krw = 0;
    int contract_years = 0;
    int contract_until_year = 0;  ///< The contract runs to 30 November of this year; 0 for none.
    std::optional<ContractTerms> contract;  ///< Missing until somebody needs the details.

    std::vector<std::string> pitch_types;
    int fastball = 0;
    int two_seam = 0;
    int cutter = 0;
    int sinker = 0;
    int slider = 0;
    int curve = 0;
    int changeup = 0;
    int splitter = 0;
    int forkball = 0;

    /// The current overall of a player created with one, as last worked out; not saved. Only
    /// `SetAbility` and `SetPosition` change what it is worked out from in a shared record.
    RatingMemo currentOverall;

    bool IsPitcher() const { return Positions::IsPitcher(position); }

    /// `primary_ovr` when it is set, else the live rating: the overall he was created with, from
    /// which his room for growth is reckoned.
    float GetOverallRating() const {
        return primary_ovr > 0 ? static_cast<float>(primary_ovr) : GetLiveOverallRating();
    }

    /// The overall that the screens show, the front offices and the lineups weigh: for a player
    /// created with one, the rule that made `primary_ovr` applied to his attributes as they stand
    /// today, so that it starts there and follows him as he grows and declines; else the live
    /// rating. Worked out once, and again after `SetAbility` or `SetPosition`.
    float GetCurrentOverallRating() const {
        // Read for every player of the league on most days: the kept value is answered in line.
        return primary_ovr > 0 && currentOverall.IsKnown() ? currentOverall.Value()
                                                           : WorkOutCurrentOverall();
    }

    /// How every rule changes an attribute of a player in play, training, age or any other, so
    /// that his current overall follows. A record being made may be filled in directly, before
    /// anything has read its overall.
    void SetAbility(StatField ability, int rating) {
        stats.*ability = rating;
        currentOverall.Forget();
    }

    /// The same for his position, which weighs his attributes.
    void SetPosition(std::string_view newPosition) {
        position = newPosition;
        currentOverall.Forget();
    }

    /// The mean of the attributes that matter to a pitcher or a batter, as they stand today.
    float GetLiveOverallRating() const;

    /// The room for growth that the player's age leaves.
    float YouthHeadroom() const;

    /// The current overall plus the youth headroom, at most 100.
    float GetPotential() const;

    /// The rating beyond which training no longer helps, at most 100: his created overall plus a
    /// headroom that narrows by 4 a year from the age of 25, so that from 30 training takes him
    /// no higher than he was created.
    float GetDevelopmentCeiling() const;

    /// Whether it is the player's main position or one of his further ones.
    bool CanPlayPosition(std::string_view targetPosition) const;

    /// The detailed contract, made from the plain salary and length on first use.
    ContractTerms& EnsureContractTerms();

    /// `GetCurrentOverallRating` when it has no value kept.
    float WorkOutCurrentOverall() const;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (id, number, name, age, team_id, position, alt_positions, roster_level,
                       throw_hand, bat_hand, nationality, personality, condition, traits, stats,
                       batter_ovr, pitcher_ovr, fielding_ovr, runner_ovr, primary_ovr,
                       salary_million_krw, contract_years, contract_until_year, contract,
                       pitch_types, fastball, two_seam, cutter, sinker, slider, curve, changeup,
                       splitter, forkball))

using PlayerRef = Ref<PlayerData>;

/// "name(position)", as lists of players name them.
std::string NameWithPosition(const PlayerData& player);
std::string NameWithPosition(std::string_view name, std::string_view position);

/// The root of a "players" file.
struct PlayerDataList {
    RefList<PlayerData> players;
};
BOOST_DESCRIBE_STRUCT(PlayerDataList, (), (players))

/// What a missing player counts as in rule formulas. A player who exists always has `stats`.
inline constexpr int kMissingRating = 55;
inline constexpr int kMissingInjuryFrequency = 35;

/// One attribute of a player who may be missing: `Stat(batter, &PlayerStats::contact)`.
inline int Stat(const PlayerData* player, StatField field, int fallback = kMissingRating) {
    return player ? player->stats.*field : fallback;
}
inline int Stat(const PlayerRef& player, StatField field, int fallback = kMissingRating) {
    return Stat(player.get(), field, fallback);
}
