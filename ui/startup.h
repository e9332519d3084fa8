#pragma once

#include <QRect>

#include <optional>

class QApplication;

namespace yinjian {

class WritingWindow;
class MainWindow;

// What the program sets up before its first window: the substitutes for its
// fonts and Qt's own Chinese texts for the standard dialogs (是/否, 确定).
void PrepareApplication(QApplication& app);

// Shows the main window, wires its menu and opens the writing window in it
// with the keyboard focus in the title box; the main window then grows to
// show the writing window whole within the available area (the screen's,
// unless given).
void StartProgram(MainWindow& mainWindow, std::optional<QRect> available = std::nullopt);

// Opens the writing window, or brings the open one to the front unchanged.
WritingWindow* OpenWritingWindow(MainWindow& mainWindow);

}  // namespace yinjian
