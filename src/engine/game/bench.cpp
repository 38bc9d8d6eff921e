#include "engine/game/bench.h"

#include <optional>
#include <tuple>
#include <utility>

#include "core/lists.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/ratings/player_scores.h"

Bench::Bench(RefList<PlayerData> players, PlayTest canPlay) : canPlay_(canPlay) {
    // Without a test everybody starts out cleared, so the null test is never called.
    reserves_.reserve(players.size());
    for (PlayerRef& player : players) reserves_.push_back({std::move(player), !canPlay});
}

template <typename Key>
PlayerRef Bench::Best(Key key) const {
    for (;;) {
        Reserve* best = nullptr;
        std::optional<decltype(key(std::declval<const PlayerData&>()))> bestKey;
        for (Reserve& reserve : reserves_) {
            auto reserveKey = key(*reserve.player);
            // A tie keeps the earlier man, so bench order decides between equals.
            if (best && !(*bestKey < reserveKey)) continue;
            best = &reserve;
            bestKey.emplace(std::move(reserveKey));
        }
        if (!best) return nullptr;
        if (best->cleared || canPlay_(*best->player)) {
            best->cleared = true;
            return best->player;
        }
        // An unfit winner leaves for good and the search starts over. With bats of 80, 75 and 75,
        // an unfit 80 gives way to the first 75.
        std::erase_if(reserves_, [&](const Reserve& reserve) { return &reserve == best; });
    }
}

bool Bench::empty() const {
    return !Best([](const PlayerData&) { return 0; });
}

PlayerRef Bench::BestBat() const {
    // A null answer is kept too, so an empty bench is not searched again.
    if (!bestBat_) bestBat_ = Best(SeasonSimulationStore::HitterScore);
    return *bestBat_;
}

PlayerRef Bench::Fastest() const {
    if (!fastest_) fastest_ = Best([](const PlayerData& reserve) { return reserve.stats.speed; });
    return *fastest_;
}

PlayerRef Bench::BestGlove(std::string_view place) const {
    if (!glove_ || glove_->first != place) {
        glove_.emplace(std::string(place), Best([&](const PlayerData& reserve) {
                           // Compared in this order, so a man at his own position with defence 60
                           // comes before a 75 from elsewhere who can also field the place.
                           return std::tuple(CanField(reserve, place), reserve.position == place,
                                             reserve.stats.defense);
                       }));
        // Being able to field the place ranks first, so if the winner cannot, nobody left can.
        if (glove_->second && !CanField(*glove_->second, place)) glove_->second = nullptr;
    }
    return glove_->second;
}

PlayerRef Bench::BestStandIn(std::string_view place) const {
    return FieldingRules::StandIn(Fit(), place);
}

RefList<PlayerData> Bench::Fit() const {
    KeepFit();
    return Map(reserves_, [](const Reserve& reserve) { return reserve.player; });
}

void Bench::KeepFit() const {
    if (!canPlay_) return;
    // No kept answer needs forgetting here, since whoever Best returned is already cleared and
    // stays.
    std::erase_if(reserves_, [&](Reserve& reserve) {
        if (reserve.cleared) return false;
        reserve.cleared = canPlay_(*reserve.player);
        return !reserve.cleared;
    });
}

std::uint8_t Bench::PlacesOf(const PlayerData& player) {
    return FieldingRules::PlaceMask(player);
}

void Bench::Remove(const PlayerRef& player) {
    RemoveIf([&](const PlayerRef& reserve) { return reserve == player; });
}

void Bench::Forget(const PlayerRef& player) {
    if (bestBat_ == player) bestBat_.reset();
    if (fastest_ == player) fastest_.reset();
    if (glove_ && glove_->second == player) glove_.reset();
}
