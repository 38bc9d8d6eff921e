#pragma once

#include <functional>
#include <string_view>

/// What the exit dialog's buttons do. One action runs at a time, and none after the dialog has
/// been quit from or cancelled. Each tells whether it went through.
class ExitActionController {
public:
    struct Actions {
        std::function<bool()> save;  ///< Without it there is no save to offer.
        std::function<void()> quit;  ///< Required.
        std::function<void()> cancel;
        std::function<void(std::string_view message)> showError;
    };

    explicit ExitActionController(Actions actions);

    bool SaveAndQuit();
    bool QuitWithoutSaving();
    bool Cancel();

private:
    enum class State { Idle, Busy, Closed };

    bool Save();
    bool Quit(std::string_view failedEvent);
    bool Fail(std::string_view message);

    Actions actions_;
    State state_ = State::Idle;
};
