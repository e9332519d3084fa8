#include "ui/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace yinjian {

namespace {

const QString kProgramName = QStringLiteral("吟笺");

class MessageBoxDialogs final : public Dialogs {
public:
    using Dialogs::Ask;
    bool Ask(QWidget* parent, const QString& question, Preselect preselected) override
    {
        QMessageBox box(QMessageBox::NoIcon, kProgramName, question,
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(preselected == Preselect::Yes ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    void Report(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, kProgramName, text, QMessageBox::Ok, parent);
        box.exec();
    }

    std::optional<Replacement> AskReplacement(QWidget* parent) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("替换"));
        auto* find = new QLineEdit(&dialog);
        find->setObjectName(QStringLiteral("findText"));
        auto* replaceWith = new QLineEdit(&dialog);
        replaceWith->setObjectName(QStringLiteral("replacementText"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        auto* form = new QFormLayout(&dialog);
        form->addRow(QStringLiteral("查找："), find);
        form->addRow(QStringLiteral("替换为："), replaceWith);
        form->addRow(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return Replacement{find->text(), replaceWith->text()};
    }
};

MessageBoxDialogs g_messageBoxes;
Dialogs* g_installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs()
{
    return g_installed ? *g_installed : g_messageBoxes;
}

void InstallDialogs(Dialogs* dialogs)
{
    g_installed = dialogs;
}

}  // namespace yinjian
