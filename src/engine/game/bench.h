#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"

/// A club's uninjured batters who have not played in the game yet. Late in a close game every
/// plate appearance asks for the best bat among them, so that one is kept at hand.
class Bench {
public:
    Bench() = default;
    Bench(RefList<PlayerData> players) : players_(std::move(players)) {}
    Bench(std::initializer_list<PlayerRef> players) : players_(players) {}

    const RefList<PlayerData>& Players() const { return players_; }
    bool empty() const { return players_.empty(); }
    /// The first of them with the highest hitter score, or null.
    PlayerRef BestBat() const;

    void Remove(const PlayerRef& player);
    template <typename Test>
    void RemoveIf(Test test) {
        std::erase_if(players_, test);
        bestBat_.reset();
    }

private:
    RefList<PlayerData> players_;
    /// Found when first asked for; any removal forgets it.
    mutable std::optional<PlayerRef> bestBat_;
};
