#pragma once
// The program's entry: shows the main frame and runs until it is closed.

#include <QString>

class frmMain;

namespace ModManifest {

// The program's version, "major.minor.revision".
QString ProgramVersion();

// The program ends once the frame has been unloaded (File > Exit, or its
// close box after the questions about unsaved work).
void EndWhenUnloaded(frmMain &frame);

// Runs the program inside the application object main() created; returns
// the exit code.
int Main();

} // namespace ModManifest
