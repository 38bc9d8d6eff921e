/*
 * Turns stored save values into the text shown to the player.
 */
#include "frontend/save_texts.h"

#include "core/date_time.h"
#include "core/number_text.h"
#include "save/slot_info.h"

std::string FormatGameDate(std::string_view gameDate) {
    const auto date = DateTime::Parse(gameDate, "yyyy-MM-dd HH:mm");
    return date ? date->Format("yyyy년 M월 d일 HH:mm") : std::string(gameDate);
}

std::string FormatSavedAt(std::string_view savedAtUtc, std::string_view pattern) {
    // `DateTime::Min()` stands here for a time that could not be read, so it is tested before the
    // conversion to local time.
    const DateTime moment = GameSaveService::ParseUtc(savedAtUtc);
    return moment == DateTime::Min() ? std::string(savedAtUtc)
                                     : moment.ToLocalTime().Format(pattern);
}

// Units step by 1024, and each limit itself belongs to the larger unit: 1536 bytes give 1536 /
// 1024, "1.5 KB".
std::string FormatFileSize(std::int64_t bytes) {
    constexpr int kKilobyte = 1024;
    constexpr int kMegabyte = kKilobyte * kKilobyte;
    if (bytes < kKilobyte) return std::to_string(bytes) + " B";
    if (bytes < kMegabyte)
        return FormatNumber(static_cast<float>(bytes) / kKilobyte, "0.0") + " KB";
    return FormatNumber(static_cast<float>(bytes) / kMegabyte, "0.0") + " MB";
}
