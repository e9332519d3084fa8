#pragma once

#include "ui/look.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yinjian {

// The text window: the poem as editable text, saved under the title it was
// opened with, or printed. Its text is its own: nothing else changes it.
class Form6 final : public PaperWindow {
    Q_OBJECT

public:
    // windowText ends its lines with CR LF.
    Form6(const QString& windowText, const QString& title, QString dataDir, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The text area's text with CR LF line ends, as the files hold it.
    QString windowText() const;

    QPlainTextEdit* Text1 = nullptr;  // the text area
    QLineEdit* Text2 = nullptr;       // the title, names the saved file
    QPushButton* Command3 = nullptr;  // 存储
    QPushButton* Command5 = nullptr;  // 打印
    QPushButton* Command6 = nullptr;  // 退出

protected:
    void DecoratePaper(QPixmap& paper) override;

private:
    void SaveCommand();
    void PrintCommand();

    QString dataDir_;
};

}  // namespace yinjian
