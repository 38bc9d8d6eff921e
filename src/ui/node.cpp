/*
 * Implements the node handle, which looks up its slot and generation in the tree on each use. For
 * an empty handle or a destroyed node the lookup gives null, and the methods then leave the tree
 * as it is and return something empty or neutral, so calls can be chained without checks. Changes
 * of structure go through Tree, which keeps the stamps and the delayed freeing in order.
 */
#include "ui/node.h"

#include <limits>

#include "core/lists.h"
#include "ui/internal/tree.h"

namespace ui {

using internal::HandleOf;
using internal::Nearest;
using internal::NodeData;
using internal::Tree;

namespace {

// Tree::Move clamps this to the end of the list.
constexpr int kLast = std::numeric_limits<int>::max();

// Looks at the node itself first, then goes through each child's whole branch in sibling order, so
// a deep match under the first child beats a shallow one under the second.
const NodeData* FindBelow(const NodeData& node, std::string_view name) {
    if (node.name == name) return &node;
    for (const NodeData* child : node.children) {
        if (const NodeData* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

void CollectBelow(const NodeData& node, std::string_view name, std::vector<Node>& found) {
    if (node.name == name) found.push_back(node.handle);
    for (const NodeData* child : node.children) CollectBelow(*child, name, found);
}

}  // namespace

// The pointer is only for immediate use: look it up again after anything that may destroy nodes.
NodeData* Node::Data() const {
    return Tree::Get().Find(slot_, generation_);
}

Node Node::AddGroup(std::string_view name) const {
    NodeData* parent = Data();
    // Without a parent the result is an empty handle, which Repaint passes through untouched, so
    // AddPanel and AddText need no check of their own.
    return parent ? Tree::Get().Add(*parent, name).handle : Node();
}

Node Node::AddPanel(std::string_view name, Color color) const {
    return internal::Repaint(AddGroup(name), [&](NodeData& panel) {
        panel.look.body = internal::Body::Box;
        panel.look.tint = color;
        panel.hittable = true;
    });
}

Node Node::AddImage(std::string_view name, Picture picture) const {
    return AddGroup(name).Image(std::move(picture));
}

Node Node::AddText(std::string_view name, std::string_view text, const TextStyle& style) const {
    const Node node = internal::Repaint(AddGroup(name), [](NodeData& added) {
        added.text = std::make_unique<internal::TextBlock>();
    });
    return node.Text(text)
        .FontSize(style.size)
        .Tint(style.color)
        .Bold(style.bold)
        .Align(style.align);
}

void Node::Destroy() const {
    // The root has no parent, so this leaves it alone.
    if (Parent()) Tree::Get().Destroy(*Data());
}

Node Node::DestroyChildren() const {
    const Node self = *this;  // This handle may live in a routine that is about to be stopped.
    if (NodeData* node = Data()) Tree::Get().DestroyChildren(*node);
    return self;
}

const std::string& Node::Name() const {
    // Gives dead handles something lasting to refer to. For a live node the reference is to its
    // own name and ends with it.
    static const std::string none;
    return *this ? Data()->name : none;
}

Node Node::Name(std::string_view name) const {
    // Raises no stamp, so renaming causes neither layout nor painting.
    if (NodeData* node = Data()) node->name = name;
    return *this;
}

Node Node::Parent() const {
    return *this ? HandleOf(Data()->parent) : Node();
}

Node Node::Canvas() const {
    return HandleOf(Nearest(Data(), &NodeData::canvas));
}

std::vector<Node> Node::Children() const {
    // A copy made of handles, so the caller may move or destroy the children while going through
    // it.
    return *this ? Map(Data()->children, &NodeData::handle) : std::vector<Node>();
}

// Looks at direct children only, while Find searches the whole branch and may return the node
// itself.
Node Node::Child(std::string_view name) const {
    if (!*this) return {};
    return HandleOf(
        FirstWhere(Data()->children, [&](const NodeData* child) { return child->name == name; }));
}

Node Node::Find(std::string_view name) const {
    return *this ? HandleOf(FindBelow(*Data(), name)) : Node();
}

std::vector<Node> Node::FindAll(std::string_view name) const {
    std::vector<Node> found;
    if (const NodeData* node = Data()) CollectBelow(*node, name, found);
    return found;
}

bool Node::IsWithin(Node ancestor) const {
    return Nearest(Data(), [&](const NodeData& node) { return node.handle == ancestor; });
}

int Node::SiblingIndex() const {
    // 0 means the first child, but also a root or a dead handle.
    return Parent() ? IndexOf(Data()->parent->children, Data()) : 0;
}

Node Node::SiblingIndex(int index) const {
    if (Parent()) Tree::Get().Move(*Data(), *Data()->parent, index);
    return *this;
}

Node Node::ToFront() const {
    return SiblingIndex(kLast);
}

Node Node::ToBack() const {
    return SiblingIndex(0);
}

// An empty or destroyed parent destroys the node. A parent inside the node's own branch is
// refused, because the branch would then hang from itself, cut off from the root. The handle is
// copied first, since destroying may stop the routine that holds it.
Node Node::MoveInto(Node parent) const {
    const Node self = *this;
    if (!parent) {
        Destroy();
    } else if (self && !parent.IsWithin(self)) {
        Tree::Get().Move(*Data(), *parent.Data(), kLast);
    }
    return self;
}

Node Node::Visible(bool visible) const {
    // SetField leaves the stamps alone when the value is unchanged, so this can be called every
    // frame.
    return SetField(*this, &NodeData::visible, visible);
}

bool Node::IsVisible() const {
    return *this && !Nearest(Data(), [](const NodeData& node) { return !node.visible; });
}

// Looks at the node's own flag only. A node switched on under a hidden parent is neither hidden
// nor visible, and a dead handle gives false for both.
bool Node::IsHidden() const {
    return *this && !Data()->visible;
}

Node Node::OnUpdate(Action action) const {
    // The update needs no removal: it goes when the tree next frees destroyed nodes after this
    // node's end.
    if (*this && action) Tree::Get().AddUpdate(*this, std::move(action));
    return *this;
}

RoutineHandle Node::Run(Routine routine) const {
    NodeData* node = Data();
    // A routine for a dead node is never started.
    if (!node) return {};
    if (!node->routines) node->routines = std::make_unique<RoutineOwner>();
    return node->routines->Start(std::move(routine));
}

void Node::StopRoutines() const {
    if (*this && Data()->routines) Data()->routines->StopAll();
}

// State meant for a dead node still lives until the end of the frame, so references the caller has
// already taken to it hold that long. Storing the address of the type is enough, as type_info
// objects last as long as the program.
void Node::Keep(const std::type_info& type, std::shared_ptr<void> state) const {
    if (NodeData* node = Data()) {
        node->attachments.push_back({&type, std::move(state)});
    } else {
        Tree::Get().KeepForThisFrame(std::move(state));
    }
}

void* Node::Kept(const std::type_info& type) const {
    if (!*this) return nullptr;
    // Keep adds without replacing, so with two states of one type the later is found, while the
    // earlier lives on until the node is freed.
    void* last = nullptr;
    for (const internal::Attachment& attachment : Data()->attachments) {
        if (*attachment.type == type) last = attachment.state.get();
    }
    return last;
}

}  // namespace ui
