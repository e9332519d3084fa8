// Any text against any rhythm table, and the same text with its pattern
// recognised from the shipped library: marking, the expert judgement and
// recognition must not crash, read past an end or loop, and what they
// report must hang together (a verdict is 合律 exactly when no item is a
// fault, items name real places, the report is one JSON object).
//
// Input: UTF-16 text pieces ended by U+FFFF (see FuzzTexts): the rhythm
// table, the poem's text, then anything non-empty to mark with 中华新韵.
#include "tests/fuzz/fuzz_support.h"

#include "cli/check_report.h"
#include "cli/check_session.h"

#include <QJsonDocument>

using namespace yinjian;

namespace {

// The shipped dictionaries, tune index and pattern library, read once.
const CheckSession& Session(RhymeSystem system)
{
    const auto open = [](RhymeSystem opened) {
        const QString shipped = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
        Result<CheckSession> session = CheckSession::Open(shipped, opened, {true, true, true});
        if (!session)
            FuzzFailure("cannot open the shipped data:", session.error());
        return std::move(*session);
    };
    static const CheckSession pingshui = open(RhymeSystem::Pingshui);
    static const CheckSession newRhyme = open(RhymeSystem::NewRhyme);
    return system == RhymeSystem::Pingshui ? pingshui : newRhyme;
}

void CheckVerdict(const Verdict& verdict, const QString& text)
{
    bool faulted = false;
    for (const VerdictItem& item : verdict.items) {
        faulted = faulted || item.kind == VerdictItem::Fault;
        if (item.line < 0 || item.pos < 0 || (item.line == 0 && item.pos != 0))
            FuzzFailure("an item names no place:", item.message);
        if (item.message.isEmpty() || item.rule.isEmpty())
            FuzzFailure("an item says nothing, rule:", item.rule);
        if (item.message.contains(QChar(0)) && !text.contains(QChar(0)))
            FuzzFailure("a message holds a NUL the poem has not:", item.message);
    }
    if (verdict.ok == faulted)
        FuzzFailure("the verdict disagrees with its items:", VerdictSummary(verdict));
}

void CheckRecognition(const Recognition& recognition)
{
    if (recognition.candidates.size() > kRecognitionCandidates)
        FuzzFailure("more candidates than are offered");
    // Not always in order of score: a regulated form may win over a ci that scores a little higher.
    for (const RecognitionCandidate& candidate : recognition.candidates) {
        if (!(candidate.score >= 0 && candidate.score <= 1) || candidate.patternName.isEmpty())
            FuzzFailure("a candidate without a name or with a score out of range:", candidate.patternName);
    }
}

void CheckRequest(const CheckSession& session, const PoemRequest& request)
{
    const Result<CheckedPoem> poem = session.checkPoem(request);
    if (!poem)
        return;
    if (!poem->verdict)
        FuzzFailure("a poem checked with the judgement's books went unjudged");
    CheckVerdict(*poem->verdict, request.text);
    if (poem->recognition)
        CheckRecognition(*poem->recognition);
    QJsonParseError error;
    const QJsonDocument report = QJsonDocument::fromJson(JsonReportLine(*poem, {}), &error);
    if (error.error != QJsonParseError::NoError || !report.isObject())
        FuzzFailure("the report is no JSON object:", error.errorString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTexts texts(data, size);
    const QString rhythmTable = texts.next();
    const QString text = texts.next();
    const RhymeSystem system = texts.next().isEmpty() ? RhymeSystem::Pingshui : RhymeSystem::NewRhyme;
    const CheckSession& session = Session(system);
    if (!rhythmTable.isEmpty())
        CheckRequest(session, {text, QString(), rhythmTable});
    CheckRequest(session, {text, QString(), QString()});
    return 0;
}
