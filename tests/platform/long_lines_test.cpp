// Very long lines: a text box wraps anywhere when its text cannot break for a
// long stretch (laid out at word boundaries such a line would keep the window
// busy for minutes), and at word ends otherwise.

#include "platform/linebreaks.h"
#include "platform/richtextbox.h"

#include <QTextDocument>
#include <gtest/gtest.h>

TEST(LongLines, StretchesWithoutAPlaceToBreakAreFound)
{
    const qsizetype limit = 10;
    const struct {
        QString text;
        bool longRun;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("0123456789"), false},
        {QStringLiteral("0123456789a"), true},
        {QStringLiteral("short words and then 0123456789abc"), true},
        {QStringLiteral("01234 56789 abcde\n0123456789"), false},
        {QStringLiteral("0123456789\tabcdefghij"), false},
        // Hyphens and ideographs are places to break too; a no-break space is not.
        {QStringLiteral("abcde-fghij-klmno-pqrst"), false},
        {QString(30, QChar(0x4E2D)), false},
        {QStringLiteral("01234\u00A056789\u00A0abcde"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::HasLongUnbreakableRun(c.text, limit), c.longRun) << c.text.toStdString();
}

TEST(LongLines, TheBoxWrapsAnywhereOnlyForTextThatCannotBreak)
{
    vb::RichTextBox box;
    const auto mode = [&] { return box.document()->defaultTextOption().wrapMode(); };
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString line(5000, u'x');
    box.SetText(QStringLiteral("words\n") + line);
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(box.Text(), QStringLiteral("words\n") + line); // the text itself is whole
    box.SetText(QStringLiteral("words only"));
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Typed or pasted into the document shown.
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(line);
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);

    // A file shown: decided by its text.
    vb::RichTextBox::LoadedFile file;
    file.text = QStringLiteral("a b c");
    box.ShowFile(file);
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    file.text = line;
    box.ShowFile(file);
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);
    file.type = vb::RichTextBox::rtfRTF;
    file.rtf.paragraphs.resize(1);
    file.rtf.paragraphs[0].runs.resize(1);
    file.rtf.paragraphs[0].runs[0].text = QStringLiteral("rich words");
    box.ShowFile(file);
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    file.rtf.paragraphs[0].runs[0].text = line;
    box.ShowFile(file);
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);
    box.insertPlainText(QStringLiteral("typed"));
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);
}
