#pragma once
// The notepad's page margins: four numbers of inches in the settings section
// "Print" ("levo", "desno", "gore", "dole"), and the entries the "Print Setup"
// window offers for them.

#include <QString>
#include <QStringList>
#include <optional>

namespace PrintMargine {

struct Margins {
    double left = 1, right = 1, top = 1, bottom = 1; // inches
};

// The settings' value names: left, right, top, bottom.
extern const char *const kLeft, *const kRight, *const kTop, *const kBottom;

// A margin text read with "." or "," as the decimal separator; nothing when
// it is not a number from 0 up.
std::optional<double> ParseMargin(const QString &text);
// The four margins as stored; a value that is missing or no number reads as 1 inch.
Margins LoadPrintMargins();
// "1", then 0.00, 0.05, ... 4.00 (82 entries).
QStringList MarginEntries();
// The entry a stored text stands for: the equal entry, else the first
// entry of the same value; -1 when there is none.
int EntryIndexOf(const QStringList &entries, const QString &stored);

} // namespace PrintMargine
