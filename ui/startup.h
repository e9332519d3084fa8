#pragma once

namespace yinjian {

class Form2;
class MDIForm1;

// Shows the main window, wires its menu and opens the writing window in it
// with the keyboard focus in the title box.
void StartProgram(MDIForm1& mainWindow);

// Opens the writing window, or brings the open one to the front unchanged.
Form2* OpenForm2(MDIForm1& mainWindow);

}  // namespace yinjian
