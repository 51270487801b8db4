#pragma once
// The program's help: an HTML file shipped beside the program, opened in the
// desktop's browser.

#include <QString>

class QWidget;

namespace modHelp {

// The help file the Help menu opens.
QString HelpFilePath();

// Opens the help file at its default page (context 0) or at the anchor of a
// context number. False, and nothing shown, when the file is missing or the
// desktop cannot open it.
bool ShowHtmlHelp(const QString &helpFile, QWidget *owner, long context);

} // namespace modHelp
