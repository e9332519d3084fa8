#pragma once

#include "model/result.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace yinjian {

// Reads a rhyme book's file (psy.dat, zhxy.dat, zhty.dat, clzy.dat) as
// ReadWholeGbkFile does, and refuses it unless every record is sound: one
// record a line, four fields split by commas, the character one character,
// the group a number the book has, the tone code 0, 1 or 2. A blank line or
// a field too many would otherwise shift every later record, and every
// character would mark 空 without a word. The error names the file as
// fileCalled and the first bad record.
Result<std::optional<QString>> ReadRhymeBookFile(const QString& path, const QString& fileCalled);

// What is wrong with the first bad record of the text ("第3行“东,1”：…"),
// "没有一条记录" for a text without records, empty when all are sound.
// groupCount 0 takes any group number.
QString FirstBadRecord(QStringView text, int groupCount);

// The groups of the book whose file has this name: 108 for psy.dat, 14
// for zhxy.dat, 16 for zhty.dat, 19 for clzy.dat, 0 for a name no book has.
int GroupCountOfRhymeFile(const QString& fileName);

}  // namespace yinjian
