#pragma once
// Where the program keeps its files.
//
// - the data folder: the user's data folder for Orvalis (history log, matrix
//   files' default place), created when missing;
// - the settings file: in the user's configuration folder under "Orvalis";
// - the program folder: beside the executable, for the program's own
//   read-only files (help);
// - the runtime folder: for the single-instance lock.
// Tests point all of them at a temporary folder with SetRootForTests.

#include <QString>

namespace vb {

QString DataFolder();
QString SettingsFile();
QString ProgramFolder();
QString RuntimeFolder();
// The user's desktop data folder (desktop entries, MIME types, icons).
QString XdgDataHome();
// The program file's name without its extension ("orvalis").
QString ProgramName();

// Redirects the data, settings and runtime folders under root (empty root
// restores the user's own folders).
void SetRootForTests(const QString &root);

} // namespace vb
