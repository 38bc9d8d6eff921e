/*
 * Puts injury names and severities into Korean by looking the text up in fixed tables, ignoring
 * case and surrounding blanks. Text that no table lists comes back as it was, so wording that is
 * already Korean can pass through again.
 */
#include "season/health/injury_names.h"

#include <span>

#include "core/text.h"
#include "season/records/health_records.h"

namespace SeasonSimulationStore {
namespace {

struct Translation {
    std::string_view english;
    std::string_view korean;
};

// Only the input is trimmed, so an English key with blanks around it would never match.
constexpr Translation kInjuryNames[] = {
    {"ankle sprain", "발목 염좌"},        {"shoulder strain", "어깨 근육 염좌"},
    {"elbow soreness", "팔꿈치 통증"},    {"forearm tightness", "전완부 근육 뭉침"},
    {"wrist sprain", "손목 염좌"},        {"hamstring soreness", "햄스트링 통증"},
    {"finger blister", "손가락 물집"},    {"knee bruise", "무릎 타박상"},
    {"back tightness", "허리 근육 뭉침"},
};

constexpr Translation kSeverities[] = {
    {"minor", injury_severity::kMinor},
    {"moderate", injury_severity::kModerate},
    {"severe", injury_severity::kSevere},
};

// " Ankle Sprain " gives "발목 염좌". An unlisted name keeps even its outer blanks, and blank input
// gives `whenBlank`.
std::string InKorean(std::string_view text, std::span<const Translation> table,
                     std::string_view whenBlank) {
    const auto trimmed = Trim(text);
    for (const Translation& entry : table) {
        if (EqualsIgnoreCase(trimmed, entry.english)) {
            return std::string(entry.korean);
        }
    }
    return std::string(trimmed.empty() ? whenBlank : text);
}

}  // namespace

std::string LocalizedInjuryName(std::string_view name) {
    return InKorean(name, kInjuryNames, "부상 정보 없음");
}

std::string LocalizedInjurySeverity(std::string_view severity) {
    return InKorean(severity, kSeverities, "미정");
}

}  // namespace SeasonSimulationStore
