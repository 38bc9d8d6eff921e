#pragma once

#include <memory>
#include <utility>
#include <vector>

/// A record shared by reference: every holder sees every change.
template <typename T>
using Ref = std::shared_ptr<T>;

/// A list of shared records. It never holds a null entry.
template <typename T>
using RefList = std::vector<Ref<T>>;

template <typename T>
Ref<T> MakeRef() {
    return std::make_shared<T>();
}

/// Shares a record of its own: `MakeRef(TeamData{.id = 3})`, or `MakeRef(*team)` for a copy.
template <typename T>
Ref<T> MakeRef(T record) {
    return std::make_shared<T>(std::move(record));
}
