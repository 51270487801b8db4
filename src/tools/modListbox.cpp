#include "tools/modListbox.h"

#include "platform/vb.h"

#include <cmath>

namespace modListbox {

namespace {

// A text that overflows the leading-number rule reads as 0, as an empty one does.
double numberOf(const QString &text)
{
    try {
        return vb::Val(text);
    } catch (const vb::RuntimeError &) {
        return 0;
    }
}

} // namespace

void RemoveDuplicateItems(QStringList &items)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        qsizetype j = i + 1;
        while (j < items.size()) {
            if (items[j] == items[i])
                items.removeAt(j);
            else
                ++j;
        }
    }
}

void RemoveDuplicateItems2(QStringList &items)
{
    RemoveDuplicateItems(items);
}

void RemoveDuplicateItems3(QStringList &items)
{
    RemoveDuplicateItems(items);
}

void RemoveCloseValues(QStringList &items)
{
    bool zero = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i] == QLatin1String("0"))
            zero = true;
        for (qsizetype j = 0; j < items.size(); ++j) {
            if (i >= items.size())
                break;
            const double a = numberOf(items[i]);
            const double b = numberOf(items[j]);
            if (a != b && std::fabs(a - b) <= 0.3)
                items.removeAt(j); // the entry that moves into j is not compared in this pass
        }
    }
    if (zero)
        items.append(QStringLiteral("0"));
}

} // namespace modListbox
