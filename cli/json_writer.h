#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

namespace yinjian {

// Compact JSON written straight into bytes, exactly as QJsonDocument writes
// it (the same escapes, the same numbers), without building the document
// first: a batch writes thousands of reports. Members must come in the order
// of their keys, as a QJsonObject keeps them.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(QLatin1StringView name);
    JsonWriter& string(QStringView text);
    JsonWriter& boolean(bool value);
    JsonWriter& number(qint64 value);
    JsonWriter& number(double value);
    // A value's JSON text as it came, valid and on one line.
    JsonWriter& raw(QByteArrayView json);

    // The text written so far, ended by a line break.
    QByteArray line() const { return bytes_ + '\n'; }

private:
    void separate();

    QByteArray bytes_;
    bool first_ = true;      // nothing written yet in the innermost object or array
    bool afterKey_ = false;  // a key waits for its value
};

}  // namespace yinjian
