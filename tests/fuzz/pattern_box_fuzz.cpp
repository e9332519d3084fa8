// The pattern manager shows a stored field in its box and stores the box
// again on "修改". Whatever a field holds, after the first such store a
// further show and store must change nothing, in memory and through gl.dat.
//
// Input: UTF-16 text pieces ended by U+FFFF (see FuzzTexts): name, rhythm
// table, model text, as they might stand in gl.dat or in the boxes.
#include "tests/fuzz/fuzz_support.h"

#include "model/data_files.h"
#include "model/pattern_library.h"
#include "patterns/box_text.h"
#include "patterns/pattern_manager.h"

#include <QFile>

using namespace yinjian;

namespace {

QString ShownAndStored(const QString& stored)
{
    return StoredTextOf(BoxTextOf(stored));
}

QByteArray PatternFile()
{
    QFile file(DataFilePath(FuzzDataDir(), kPatternFileName));
    if (!file.open(QIODevice::ReadOnly))
        FuzzFailure("gl.dat cannot be read back");
    return file.readAll();
}

// Shows position 0 and stores it unchanged with "修改"; returns gl.dat.
QByteArray ModifyUnchanged(PatternManager& manager)
{
    const PatternBoxes boxes = manager.ShowPattern(0);
    const Result<void> modified = manager.ModifyPattern(boxes);
    if (!modified)
        FuzzFailure("modify without editing failed:", modified.error());
    return PatternFile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTexts texts(data, size);
    const Pattern typed{texts.next(), texts.next(), texts.next()};

    // A field of gl.dat never holds a line break; the boxes' line breaks
    // become "-" on the first store.
    for (const QString& field : {typed.rhythmTable, typed.modelText}) {
        if (field.contains(u'\r') || field.contains(u'\n'))
            continue;
        const QString once = ShownAndStored(field);
        if (ShownAndStored(once) != once)
            FuzzFailure("show and store is not stable after the first store:", field);
    }

    // Through the real commands and the file: only fields gl.dat can hold.
    if (!WritePatternLibrary({typed}, FuzzDataDir()).ok())
        return 0;
    PatternManager manager(FuzzDataDir());
    if (!manager.Open().ok())
        FuzzFailure("a gl.dat just written cannot be opened");
    const QByteArray first = ModifyUnchanged(manager);
    const QByteArray second = ModifyUnchanged(manager);
    if (second != first)
        FuzzFailure("a second modify without editing changed gl.dat");
    return 0;
}
