#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>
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
template <typename Record, auto KeyField>
class ListIndex {
public:
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyField), const Record&>>;

    /// The entries with that key, in list order. Valid until the next look-up.
    const RefList<Record>& All(const RefList<Record>& list, const Key& key) {
        static const RefList<Record> kNone;
        Refresh(list);
        const auto found = entries_.find(key);
        return found == entries_.end() ? kNone : found->second;
    }

    /// The first entry with that key, or null.
    Ref<Record> First(const RefList<Record>& list, const Key& key) {
        const RefList<Record>& matches = All(list, key);
        return matches.empty() ? nullptr : matches.front();
    }

    bool Contains(const RefList<Record>& list, const Key& key) { return !All(list, key).empty(); }

private:
    // Kept short for the unchanged list, so that a look-up inlines it.
    void Refresh(const RefList<Record>& list) {
        const std::size_t known = watch_.CatchUp(list);
        if (known < list.size() || (known == 0 && !entries_.empty())) Index(list, known);
    }

    void Index(const RefList<Record>& list, std::size_t known) {
        if (known == 0) entries_.clear();
        for (std::size_t i = known; i < list.size(); ++i) {
            entries_[std::invoke(KeyField, *list[i])].push_back(list[i]);
        }
    }

    ListWatch<Ref<Record>> watch_;
    std::unordered_map<Key, RefList<Record>> entries_;
};
