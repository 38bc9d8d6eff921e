/*
 * Turns the logged reason of a failed save into a message for the player and keeps it in two
 * places: the last message, which stays until the next failure, and a pending notice, which is
 * cleared once seen or outdated.
 */
#include "save/save_failure_notice.h"

namespace GameSaveService {
namespace {

std::string lastMessage;
std::optional<std::string> notice;

/// The cause as the player can act on it; the logged reason names the file and the system's words.
std::string_view CauseOf(std::string_view error) {
    constexpr std::pair<std::string_view, std::string_view> kCauses[] = {
        {"No space left on device", "저장 공간이 부족합니다."},
        {"Disk quota exceeded", "저장 공간이 부족합니다."},
        {"File name too long", "저장 파일의 이름이 너무 깁니다."},
        {"Permission denied", "저장 폴더에 쓸 권한이 없습니다."},
        {"Read-only file system", "저장 폴더가 읽기 전용입니다."},
        {"저장 직전 데이터 검증 실패", "진행 상황에 저장할 수 없는 값이 있습니다."}};
    // The sign may stand anywhere in the reason, and the first match in table order wins.
    for (const auto& [sign, cause] : kCauses) {
        if (error.find(sign) != std::string_view::npos) return cause;
    }
    return "저장 폴더를 확인하세요.";
}

}  // namespace

void NoteSaveFailure(std::string_view error) {
    lastMessage = "저장하지 못했습니다. " + std::string(CauseOf(error)) +
                  " 마지막으로 저장한 파일은 그대로 남아 있습니다.";
    notice = lastMessage;
}

void ForgetSaveFailures() {
    notice.reset();
}

void NoteSaveSuccess() {
    ForgetSaveFailures();
}

std::string TakeSaveFailureMessage() {
    // Clears the notice too, so that the same failure is not told twice.
    NoteSaveFailureNoticeSeen();
    return lastMessage;
}

std::optional<std::string> PendingSaveFailureNotice() {
    // Hands out a copy and leaves the notice pending, so asking repeatedly is harmless.
    return notice;
}

void NoteSaveFailureNoticeSeen() {
    notice.reset();
}

}  // namespace GameSaveService
