#pragma once

#include <QString>

namespace yinjian {

// The outcome of an operation that can fail: empty error means success.
// The windows show the error text as it stands.
struct [[nodiscard]] Status {
    QString error;

    bool ok() const { return error.isEmpty(); }
    static Status Ok() { return {}; }
    static Status Failed(const QString& why) { return {why}; }
};

}  // namespace yinjian
