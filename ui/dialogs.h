#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace yinjian {

// Every question and report of the windows goes through here, so tests can
// answer Yes or No and read what was said.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Which button Enter presses: No before a question whose Yes loses
    // something (a deletion, an overwrite, closing unsaved writing).
    enum class Preselect {
        Yes,
        No
    };

    // A question with Yes and No and no icon; true only for Yes.
    virtual bool Ask(QWidget* parent, const QString& question, Preselect preselected) = 0;
    bool Ask(QWidget* parent, const QString& question) { return Ask(parent, question, Preselect::Yes); }
    // A report with one OK button and no icon.
    virtual void Report(QWidget* parent, const QString& text) = 0;

    struct Replacement {
        QString find;
        QString replaceWith;
    };
    // Asks for a text to find and its replacement; nothing when cancelled.
    virtual std::optional<Replacement> AskReplacement(QWidget* parent) = 0;
};

// The dialogs in use: real message boxes unless a test installed its own.
Dialogs& CurrentDialogs();
// Installs other dialogs (not owned); nullptr restores the real ones.
void InstallDialogs(Dialogs* dialogs);

}  // namespace yinjian
