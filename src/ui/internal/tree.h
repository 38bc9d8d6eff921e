#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/internal/node_data.h"

namespace ui::internal {

/// Owns every node. A handle names a slot and the generation of its tenant.
class Tree {
public:
    static Tree& Get();

    NodeData& Root() { return *root_; }
    NodeData* Find(std::uint32_t slot, std::uint32_t generation) const {
        return slots_[slot].generation == generation ? slots_[slot].node.get() : nullptr;
    }

    NodeData& Add(NodeData& parent, std::string_view name);
    void Move(NodeData& node, NodeData& parent, int index);
    void Destroy(NodeData& node);
    void DestroyChildren(NodeData& node);

    /// Keeps state alive until the end of the frame.
    void KeepForThisFrame(std::shared_ptr<void> state);

    /// Frees what was destroyed. No handler may be running.
    void FreeDestroyed();

    /// Leaves only a bare root.
    void Clear();

    void AddUpdate(Node node, Action action);
    void RunUpdates();

    /// Rises with every change that may move a node or alter what the pointer hits.
    std::uint64_t LayoutStamp() const { return layoutStamp_; }
    /// Rises with every change that may be seen.
    std::uint64_t PaintStamp() const { return paintStamp_; }
    void InvalidatePaint() { ++paintStamp_; }
    void InvalidateLayout() {
        ++layoutStamp_;
        ++paintStamp_;
    }

private:
    struct Slot {
        std::unique_ptr<NodeData> node;
        std::uint32_t generation = 1;  ///< Never 0, which is the empty handle's.
    };

    struct Update {
        Node node;
        Action action;
    };

    Tree();
    NodeData& NewNode();
    void Retire(NodeData& node);
    void StopRoutinesFrom(std::size_t firstDestroyed);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<NodeData>> destroyed_;
    std::vector<std::shared_ptr<void>> keptState_;
    std::deque<Update> updates_;  ///< A running update may add more, and must stay where it is.
    NodeData* root_ = nullptr;
    std::uint64_t layoutStamp_ = 1;
    std::uint64_t paintStamp_ = 1;
};

/// The body of a setter that may move something.
template <class Change>
Node Relayout(Node node, Change change) {
    if (NodeData* data = node.Data()) {
        change(*data);
        Tree::Get().InvalidateLayout();
    }
    return node;
}

/// The body of a setter that only changes how something looks.
template <class Change>
Node Repaint(Node node, Change change) {
    if (NodeData* data = node.Data()) {
        change(*data);
        Tree::Get().InvalidatePaint();
    }
    return node;
}

/// Sets one field. Updates set the same value frame after frame, which must cost nothing.
template <class T>
Node SetField(Node node, T NodeData::*field, const T& value) {
    const NodeData* data = node.Data();
    if (!data || data->*field == value) return node;
    return Relayout(node, [&](NodeData& changed) { changed.*field = value; });
}

}  // namespace ui::internal

namespace ui {
using internal::Relayout;
using internal::Repaint;
}  // namespace ui
