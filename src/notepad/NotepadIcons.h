#pragma once
// The notepad toolbar's pictures, drawn rather than shipped.

#include <QIcon>
#include <QString>

QIcon NotepadIcon(const QString &key);
