#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

/// A map that is walked in insertion order. Adding keeps references to its values valid.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// The key's value, added as an empty one when missing.
    Value& operator[](const Key& key) {
        // A game's box score adds to one player's line several times running.
        if (last_ < entries_.size() && entries_[last_].first == key) return entries_[last_].second;
        const auto [position, added] = positions_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value{});
        last_ = position->second;
        return entries_[last_].second;
    }

    const Value* Find(const Key& key) const {
        const auto position = positions_.find(key);
        return position == positions_.end() ? nullptr : &entries_[position->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool contains(const Key& key) const { return positions_.contains(key); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    /// Costs a walk over the whole map.
    bool erase(const Key& key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const std::size_t gone = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(gone));
        last_ = kNone;
        for (auto& position : positions_) position.second -= position.second > gone ? 1 : 0;
        return true;
    }

    void clear() {
        entries_.clear();
        positions_.clear();
        last_ = kNone;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::deque<Entry> entries_;
    std::unordered_map<Key, std::size_t> positions_;
    std::size_t last_ = kNone;  ///< The place of the key asked for last.
};
