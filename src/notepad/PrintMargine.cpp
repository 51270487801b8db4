/*
 * Parses margin texts, loads the four stored margins with 1 inch for anything unreadable, and
 * builds and searches the list of margin choices, all through ParseMargin.
 */
#include "notepad/PrintMargine.h"

#include "shell/modRegisryAll.h"
#include "platform/vb.h"

#include <cmath>

namespace PrintMargine {

const char *const kLeft = "levo";
const char *const kRight = "desno";
const char *const kTop = "gore";
const char *const kBottom = "dole";

std::optional<double> ParseMargin(const QString &text)
{
    QString t = text.trimmed();
    // With this replacement "1,5" reads as 1.5; isfinite then keeps out infinite and NaN results,
    // and the sign test keeps out anything below 0.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

Margins LoadPrintMargins()
{
    const auto read = [](const char *name) {
        const QString text = modRegisryAll::GetSetting(QStringLiteral("Print"), QString::fromLatin1(name), QStringLiteral("1"));
        return ParseMargin(text).value_or(1.0);
    };
    Margins m;
    m.left = read(kLeft);
    m.right = read(kRight);
    m.top = read(kTop);
    m.bottom = read(kBottom);
    return m;
}

QStringList MarginEntries()
{
    QStringList entries{QStringLiteral("1")};
    // Counted in steps, so the last entry is exactly 4.00.
    for (int i = 0; i <= 80; ++i)
        entries << QString::number(i * 0.05, 'f', 2);
    return entries;
}

int EntryIndexOf(const QStringList &entries, const QString &stored)
{
    // An exact text match wins, so "1" gives index 0 and "1.00" gives entry 21; "1,0" matches by
    // value instead, and the first equal value is entry 0.
    const int exact = int(entries.indexOf(stored));
    if (exact >= 0)
        return exact;
    const std::optional<double> value = ParseMargin(stored);
    if (!value)
        return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (std::abs(entries[i].toDouble() - *value) < 1e-9)
            return i;
    return -1;
}

} // namespace PrintMargine
