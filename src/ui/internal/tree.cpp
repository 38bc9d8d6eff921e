/*
 * Makes, moves and frees the nodes of the single tree, in slots that are used again. Destroying
 * takes two steps: a node leaves the tree and its handles stop resolving at once, but its memory
 * stays until FreeDestroyed, so code still running on it does not lose it midway. Adding, moving
 * and destroying nodes raise the layout stamp.
 */
#include "ui/internal/tree.h"

#include <new>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"

namespace ui::internal {

Tree& Tree::Get() {
    // Never torn down, so that handles in other static objects stay safe while the program ends.
    static Tree* const tree = new Tree;
    return *tree;
}

// NewNode uses the slot lists, so these must be declared before root_ and thus be ready when it is
// set.
Tree::Tree() : root_(&NewNode()) {
    root_->frame = {0.0f, 0.0f, 1600.0f, 900.0f};
}

NodeData& Tree::NewNode() {
    if (freeSlots_.empty()) {
        // All slots made so far are taken, so a new block is added. Blocks stay where they are
        // when the list of them grows, so pointers to nodes hold.
        if (slotCount_ % kSlotsPerBlock == 0) {
            slotBlocks_.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
        }
        freeSlots_.push_back(slotCount_++);
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    Slot& slot = SlotAt(index);
    slot.node = new (slot.storage) NodeData(index, slot.generation);
    slot.node->children = std::move(slot.spareChildren);
    slot.node->name = std::move(slot.spareName);
    return *slot.node;
}

NodeData& Tree::Add(NodeData& parent, std::string_view name) {
    NodeData& node = NewNode();
    node.name = name;
    node.parent = &parent;
    parent.children.push_back(&node);
    InvalidateLayout();
    return node;
}

// The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C. The node must
// have a parent, and the new parent must not lie below the node.
void Tree::Move(NodeData& node, NodeData& parent, int index) {
    std::erase(node.parent->children, &node);
    parent.children.insert(parent.children.begin() + Clamp(index, 0, Count(parent.children)),
                           &node);
    node.parent = &parent;
    InvalidateLayout();
}

void Tree::Destroy(NodeData& node) {
    const std::size_t first = destroyed_.size();
    std::erase(node.parent->children, &node);
    Retire(node);
    StopRoutinesFrom(first);
}

void Tree::DestroyChildren(NodeData& node) {
    const std::size_t first = destroyed_.size();
    for (NodeData* child : std::exchange(node.children, {})) Retire(*child);
    StopRoutinesFrom(first);
}

void Tree::Retire(NodeData& node) {
    for (NodeData* child : node.children) Retire(*child);
    // Handles carry the old generation, so from here on Find returns null for them.
    ++SlotAt(node.Slot()).generation;
    destroyed_.push_back(&node);
    InvalidateLayout();
}

/// Only once the tree is whole again: a stopped routine's destructors may touch it.
void Tree::StopRoutinesFrom(std::size_t firstDestroyed) {
    // The size is read anew each time, because a stopped routine may destroy more nodes and make
    // the list grow.
    for (std::size_t index = firstDestroyed; index < destroyed_.size(); ++index) {
        if (RoutineOwner* routines = destroyed_[index]->routines.get()) routines->StopAll();
    }
}

void Tree::KeepForThisFrame(std::shared_ptr<void> state) {
    keptState_.push_back(std::move(state));
}

void Tree::FreeDestroyed() {
    // The destructors of attached state may destroy further nodes.
    while (!destroyed_.empty() || !keptState_.empty()) {
        std::erase_if(updates_, [](const Update& update) { return !update.node; });
        // Emptied through a temporary, so destructors can add further state to keptState_, which
        // the next round frees.
        std::exchange(keptState_, {}).clear();
        const std::vector<NodeData*> destroyed = std::exchange(destroyed_, {});
        // A pass of its own, so that while state is destroyed all nodes of this batch still exist.
        for (NodeData* node : destroyed) {
            // Later state may refer to earlier state, so it goes first.
            while (!node->attachments.empty()) node->attachments.pop_back();
        }
        for (NodeData* node : destroyed) {
            Slot& slot = SlotAt(node->Slot());
            slot.spareChildren = std::move(node->children);
            // Clearing keeps the buffer's capacity, which NewNode hands to the slot's next tenant.
            slot.spareChildren.clear();
            slot.spareName = std::move(node->name);
            slot.spareName.clear();
            slot.node = nullptr;
            freeSlots_.push_back(node->Slot());
            node->~NodeData();
        }
    }
}

// The root keeps its slot and generation, so handles to it go on working. Its own attachments go
// last, after those of the nodes below.
void Tree::Clear() {
    root_->handle.DestroyChildren().StopRoutines();
    FreeDestroyed();
    updates_.clear();
    while (!root_->attachments.empty()) root_->attachments.pop_back();
}

void Tree::AddUpdate(Node node, Action action) {
    updates_.push_back({node, std::move(action)});
}

void Tree::RunUpdates() {
    // The count is taken beforehand, so updates added during the run wait for the next one. Those
    // of hidden nodes are skipped but kept.
    for (std::size_t index = 0, count = updates_.size(); index < count; ++index) {
        if (updates_[index].node.IsVisible()) updates_[index].action();
    }
}

}  // namespace ui::internal
