#pragma once

#include <string>
#include <utility>

/// What an order of the manager has to tell him. A rule returns it and the screen shows it.
struct [[nodiscard]] Notice {
    std::string text;
    /// The order was not taken up and nothing changed, so the screen stays as it is.
    bool refused = false;

    static Notice Refusal(std::string text) { return {std::move(text), true}; }
    /// The order was dealt with, though perhaps not as the manager had hoped.
    static Notice Outcome(std::string text) { return {std::move(text), false}; }
};
