#include "cli/checker_options.h"

#include "cli/batch_check.h"
#include "cli/judge_option.h"
#include "cli/lookup_option.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

// The rhyme books as --rhyme names them.
std::optional<RhymeSystem> RhymeSystemNamed(const QString& name)
{
    if (name == u"pingshui")
        return RhymeSystem::Pingshui;
    if (name == u"xinyun")
        return RhymeSystem::NewRhyme;
    if (name == u"tongyun")
        return RhymeSystem::CommonRhyme;
    return std::nullopt;
}

void DeclareCoreOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {{u"h"_s, u"help"_s}, QString()},
        {u"json"_s, QString()},
        {u"data-dir"_s, QString(), u"目录"_s},
        {u"rhyme"_s, QString(), u"pingshui|xinyun|tongyun"_s},
        {u"pattern"_s, QString(), u"格律名"_s},
        {u"rhythm"_s, QString(), u"韵律表"_s},
    });
}

QString ReadCoreOptions(const QCommandLineParser& parser, CheckerOptions& options)
{
    options.help = parser.isSet(u"help"_s);
    options.json = parser.isSet(u"json"_s);
    // Every option that takes a value needs a non-empty one.
    for (const QString& name : {u"data-dir"_s, u"rhyme"_s, u"pattern"_s, u"rhythm"_s}) {
        if (parser.isSet(name) && parser.value(name).isEmpty())
            return u"选项 --%1 缺少取值。"_s.arg(name);
    }
    if (parser.isSet(u"data-dir"_s)) {
        options.folders = DataFolders(parser.value(u"data-dir"_s));
        options.usualFolders = false;
    }
    if (parser.isSet(u"rhyme"_s)) {
        const QString name = parser.value(u"rhyme"_s);
        const std::optional<RhymeSystem> system = RhymeSystemNamed(name);
        if (!system)
            return u"--rhyme 只能是 pingshui、xinyun 或 tongyun，不能是“%1”。"_s.arg(name);
        options.rhymeName = name;
        options.system = *system;
    }
    if (parser.isSet(u"pattern"_s) && parser.isSet(u"rhythm"_s))
        return u"--pattern 与 --rhythm 只能给出一个。"_s;
    options.patternName = parser.value(u"pattern"_s);
    options.rhythmTable = parser.value(u"rhythm"_s);
    return QString();
}

const CheckerOptionGroup kCoreOptions = {
    DeclareCoreOptions, ReadCoreOptions,
    u"[--data-dir 目录] [--rhyme pingshui|xinyun|tongyun] [--pattern 格律名 | --rhythm 韵律表] [--json]",
    u"  -h, --help               显示本说明\n"
    u"  --data-dir 目录          韵书与格律库都从此目录读取（不给时与程序读同样的地方）\n"
    u"  --rhyme pingshui|xinyun|tongyun\n"
    u"                           韵书：平水韵（默认）、中华新韵或中华通韵\n"
    u"  --pattern 格律名         按格律库中此名的格律判断；与 --rhythm 都不给时自动识别\n"
    u"  --rhythm 韵律表          按给出的韵律表判断，各句之间用“-”隔开\n"
    u"  --json                   以 JSON 输出\n"};

const CheckerOptionGroup* const kOptionGroups[] = {&kCoreOptions, &kBatchOptions, &kJudgeOptions, &kLookupOptions};

}  // namespace

QString CheckerUsage()
{
    QString usage = u"用法：yinjian-check"_s;
    for (const CheckerOptionGroup* group : kOptionGroups)
        usage += u' ' + QString::fromUtf16(group->usage);
    return usage + u" [文件]"_s;
}

QString CheckerHelp()
{
    QString help = CheckerUsage() + u"\n\n读取文件中的诗（UTF-8，一行一句；不给文件或为“-”时读标准输入）。\n\n选项：\n"_s;
    for (const CheckerOptionGroup* group : kOptionGroups)
        help += QString::fromUtf16(group->help);
    return help;
}

Result<CheckerOptions> ParseCheckerArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const CheckerOptionGroup* group : kOptionGroups)
        group->declare(parser);
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{u"yinjian-check"_s} + arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().constFirst();
            return Failure(u"不认识的选项 %1%2。"_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name));
        }
        return Failure(parser.errorText());
    }
    CheckerOptions options;
    for (const CheckerOptionGroup* group : kOptionGroups) {
        if (const QString error = group->read(parser, options); !error.isEmpty())
            return Failure(error);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Failure(u"只能读一个文件，多出了“%1”。"_s.arg(files.at(1)));
    if (!files.isEmpty() && files.front() != u"-")
        options.file = files.front();
    return options;
}

}  // namespace yinjian
