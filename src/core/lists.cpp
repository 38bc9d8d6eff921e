/*
 * Sorts positions rather than items, seeing items only through the caller's comparison.
 */
#include "core/lists.h"

std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& comesBefore) {
    std::vector<int> order(count);
    // Starting ascending makes ties keep list order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return comesBefore(a, b); });
    return order;
}
