#pragma once
// The program's entry: shows the main frame and runs until it is closed.

#include <QString>

namespace ModManifest {

// The program's version, "major.minor.revision".
QString ProgramVersion();

// Runs the program inside the application object main() created; returns
// the exit code.
int Main();

} // namespace ModManifest
