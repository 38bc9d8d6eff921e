/*
 * Makes a node an editable text field by attaching a `FieldEditor` to it and keeping a pointer to
 * that in the node's data. The `TextField` handle holds no state of its own and passes calls on to
 * the editor. On a node without one, reading gives an empty string and setting does nothing.
 */
#include "ui/text_field.h"

#include "ui/internal/field_editor.h"
#include "ui/internal/node_data.h"

namespace ui {
namespace {

internal::FieldEditor* EditorOf(Node node) {
    return node ? node.Data()->field : nullptr;
}

}  // namespace

TextField MakeTextField(Node node, const TextFieldOptions& options) {
    // A second call keeps the first editor, its text and its options.
    if (node && !EditorOf(node)) {
        auto& editor = node.Attach<internal::FieldEditor>(node, options);
        node.Data()->field = &editor;
        // The reference stays good because the editor belongs to the same node as the update.
        node.Hittable(true).OnUpdate([&editor] { editor.Show(); });
    }
    return TextField(node);
}

std::string TextField::Value() const {
    const auto* editor = EditorOf(*this);
    return editor ? editor->Value() : "";
}

TextField TextField::Value(std::string_view value) const {
    if (auto* editor = EditorOf(*this)) editor->SetValue(value);
    return *this;
}

TextField TextField::Colors(Color text, Color placeholder) const {
    Find("Text").Tint(text);
    Find("Placeholder").Tint(placeholder);
    return *this;
}

TextField TextField::OnChange(std::function<void(const std::string&)> action) const {
    if (auto* editor = EditorOf(*this)) editor->onChange = std::move(action);
    return *this;
}

TextField TextField::OnSubmit(std::function<void(const std::string&)> action) const {
    if (auto* editor = EditorOf(*this)) editor->onSubmit = std::move(action);
    return *this;
}

}  // namespace ui
