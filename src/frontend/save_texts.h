#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a save is described on screen. A date that does not parse is shown as it is stored.

/// "2026년 3월 20일 18:00".
std::string FormatGameDate(std::string_view gameDate);
/// A `savedAtUtc` in local time.
std::string FormatSavedAt(std::string_view savedAtUtc, std::string_view pattern);
/// "1023 B", "1.0 KB", "12.4 MB".
std::string FormatFileSize(std::int64_t bytes);
