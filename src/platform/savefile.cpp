#include "savefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vb {

SaveResult SaveFileAtomically(const QString &path, const QByteArray &data)
{
    SaveResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.accessDenied = true;
        result.reason = QStringLiteral("It is a folder.");
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.accessDenied = file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError;
        result.reason = file.errorString();
        return result;
    }
    if (file.write(data) != data.size()) {
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.accessDenied = file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::RenameError;
        result.reason = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vb
