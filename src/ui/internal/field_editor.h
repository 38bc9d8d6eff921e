#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/input.h"
#include "ui/text_field.h"

namespace ui::internal {

/// The text, caret and selection of one text field, and the nodes that show them.
class FieldEditor {
public:
    FieldEditor(Node field, const TextFieldOptions& options);

    std::string Value() const;
    void SetValue(std::string_view value);

    void BeginEditing();
    /// Keeps the open syllable, and returns it.
    std::string EndEditing();

    void Type(std::string_view text);
    void Compose(std::string_view syllable);
    void Press(const platform::KeyPressed& event);
    void PlaceCaret(Vec2 pixel, bool extendSelection);

    /// Brings the nodes up to date.
    void Show();

    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;

private:
    int Length() const { return static_cast<int>(text_.size()); }
    int SelectionStart() const { return std::min(caret_, anchor_); }
    int SelectionEnd() const { return std::max(caret_, anchor_); }
    std::u32string Shown() const;
    std::u32string Admitted(std::string_view text) const;
    float WidthOf(std::u32string_view characters) const;

    void MoveCaret(int position, bool extendSelection);
    void EraseSelection();
    void Insert(std::string_view text);
    void Edit(const platform::KeyPressed& event);
    void ReportChange();

    TextFieldOptions options_;
    Node viewport_;
    Node selection_;
    Node placeholder_;
    Node label_;
    Node underline_;
    Node caretBar_;

    std::u32string text_;
    std::u32string syllable_;  ///< Still being composed; shown at the caret.
    std::string reported_;
    int caret_ = 0;
    int anchor_ = 0;  ///< The other end of the selection.
    float textLeft_ = 0.0f;
    double blinkStart_ = 0.0;
    bool editing_ = false;
};

}  // namespace ui::internal
