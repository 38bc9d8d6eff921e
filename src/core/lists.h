#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Queries over lists. Sorts are stable and the first of equal candidates wins, so a result never
// depends on the standard library. Tests and keys may be lambdas or pointers to members.

template <typename List>
using ItemOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

template <typename List, typename Key>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Key&, const ItemOf<List>&>>;

template <typename List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
    for (const auto& item : list) {
        if (item == value) return true;
    }
    return false;
}

/// The position of the first item that passes the test, or -1.
template <typename List, typename Test>
int IndexWhere(const List& list, Test test) {
    int index = 0;
    for (const auto& item : list) {
        if (std::invoke(test, item)) return index;
        ++index;
    }
    return -1;
}

template <typename List, typename Value>
int IndexOf(const List& list, const Value& value) {
    return IndexWhere(list, [&](const auto& item) { return item == value; });
}

template <typename List, typename Test>
bool Any(const List& list, Test test) {
    return IndexWhere(list, test) >= 0;
}

template <typename List, typename Test>
bool All(const List& list, Test test) {
    return !Any(list, [&](const auto& item) { return !std::invoke(test, item); });
}

template <typename List, typename Test>
int CountIf(const List& list, Test test) {
    int count = 0;
    for (const auto& item : list) count += std::invoke(test, item) ? 1 : 0;
    return count;
}

/// The first item that passes the test, or an empty item: null for a list of shared records.
template <typename List, typename Test>
ItemOf<List> FirstWhere(const List& list, Test test) {
    for (const auto& item : list) {
        if (std::invoke(test, item)) return item;
    }
    return {};
}

/// Points at the first item that passes the test, or is null. For lists of plain values.
template <typename List, typename Test>
auto* FindWhere(List& list, Test test) {
    const int index = IndexWhere(list, test);
    return index < 0 ? nullptr : &list[index];
}

template <typename List, typename Test>
std::vector<ItemOf<List>> Filter(const List& list, Test test) {
    std::vector<ItemOf<List>> kept;
    for (const auto& item : list) {
        if (std::invoke(test, item)) kept.push_back(item);
    }
    return kept;
}

template <typename List, typename Convert>
std::vector<KeyOf<List, Convert>> Map(const List& list, Convert convert) {
    std::vector<KeyOf<List, Convert>> converted;
    converted.reserve(std::size(list));
    for (const auto& item : list) converted.push_back(std::invoke(convert, item));
    return converted;
}

/// Adds up in list order, in the key's own type.
template <typename List, typename Key>
KeyOf<List, Key> Sum(const List& list, Key key) {
    KeyOf<List, Key> sum{};
    for (const auto& item : list) sum += std::invoke(key, item);
    return sum;
}

/// The mean of the keys, computed in float; 0 for no items.
template <typename List, typename Key = std::identity>
float Mean(const List& list, Key key = {}) {
    if (std::empty(list)) return 0.0f;
    return static_cast<float>(Sum(list, key)) / static_cast<float>(Count(list));
}

/// Drops all but the first `count` items.
template <typename Item>
void KeepFirst(std::vector<Item>& list, int count) {
    if (Count(list) > count) list.erase(list.begin() + std::max(count, 0), list.end());
}

template <typename Item>
[[nodiscard]] std::vector<Item> Take(std::vector<Item> list, int count) {
    KeepFirst(list, count);
    return list;
}

/// Adds to a feed that holds its entries newest first, trimmed to `cap`.
template <typename Item>
void PushNewest(std::vector<Item>& feed, std::type_identity_t<Item> item, int cap) {
    feed.insert(feed.begin(), std::move(item));
    KeepFirst(feed, cap);
}

/// Appends the item unless the list has it, and tells whether it did.
template <typename Item>
bool AddUnique(std::vector<Item>& list, std::type_identity_t<Item> item) {
    if (Contains(list, item)) return false;
    list.push_back(std::move(item));
    return true;
}

template <typename Item, typename List>
void Append(std::vector<Item>& list, const List& more) {
    list.insert(list.end(), std::begin(more), std::end(more));
}

/// Turns a sort key round. With tuples it spells a whole ordering:
/// `std::tuple(Descending(club->wins), club->losses, club->teamId)`.
template <typename Key>
class Descending {
public:
    explicit Descending(Key key) : key_(std::move(key)) {}
    bool operator<(const Descending& other) const { return other.key_ < key_; }
    bool operator==(const Descending& other) const = default;

private:
    Key key_;
};

/// The positions 0..count-1 in stable order. One copy of the algorithm serves every sort but the
/// two in-line ones below, which pages and the day loop call often enough to be worth their own.
std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& comesBefore);

/// A copy sorted by a key that is computed once per item, smallest first.
template <typename List, typename Key>
[[nodiscard]] std::vector<ItemOf<List>> SortedBy(const List& list, Key key) {
    const auto keys = Map(list, key);
    const std::vector<int> order =
        StableOrder(Count(keys), [&keys](int a, int b) { return keys[a] < keys[b]; });
    return Map(order, [&list](int index) { return *std::next(std::begin(list), index); });
}

/// Each item's key beside its position, for the sorts below that order positions by key.
template <typename List, typename Key>
std::vector<std::pair<KeyOf<List, Key>, int>> KeysWithPositions(const List& list, Key key) {
    std::vector<std::pair<KeyOf<List, Key>, int>> keyed;
    keyed.reserve(std::size(list));
    int index = 0;
    for (const auto& item : list) keyed.emplace_back(std::invoke(key, item), index++);
    return keyed;
}

/// The items at the positions that `keyed` holds, in its order.
template <typename List, typename Keyed>
std::vector<ItemOf<List>> ItemsAtPositions(const List& list, const Keyed& keyed) {
    return Map(keyed,
               [&list](const auto& entry) { return *std::next(std::begin(list), entry.second); });
}

/// The order of `SortedBy`, with the comparison in line instead of through the shared algorithm:
/// for the few sorts of many thousands of items that a page runs each time it is built.
template <typename List, typename Key>
[[nodiscard]] std::vector<ItemOf<List>> SortedByInLine(const List& list, Key key) {
    auto keyed = KeysWithPositions(list, key);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return ItemsAtPositions(list, keyed);
}

/// The first `count` items of `SortedBy`, without sorting the rest.
template <typename List, typename Key>
[[nodiscard]] std::vector<ItemOf<List>> FirstSortedBy(const List& list, Key key, int count) {
    auto keyed = KeysWithPositions(list, key);
    // With the position as the last key, equal keys keep their order as in the stable sort.
    const auto first = keyed.begin() + std::clamp(count, 0, Count(keyed));
    std::partial_sort(keyed.begin(), first, keyed.end());
    keyed.erase(first, keyed.end());
    return ItemsAtPositions(list, keyed);
}

template <typename List, typename Key>
[[nodiscard]] std::vector<ItemOf<List>> SortedByDescending(const List& list, Key key) {
    return SortedBy(list, [&](const auto& item) { return Descending(std::invoke(key, item)); });
}

/// Where the first item with the smallest key stands; the list's end for no items.
template <typename List, typename Key>
auto MinElementBy(List& list, Key key) {
    auto best = std::end(list);
    std::optional<KeyOf<List, Key>> bestKey;
    for (auto item = std::begin(list); item != std::end(list); ++item) {
        auto itemKey = std::invoke(key, *item);
        if (bestKey && !(itemKey < *bestKey)) continue;
        best = item;
        bestKey.emplace(std::move(itemKey));
    }
    return best;
}

/// Where the first item with the largest key stands; the list's end for no items.
template <typename List, typename Key>
auto MaxElementBy(List& list, Key key) {
    return MinElementBy(list, [&](const auto& item) { return Descending(std::invoke(key, item)); });
}

/// The first item with the smallest key; an empty item (null for shared records) for no items.
template <typename List, typename Key>
ItemOf<List> MinBy(const List& list, Key key) {
    const auto best = MinElementBy(list, key);
    return best == std::end(list) ? ItemOf<List>{} : *best;
}

/// The first item with the largest key; an empty item (null for shared records) for no items.
template <typename List, typename Key>
ItemOf<List> MaxBy(const List& list, Key key) {
    const auto best = MaxElementBy(list, key);
    return best == std::end(list) ? ItemOf<List>{} : *best;
}
