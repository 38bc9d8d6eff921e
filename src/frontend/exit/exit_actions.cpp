/*
 * Runs the exit dialog's actions behind a small state machine. An action starts only from Idle and
 * makes the state Busy or Closed before it calls out, so a second press meanwhile is refused.
 * Failures all end in one place, which returns to Idle and reports the message; success ends in
 * Closed, which nothing leaves.
 */
#include "frontend/exit/exit_actions.h"

#include <stdexcept>

#include "core/log.h"
#include "save/save_failure_notice.h"

namespace {

constexpr char kSaveAndQuitFailed[] = "[ExitDialog] 저장 후 종료 실패: ";
constexpr char kQuitFailed[] = "[ExitDialog] 종료 실패: ";

}  // namespace

ExitActionController::ExitActionController(Actions actions) : actions_(std::move(actions)) {
    if (!actions_.quit) throw std::invalid_argument("quit");
}

bool ExitActionController::SaveAndQuit() {
    if (state_ != State::Idle || !actions_.save) return false;
    state_ = State::Busy;
    // Quitting is reached only after a successful save; a failed one has already gone back to
    // Idle.
    return Save() && Quit(kSaveAndQuitFailed);
}

bool ExitActionController::QuitWithoutSaving() {
    if (state_ != State::Idle) return false;
    state_ = State::Busy;
    return Quit(kQuitFailed);
}

bool ExitActionController::Cancel() {
    if (state_ != State::Idle) return false;
    // The state is set before the callback, which may tear down the dialog that owns this
    // controller.
    state_ = State::Closed;
    if (actions_.cancel) actions_.cancel();
    return true;
}

bool ExitActionController::Save() {
    try {
        if (actions_.save()) return true;
        // The save's own words name the cause, and taking them tells the player only here.
        const std::string cause = GameSaveService::TakeSaveFailureMessage();
        return Fail(cause.empty()
                        ? "저장하지 못했습니다. 저장 위치와 사용 가능한 공간을 확인해 주세요."
                        : cause);
    } catch (const std::exception& error) {
        Log::Error("{}{}", kSaveAndQuitFailed, error.what());
        return Fail("저장 중 오류가 발생했습니다. 게임은 종료되지 않았습니다.");
    }
}

bool ExitActionController::Quit(std::string_view failedEvent) {
    try {
        actions_.quit();
        state_ = State::Closed;
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", failedEvent, error.what());
        return Fail("종료 중 오류가 발생했습니다. 다시 시도해 주세요.");
    }
}

bool ExitActionController::Fail(std::string_view message) {
    // Idle comes first, so the player can try again as soon as the message shows.
    state_ = State::Idle;
    if (actions_.showError) actions_.showError(message);
    return false;
}
