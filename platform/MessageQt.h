// The real message boxes of the program, over QMessageBox.
#pragma once

namespace platform {

// Installs the Qt message box as the function behind MessageDlg.
void InstallerMessagesQt();

} // namespace platform
