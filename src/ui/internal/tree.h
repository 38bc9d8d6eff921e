#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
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
        const Slot& found = SlotAt(slot);
        return found.generation == generation ? found.node : nullptr;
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
    /// A page built anew moves into the slots that earlier pages left: each slot keeps its tenant's
    /// memory, and the room of the buffers that every node fills, for the next one. So rebuilding a
    /// page touches the same memory each time, however scattered the free memory of a long career
    /// has become, instead of wherever the allocator's free lists point next.
    struct Slot {
        NodeData* node = nullptr;      ///< Its tenant, in `storage`; null while the slot is free.
        std::uint32_t generation = 1;  ///< Never 0, which is the empty handle's.
        std::vector<NodeData*> spareChildren;  ///< Empty; holds its room for the next tenant.
        std::string spareName;                 ///< Likewise.
        alignas(NodeData) unsigned char storage[sizeof(NodeData)];
    };

    /// Slots are made this many at a time, side by side, and never freed.
    static constexpr std::uint32_t kSlotsPerBlock = 256;

    struct Update {
        Node node;
        Action action;
    };

    Tree();
    Slot& SlotAt(std::uint32_t slot) const {
        return slotBlocks_[slot / kSlotsPerBlock][slot % kSlotsPerBlock];
    }
    NodeData& NewNode();
    void Retire(NodeData& node);
    void StopRoutinesFrom(std::size_t firstDestroyed);

    std::vector<std::unique_ptr<Slot[]>> slotBlocks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<NodeData*> destroyed_;  ///< Out of the tree, their slots not yet free.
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
