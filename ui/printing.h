#pragma once

#include "model/result.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace yinjian {

// The printer "打印" prints on: the system's default printer, or nothing
// when no printer is installed.
std::unique_ptr<QPrinter> DefaultPrinter();

// Lets tests print into a PDF file instead; an empty function restores the
// system's default printer.
void InstallPrinterSource(std::function<std::unique_ptr<QPrinter>()> source);

inline const QString kNoPrinter = QStringLiteral("找不到可用的打印机，无法打印。请先在系统中安装打印机并设为默认打印机。");

// Prints the text window's text with its line breaks as one finished job:
// the printer has it when this returns. Long lines wrap; pages break as
// needed.
Result<void> PrintWindowText(const QString& windowText, QPrinter& printer);

}  // namespace yinjian
