#pragma once

#include "model/data_location.h"
#include "model/result.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace yinjian {

// What the command line asked for.
struct CheckerOptions {
    // Every file from the folder --data-dir names; without it the program's
    // usual places, decided when the checker runs (model/data_location.h).
    DataFolders folders;
    bool usualFolders = true;
    RhymeSystem system = RhymeSystem::Pingshui;
    QString rhymeName = QStringLiteral("pingshui");
    QString patternName;  // empty with neither --pattern nor --rhythm: the pattern is recognised
    QString rhythmTable;
    bool json = false;
    bool batch = false;
    bool judge = false;
    QString lookup;  // --lookup: the characters to look up instead of checking a poem
    bool help = false;
    QString file;  // empty: standard input
};

// One feature's options: how they are declared to the parser, how their
// values are read (an error text, empty when fine), their part of the usage
// line, and their lines of --help ("  --option  what it does", one per line).
// Each feature keeps its group beside its own code.
struct CheckerOptionGroup {
    void (*declare)(QCommandLineParser& parser);
    QString (*read)(const QCommandLineParser& parser, CheckerOptions& options);
    const char16_t* usage;
    const char16_t* help;
};

QString CheckerUsage();

// What --help prints: the usage line, then every option with what it does.
QString CheckerHelp();

Result<CheckerOptions> ParseCheckerArguments(const QStringList& arguments);

}  // namespace yinjian
