#pragma once

#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

namespace yinjian {

// A poem as recognition sees it: the characters that take a position, and
// where its phrases end. Editions punctuate one poem differently (、 or ，,
// a pause written or not), so every mark counts as a break alike.
struct PoemShape {
    std::u32string characters;
    std::vector<int> breaks;  // phrase ends as character counts, ascending; the last is the length

    int length() const { return static_cast<int>(characters.size()); }
};

// Line breaks, spaces and punctuation end a phrase; annotations in brackets
// such as "(韵)" are skipped whole; "□", the editors' mark of a lost
// character, keeps its position.
PoemShape ShapeOfPoem(QStringView text);

// The text cut into lines at the given position counts (a form's row ends),
// each line keeping the marks that follow its last character; the line
// breaks of the text give way to the cut.
QStringList CutAlongBreaks(QStringView text, const std::vector<int>& breaks);

}  // namespace yinjian
