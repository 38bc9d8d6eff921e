#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "ui/node.h"

namespace ui {

struct TextFieldOptions {
    TextStyle style{};
    std::string placeholder{};
    Color placeholderColor{1.0f, 1.0f, 1.0f, 0.4f};
    int limit = 0;         ///< In characters; 0 for none.
    bool integer = false;  ///< Takes only digits, after an optional minus sign.
    Edges padding{12.0f, 0.0f, 12.0f, 0.0f};
    Color caretColor = kWhite;
    float caretWidth = 2.0f;
    float blinksPerSecond = 0.85f;
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.4f};
};

/// One line of editable text. What is typed is never read as markup.
class TextField : public Node {
public:
    TextField() = default;
    /// A node that is a text field already, such as one found by name.
    explicit TextField(Node node) : Node(node) {}

    /// Includes the syllable that is still being composed.
    std::string Value() const;
    /// Obeys the limit and the integer mode, and does not count as a change.
    TextField Value(std::string_view value) const;

    /// Recolours what is typed, and the placeholder.
    TextField Colors(Color text, Color placeholder) const;

    /// The player changed the value.
    TextField OnChange(std::function<void(const std::string& value)> action) const;
    /// The player pressed Enter, which also ends the editing.
    TextField OnSubmit(std::function<void(const std::string& value)> action) const;
};

/// Turns a placed node, say a panel, into a text field. Its `OnFocus` can recolour it.
TextField MakeTextField(Node node, const TextFieldOptions& options = {});

}  // namespace ui
