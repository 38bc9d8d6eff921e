#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The debug log. A line is a bracketed tag, the event, then " / key=value" pairs.
namespace Log {

enum class Level { Info, Warning, Error };

/// Lines below this level stay off the terminal. Listeners and the file still get them.
void SetTerminalLevel(Level level);
/// From now on also writes to a size-limited file.
void AlsoWriteTo(const std::filesystem::path& file);

void Write(Level level, std::string_view line);

template <typename... Values>
void Info(fmt::format_string<Values...> pattern, Values&&... values) {
    Write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(values...)));
}

template <typename... Values>
void Warning(fmt::format_string<Values...> pattern, Values&&... values) {
    Write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(values...)));
}

template <typename... Values>
void Error(fmt::format_string<Values...> pattern, Values&&... values) {
    Write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(values...)));
}

/// Hears every line for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

}  // namespace Log
