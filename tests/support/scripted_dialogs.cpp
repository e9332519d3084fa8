#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace yinjian;

ScriptedDialogs::ScriptedDialogs()
{
    InstallDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    InstallDialogs(nullptr);
    // A question the test did not plan for means the program asked something
    // the test does not know about.
    EXPECT_EQ(unansweredQuestions, 0) << "questions asked with no answer scripted: "
                                      << questions.join(u" / ").toStdString();
}

void ScriptedDialogs::answerNextQuestions(std::initializer_list<bool> answers)
{
    answers_.insert(answers_.end(), answers);
}

void ScriptedDialogs::answerNextReplacement(std::optional<Replacement> replacement)
{
    replacements_.push_back(std::move(replacement));
}

bool ScriptedDialogs::Ask(QWidget*, const QString& question, Preselect preselected)
{
    questions.append(question);
    if (preselected == Preselect::No)
        questionsPreselectingNo.append(question);
    if (answers_.empty()) {
        ++unansweredQuestions;
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedDialogs::Report(QWidget*, const QString& text)
{
    reports.append(text);
}

std::optional<Dialogs::Replacement> ScriptedDialogs::AskReplacement(QWidget*)
{
    if (replacements_.empty())
        return std::nullopt;
    auto replacement = std::move(replacements_.front());
    replacements_.pop_front();
    return replacement;
}
