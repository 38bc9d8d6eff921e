#pragma once

#include <string>
#include <utility>
#include <variant>

/// Why something could not be done.
struct Failure {
    std::string message;
};

/// A value, or the failure that took its place. `Result<>` is success without a value.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value = {}) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    T& operator*() { return std::get<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// The failure's message; empty on success.
    std::string Error() const { return *this ? "" : std::get<Failure>(outcome_).message; }

private:
    std::variant<T, Failure> outcome_;
};
