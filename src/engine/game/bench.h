#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/lineup/picking.h"

/// A club's batters who can come into the game: those of its first team who can play today, are
/// not in the lineup and have not played in the game yet. Late in a close game every
/// plate appearance asks for the best bat among them and, with a man on, for the fastest legs, and
/// a side that leads late asks for a glove each half: the answers are kept at hand.
///
/// Whether a reserve can play is asked only of one who would be sent in, once. Nobody on the bench
/// can be hurt in the game, so the answer holds for all of it.
class Bench {
public:
    Bench() = default;
    explicit Bench(RefList<PlayerData> players, PlayTest canPlay = nullptr);
    Bench(std::initializer_list<PlayerRef> players) : Bench(RefList<PlayerData>(players)) {}

    /// Whether nobody is left to send in.
    bool empty() const;
    /// The first of them with the highest hitter score, or null.
    PlayerRef BestBat() const;
    /// The first of them with the highest speed, or null.
    PlayerRef Fastest() const;
    /// The first with the best defence of those who can field the place, his own position first;
    /// or null.
    PlayerRef BestGlove(std::string_view place) const;
    /// Who stands in for an injured man at the place, as the fielding rules have it; or null.
    PlayerRef BestStandIn(std::string_view place) const;
    /// Everybody who can still come in, in the bench's order. Each is asked whether he can play.
    RefList<PlayerData> Fit() const;
    /// Calls `visit(player, places)` for each of `Fit`, in its order, with the places of the field
    /// that his record lists as the fielding rules read them.
    template <typename Visit>
    void VisitFit(Visit visit) const {
        KeepFit();
        for (Reserve& reserve : reserves_) {
            if (!reserve.placesRead) reserve.places = PlacesOf(*reserve.player);
            reserve.placesRead = true;
            visit(reserve.player, reserve.places);
        }
    }

    void Remove(const PlayerRef& player);
    template <typename Test>
    void RemoveIf(Test test) {
        std::erase_if(reserves_, [&](const Reserve& reserve) {
            if (!test(reserve.player)) return false;
            Forget(reserve.player);
            return true;
        });
    }

private:
    struct Reserve {
        PlayerRef player;
        bool cleared = false;  ///< Known to be able to play.
        bool placesRead = false;
        std::uint8_t places = 0;  ///< Once read.
    };

    /// Sends off those who turn out unable to play.
    void KeepFit() const;
    static std::uint8_t PlacesOf(const PlayerData& player);

    /// The first reserve who can play with the largest key, or null. Those found unable to play
    /// on the way leave the bench.
    template <typename Key>
    PlayerRef Best(Key key) const;
    /// Forgets the answers that were this player.
    void Forget(const PlayerRef& player);

    mutable std::vector<Reserve> reserves_;
    PlayTest canPlay_ = nullptr;
    /// Found when first asked for, and kept until that player leaves: the first of the best stays
    /// the first of the best when anybody else does.
    mutable std::optional<PlayerRef> bestBat_;
    mutable std::optional<PlayerRef> fastest_;
    /// The best glove at the position last asked about.
    mutable std::optional<std::pair<std::string, PlayerRef>> glove_;
};
