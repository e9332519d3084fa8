#pragma once

#include "ui/dialogs.h"

#include <QStringList>

#include <deque>

// Answers questions from a script and keeps every text shown, so a widget
// test can press Yes or No and check the messages. Installed for its lifetime.
class ScriptedDialogs final : public yinjian::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerNextQuestions(std::initializer_list<bool> answers);
    void answerNextReplacement(std::optional<Replacement> replacement);

    QStringList questions;        // every question asked, in order
    QStringList reports;          // every report shown, in order
    int unansweredQuestions = 0;  // questions asked with no answer scripted (answered No)

    QStringList questionsPreselectingNo;  // the questions whose Enter means No

    using Dialogs::Ask;
    bool Ask(QWidget* parent, const QString& question, Preselect preselected) override;
    void Report(QWidget* parent, const QString& text) override;
    std::optional<Replacement> AskReplacement(QWidget* parent) override;

private:
    std::deque<bool> answers_;
    std::deque<std::optional<Replacement>> replacements_;
};
