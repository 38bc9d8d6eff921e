#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ref.h"
#include "core/text_map.h"

/// A list of shared records with distinct text ids, indexed by them. The records may be changed
/// freely, but for their `id`. One whose id is empty or already present is not taken in.
///
/// The records sit in a deque, because archives that last a whole career take in their newest
/// entries at the front, and a vector would move all the older ones each time.
template <typename Record>
class Inbox {
public:
    /// Puts the record first, and tells whether it was taken in.
    bool AddFirst(const Ref<Record>& record) { return Insert(records_.begin(), record); }
    bool AddLast(const Ref<Record>& record) { return Insert(records_.end(), record); }

    /// Makes room in the index for that many records in all, for a list that is taken in whole.
    void Reserve(std::size_t count) { byId_.reserve(count); }

    bool Contains(std::string_view id) const { return byId_.contains(id); }

    /// The record with that id, or null.
    Ref<Record> Find(std::string_view id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }

    /// Removes the records (passed as `const Record&`) that match.
    template <typename Test>
    void RemoveIf(Test matches) {
        const std::size_t removed = std::erase_if(records_, [&](const Ref<Record>& record) {
            return matches(*record) && byId_.erase(record->id) > 0;
        });
        if (removed > 0) generation_ = NextGeneration();
    }

    /// Changes whenever a record leaves, and differs between any two inboxes: what was known to
    /// be in here holds for as long as this stays the same.
    std::uint64_t Generation() const { return generation_; }

    const std::deque<Ref<Record>>& Records() const { return records_; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

private:
    bool Insert(typename std::deque<Ref<Record>>::iterator place, const Ref<Record>& record) {
        if (record->id.empty() || !byId_.try_emplace(record->id, record).second) return false;
        records_.insert(place, record);
        return true;
    }

    static std::uint64_t NextGeneration() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::deque<Ref<Record>> records_;
    TextMap<Ref<Record>> byId_;
    std::uint64_t generation_ = NextGeneration();
};
