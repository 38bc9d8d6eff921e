#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Takes the next piece of a text that is too long to hold whole. Pieces end between characters.
using TextSink = std::function<void(std::string_view piece)>;

/// Hands such a text to a sink, from its first piece to its last.
using TextSource = std::function<void(const TextSink&)>;

/// A text field that need not be in memory: a `source` stands in for the `text` when it is
/// written, and a read hands the text to a `sink`, when there is one, instead of keeping it. The
/// pieces of a read may end inside a character.
struct LongText {
    std::string text;
    TextSource source;
    /// The source hands the text already escaped for a JSON string, so it is written as it comes.
    bool escaped = false;
    TextSink sink;
};
