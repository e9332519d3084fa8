#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace yinjian {

// Why an operation failed, in words the windows show as they stand.
struct Error {
    QString message;
};

inline Error Failure(QString message)
{
    return Error{std::move(message)};
}

// The value of an operation that can fail, or the reason it failed (like
// std::expected, which C++20 lacks). Success messages are never errors: a
// call that succeeds and has something to tell returns it in its value.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error)
        : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // Empty on success.
    QString error() const { return ok() ? QString() : std::get<1>(state_).message; }

private:
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error)
        : error_(std::move(error.message)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    QString error() const { return error_; }

private:
    QString error_;
    bool failed_ = false;
};

}  // namespace yinjian
