#pragma once
// Where the program keeps its files.
//
// - the data folder: the user's data folder for Orvalis (history log, matrix
//   files' default place), created when missing;
// - the settings file: in the user's configuration folder under "Orvalis";
// - the program folder: beside the executable, for the program's own
//   read-only files (help).
// The single-copy lock files live beside the settings and in the data folder
// (desktop.h). Tests point the folders at a temporary folder with
// SetRootForTests.

#include <QString>

namespace vb {

QString DataFolder();
QString SettingsFile();
QString ProgramFolder();
// The user's desktop data folder (desktop entries, MIME types, icons).
QString XdgDataHome();
// The program file's name without its extension ("orvalis").
QString ProgramName();

// Redirects the data and settings folders under root (empty root
// restores the user's own folders).
void SetRootForTests(const QString &root);

} // namespace vb
