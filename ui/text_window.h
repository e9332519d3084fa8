#pragma once

#include "ui/look.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yinjian {

// The text window: the poem as editable text, saved under the title it was
// opened with, or printed. Its text is its own: nothing else changes it.
class TextWindow final : public PaperWindow {
    Q_OBJECT

public:
    // windowText ends its lines with CR LF.
    TextWindow(const QString& windowText, const QString& title, QString dataDir, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The text area's text with CR LF line ends, as the files hold it.
    QString windowText() const;

    // Each keeps its old name as its objectName.
    QPlainTextEdit* textEdit = nullptr;  // Text1: the text area
    QLineEdit* titleEdit = nullptr;      // Text2: the title, names the saved file
    QPushButton* storeButton = nullptr;  // Command3: 存储
    QPushButton* printButton = nullptr;  // Command5: 打印
    QPushButton* exitButton = nullptr;   // Command6: 退出

protected:
    void DecoratePaper(QPixmap& paper) override;

private:
    void SaveCommand();
    void PrintCommand();

    QString dataDir_;
};

}  // namespace yinjian
