#pragma once

#include "desk/rhyme_desk_data.h"

#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The rhyme desk: look characters up in every rhyme book, and browse a
// group's characters; clicking one of them looks it up.
class RhymeDesk final : public QWidget {
    Q_OBJECT

public:
    explicit RhymeDesk(const QString& dataDir, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Looks up the characters of the text and shows them in the look-up box.
    void LookUp(const QString& text);
    // Shows one group of a book (group from 1; tone 0 either, 1 level,
    // 2 oblique; the Pingshui groups carry their own tone).
    void ShowGroup(yinjian::RhymeBook book, int group, yinjian::Tone tone);

    QLineEdit* lookupBox = nullptr;
    QPushButton* lookupButton = nullptr;
    QTextBrowser* lookupView = nullptr;
    QComboBox* bookBox = nullptr;
    QComboBox* groupBox = nullptr;
    QComboBox* toneBox = nullptr;
    QListWidget* groupList = nullptr;
    QLabel* messageLabel = nullptr;  // why the books could not be opened

private:
    void FillGroups();
    void ShowChosenGroup();

    std::optional<yinjian::RhymeDeskData> data_;
};
