// Any bytes as sc.dat or gl.dat: reading must not crash, and whatever reads
// without error must store back and read again as the same records, so the
// next store of a work loses nothing.
#include "tests/fuzz/fuzz_support.h"

#include "model/data_files.h"
#include "model/record_file.h"

#include <QDir>

using namespace yinjian;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteFuzzFile(kWorksFileName, bytes);
    const QString path = DataFilePath(FuzzDataDir(), kWorksFileName);

    const Result<std::vector<Record>> first = ReadRecordFile(path);
    if (!first.ok())
        return 0;
    const FieldNames names = {QStringLiteral("篇名"), QStringLiteral("正文"), QStringLiteral("韵律表")};
    const Result<void> written = WriteRecordFile(path, *first, names);
    if (!written.ok())
        FuzzFailure("records that were read cannot be written back:", written.error());
    const Result<std::vector<Record>> second = ReadRecordFile(path);
    if (!second.ok())
        FuzzFailure("a written file cannot be read:", second.error());
    if (*second != *first)
        FuzzFailure("records changed on the way through the file");
    return 0;
}
