#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "season/season_state.h"

/// Notices how a list of the season has changed since it was last looked at, from its length and
/// its two ends. That covers adding, removing, trimming and replacing the season; it does not
/// cover swapping an entry in the middle for another, or editing an entry.
template <typename Entry>
class ListWatch {
public:
    /// How many entries at the start of `list` are as they were: the old length when entries were
    /// only appended, else 0.
    std::size_t CatchUp(const std::vector<Entry>& list) {
        // Nearly always the list is as it was, often empty; that answer is kept short enough to be
        // inlined.
        if (size_ == list.size() && generation_ == SeasonSimulationStore::StateGeneration() &&
            (size_ == 0 || (list.front() == front_ && list.back() == back_))) {
            return size_;
        }
        return CatchUpWithChanges(list);
    }

private:
    std::size_t CatchUpWithChanges(const std::vector<Entry>& list) {
        const int generation = SeasonSimulationStore::StateGeneration();
        const bool intact = generation == generation_ && size_ > 0 && size_ <= list.size() &&
                            list.front() == front_ && list[size_ - 1] == back_;
        const std::size_t known = intact ? size_ : 0;
        if (known < list.size()) {
            front_ = list.front();
            back_ = list.back();
        }
        size_ = list.size();
        generation_ = generation;
        return known;
    }

    // Holding the end records keeps a new record from being given one of their addresses.
    Entry front_{};
    Entry back_{};
    std::size_t size_ = 0;
    int generation_ = -1;
};

/// Finds the entries of one list of the season by a key, and keeps itself up to date. `KeyField` is
/// a field or a function of the entry; an entry's key must not change once it is in the list.
///
///     ListIndex<PlayerInjuryRecord, &PlayerInjuryRecord::playerId> injuriesByPlayer;
///     injuriesByPlayer.First(State().injuries, playerId);
///
/// Each key has one slot of an open table, which holds the positions of its first and last entry;
/// each entry holds the position of the next entry with its key. Indexing an entry is thus a probe
/// and two stores, without an allocation or a copy of the record's handle, and the index of a
/// career's whole archive is made in one quick pass when it is first asked for.
///
/// The look-ups of one entry are inlined where they are asked: those of a player's records are
/// asked millions of times a season, and a call of its own would cost about as much as the look-up.
template <typename Record, auto KeyField>
class ListIndex {
public:
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyField), const Record&>>;

    /// The entries with that key, in list order.
    RefList<Record> All(const RefList<Record>& list, const Key& key) {
        Refresh(list);
        RefList<Record> matches;
        if (const Slot* slot = Find(key)) {
            matches.reserve(slot->count);
            for (std::uint32_t at = slot->first; at != kNoEntry; at = next_[at]) {
                matches.push_back(list[at]);
            }
        }
        return matches;
    }

    /// The first entry with that key, or null.
    [[gnu::always_inline]] Ref<Record> First(const RefList<Record>& list, const Key& key) {
        Refresh(list);
        const Slot* slot = Find(key);
        return slot ? list[slot->first] : nullptr;
    }

    [[gnu::always_inline]] bool Contains(const RefList<Record>& list, const Key& key) {
        Refresh(list);
        return Find(key) != nullptr;
    }

    /// How many entries have that key.
    [[gnu::always_inline]] int Count(const RefList<Record>& list, const Key& key) {
        Refresh(list);
        const Slot* slot = Find(key);
        return slot ? static_cast<int>(slot->count) : 0;
    }

private:
    static constexpr std::uint32_t kNoEntry = std::numeric_limits<std::uint32_t>::max();
    static constexpr int kSmallestTableBits = 4;

    struct Slot {
        Key key{};
        std::uint32_t first = kNoEntry;  ///< kNoEntry while the slot is free.
        std::uint32_t last = kNoEntry;
        std::uint32_t count = 0;
    };

    // Kept short for the unchanged list, so that a look-up inlines it.
    [[gnu::always_inline]] void Refresh(const RefList<Record>& list) {
        const std::size_t known = watch_.CatchUp(list);
        if (known < list.size() || (known == 0 && !next_.empty())) Index(list, known);
    }

    [[gnu::noinline]] void Index(const RefList<Record>& list, std::size_t known) {
        if (known == 0) {
            // Made anew, the list most likely holds about as many keys as before.
            int bits = kSmallestTableBits;
            while ((std::size_t{1} << bits) < 2 * used_) ++bits;
            next_.clear();
            slots_.assign(std::size_t{1} << bits, Slot{});
            tableBits_ = bits;
            used_ = 0;
        }
        const std::size_t size = list.size();
        next_.resize(size, kNoEntry);
        for (std::size_t at = known; at < size; ++at) {
            // Kept at most half full, so that a look-up seldom probes past its first slot.
            if (2 * (used_ + 1) > slots_.size()) Resize(tableBits_ + 1);
            const auto& key = std::invoke(KeyField, *list[at]);
            const auto entry = static_cast<std::uint32_t>(at);
            Slot& slot = slots_[Probe(key)];
            if (slot.first == kNoEntry) {
                ++used_;
                slot = {.key = key, .first = entry, .last = entry, .count = 1};
            } else {
                next_[slot.last] = entry;
                slot.last = entry;
                ++slot.count;
            }
        }
    }

    [[gnu::always_inline]] const Slot* Find(const Key& key) const {
        if (used_ == 0) return nullptr;
        const Slot& slot = slots_[Probe(key)];
        return slot.first == kNoEntry ? nullptr : &slot;
    }

    /// The slot of the key, or the free one where it would go.
    std::size_t Probe(const Key& key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = Home(key);
        while (slots_[at].first != kNoEntry && !(slots_[at].key == key)) at = (at + 1) & mask;
        return at;
    }

    /// Makes the table 2^bits slots, and moves the keys already held into it.
    void Resize(int bits) {
        std::vector<Slot> held = std::exchange(slots_, std::vector<Slot>(std::size_t{1} << bits));
        tableBits_ = bits;
        for (Slot& slot : held) {
            if (slot.first != kNoEntry) slots_[Probe(slot.key)] = std::move(slot);
        }
    }

    /// The slot where a key's probe starts: the top bits of a multiplicative hash, which spreads
    /// ids that are numbered by year.
    std::size_t Home(const Key& key) const {
        std::uint64_t hash = 0;
        if constexpr (std::is_integral_v<Key>) {
            hash = static_cast<std::uint64_t>(key);
        } else {
            hash = std::hash<Key>{}(key);
        }
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
    }

    ListWatch<Ref<Record>> watch_;
    std::vector<Slot> slots_;
    int tableBits_ = 0;
    std::size_t used_ = 0;
    std::vector<std::uint32_t> next_;  ///< By position in the list.
};
