#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// A data folder of the fuzzer's own under TMPDIR (best in memory, such as
// /dev/shm), made once per process and reused by every input. libFuzzer
// ends a run without destructors, so the caller removes it.
const QString& FuzzDataDir();

// Replaces the named file of the fuzz data folder with these bytes.
void WriteFuzzFile(const QString& name, const QByteArray& bytes);

// Stops the run with a message the fuzzer reports as a crash.
[[noreturn]] void FuzzFailure(const char* what, const QString& detail = QString());

// Cuts a fuzz input into text pieces: the input is read as UTF-16 code
// units, and each 0xFFFF unit ends a piece. Any code unit may occur,
// unpaired surrogates included, as a damaged file or a paste could give.
class FuzzTexts {
public:
    FuzzTexts(const std::uint8_t* data, std::size_t size);
    QString next();

private:
    QString all_;
    qsizetype position_ = 0;
};
