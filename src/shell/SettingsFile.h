#pragma once
// The settings file: what the settings store reads from it and how it writes it.
//
// The file is an INI text in the layout of Qt's settings files (sections in
// brackets, a "name=value" line a value, the same escapes and quoting), so a
// file an earlier version wrote reads back with the same values, and what is
// written here reads back the same through Qt's settings.
//
// Reading keeps only what the program knows, each value within a sane size:
// the values of the program's own sections (the table in SettingsFile.cpp;
// a value the program adds belongs there), the recent-list entries up to
// kSettingsEntryLength characters and every other value up to
// kSettingsValueLength; a section of the table holds nothing else. Of values
// in other sections (another application's key) those of the first
// kOtherSettingsCount lines are kept. A line too long to hold such a value is
// skipped without being held, and nothing past the first kSettingsReadLimit
// bytes is read, so any file costs at most one pass over that much and
// writing it back costs no more than writing a fresh store.

#include <QByteArray>
#include <QMap>
#include <QString>

class QIODevice;

namespace shell {

// Values by their full name "Section/Name"; a section of another
// application's key has more parts ("Software/Other/Section/Name").
using SettingsValues = QMap<QString, QString>;

// A recent function or a recent file.
constexpr int kSettingsEntryLength = 4096;
// Every other value: numbers, switches, colours, font names.
constexpr int kSettingsValueLength = 256;
// A value's full name.
constexpr int kSettingsNameLength = 128;
// Values kept outside the program's own sections.
constexpr int kOtherSettingsCount = 64;
constexpr qint64 kSettingsReadLimit = qint64(64) << 20;

// Whether the name is one of the program's own values (the table).
bool IsKnownSetting(const QString &name);
// Whether the store keeps this value under this name: a sane name and a text
// within the size for that name (the count of other values aside).
bool IsKeptSetting(const QString &name, const QString &value);

// Reads the values of a settings file (bounded as above).
SettingsValues ReadSettings(QIODevice &file);
// The file's text for the values.
QByteArray SettingsText(const SettingsValues &values);

} // namespace shell
