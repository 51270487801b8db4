#pragma once
// The settings store: every setting the program keeps between runs, one
// section per topic, under the program's key "Software\Orvalis".
//
// A read never creates anything; an empty stored value reads back as an
// empty text, a missing one as the caller's default. Every read sees every
// write at once. The file itself is read once (again only when something else
// changed it) and only within sane sizes (SettingsFile.h); the changes a
// command makes are written to it together, in one atomic replacement on a
// thread of its own, once the program waits for the user again, and on
// leaving.

#include <QString>
#include <cstdint>

namespace modRegisryAll {

constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;

QString GetRegSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue,
                      std::uint32_t root = HKEY_CURRENT_USER, const QString &prefix = QStringLiteral("Software"));

void SaveRegSetting(const QString &appName, const QString &section, const QString &key, const QString &setting,
                    std::uint32_t root = HKEY_CURRENT_USER, const QString &prefix = QStringLiteral("Software"));

// The program's own settings (application name "Orvalis", prefix "Software").
QString GetSetting(const QString &section, const QString &key, const QString &defaultValue);
void SaveSetting(const QString &section, const QString &key, const QString &setting);
// Whether the store keeps that value: a value too long for it is not stored.
bool CanKeepSetting(const QString &section, const QString &key, const QString &setting);

// Writes the changes not yet written now and returns once they are on disk
// (before the next copy may start).
void FlushSettings();
// How many times the settings file has been written (a write begun) in this run.
int SettingsWriteCount();

// Registers the file type of the extension (without the dot) with the
// desktop: a user-level desktop entry that opens such files with this
// program and a MIME type for the extension. It does not make the program
// the default for a type another program already handles. True when every
// file was written. The desktop has no common plain-text editor command, so
// no separate edit action is registered.
bool RegisterFileType(const QString &extension, bool withEditCommand);

// The desktop entry's Exec line for a program path: quoted as the desktop
// entry format requires, followed by the file placeholder.
QString DesktopExecLine(const QString &programPath);

} // namespace modRegisryAll
