#pragma once
// Writing a whole file so that the old one is never lost: the data goes to a
// temporary file beside it, which replaces the old file only once it is
// complete (QSaveFile).

#include <QByteArray>
#include <QString>

namespace vb {

struct SaveResult {
    bool ok = false;
    // The folder or the file refused writing (read-only, no permission).
    bool accessDenied = false;
    // Why it failed, in words ("" when it worked).
    QString reason;
};

SaveResult SaveFileAtomically(const QString &path, const QByteArray &data);

} // namespace vb
