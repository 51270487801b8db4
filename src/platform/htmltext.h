#pragma once
// Text for the HTML pages the program writes: user text escaped, and the
// page's bytes in code page 1252 (the charset the pages declare).

#include <QByteArray>
#include <QString>

namespace vb {

// "&", "<" and ">" written as entities, everything else as it is.
QString HtmlEscape(const QString &text);

// The text in windows-1252; a character that code page lacks is written as a
// numeric character reference ("&#8364;" would be the euro, which it has;
// "&#960;" for pi, which it has not).
QByteArray Windows1252WithReferences(const QString &text);

} // namespace vb
