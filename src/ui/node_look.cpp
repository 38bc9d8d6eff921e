/*
 * Sets and reads how a node is painted. Most setters go through SetLook, which asks for a repaint
 * only when a value in the node's Look really changes, so repeating a call each frame costs
 * little. Opacity, clipping and the draw function lie in NodeData itself and take their own way.
 */
#include "core/numbers.h"
#include "ui/internal/tree.h"
#include "ui/node.h"

namespace ui {

using internal::Look;
using internal::NodeData;

namespace {

// The static default gives getters something to refer to when the node does not exist.
const Look& LookOf(Node node) {
    static const Look plain;
    const NodeData* data = node.Data();
    return data ? data->look : plain;
}

template <class T>
Node SetLook(Node node, T Look::*field, const T& value) {
    if (LookOf(node).*field == value) return node;
    return internal::Repaint(node, [&](NodeData& changed) { changed.look.*field = value; });
}

}  // namespace

Node Node::Tint(Color color) const {
    return SetLook(*this, &Look::tint, color);
}

Color Node::Tint() const {
    return LookOf(*this).tint;
}

Node Node::Opacity(float opacity) const {
    // Compares after clamping, so Opacity(1.5) on an opaque node asks for no repaint.
    if (Opacity() == Clamp01(opacity)) return *this;
    return internal::Repaint(*this, [&](NodeData& node) { node.opacity = Clamp01(opacity); });
}

float Node::Opacity() const {
    return *this ? Data()->opacity : 1.0f;
}

Node Node::Rounded(float radius) const {
    return SetLook(*this, &Look::radius, radius);
}

Node Node::Circle() const {
    return SetLook(*this, &Look::circle, true);
}

Node Node::Outline(Color color, float width) const {
    // The width is written too: an outline of width 3 goes back to 1 when only a new colour is
    // passed.
    SetLook(*this, &Look::outline, color);
    return SetLook(*this, &Look::outlineWidth, width);
}

Color Node::OutlineColor() const {
    return LookOf(*this).outline;
}

float Node::OutlineWidth() const {
    return LookOf(*this).outlineWidth;
}

Node Node::Shadow(Color color, Vec2 offset, float blur) const {
    SetLook(*this, &Look::shadow, color);
    SetLook(*this, &Look::shadowOffset, offset);
    return SetLook(*this, &Look::shadowBlur, blur);
}

Node Node::Image(Picture picture) const {
    // A node without a body would not show its picture, so it gets one here. A panel keeps its own
    // body.
    if (LookOf(*this).body == internal::Body::Nothing)
        SetLook(*this, &Look::body, internal::Body::PictureOnly);
    return SetLook(*this, &Look::picture, picture);
}

Picture Node::Image() const {
    return LookOf(*this).picture;
}

Node Node::KeepAspect(bool keep) const {
    return SetLook(*this, &Look::keepAspect, keep);
}

Node Node::Sliced(float border, float drawn) const {
    SetLook(*this, &Look::sliceBorder, border);
    return SetLook(*this, &Look::sliceDrawn, drawn);
}

Node Node::Filled(float share, FillFrom from) const {
    // The direction is replaced on every call. After Filled(0.5, FillFrom::Top), a plain
    // Filled(0.3) fills from the left again.
    SetLook(*this, &Look::fillFrom, from);
    return SetLook(*this, &Look::filled, Clamp01(share));
}

float Node::Filled() const {
    return LookOf(*this).filled;
}

Node Node::VisibleCharacters(int count) const {
    // Part of the Look and not of the text settings, so revealing letters one by one does not pass
    // through SetText and its layout invalidation.
    return SetLook(*this, &Look::visibleCharacters, count);
}

Node Node::Clip(bool clip) const {
    return SetField(*this, &NodeData::clips, clip);
}

Node Node::Draw(std::function<void(Sketch&)> draw) const {
    // Functions cannot be compared, so this repaints even when the same one is set again.
    return internal::Repaint(*this, [&](NodeData& node) { node.draw = std::move(draw); });
}

Node Node::Redraw() const {
    return internal::Repaint(*this, [](NodeData&) {});
}

}  // namespace ui
