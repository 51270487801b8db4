// The rich-text box's members: selection properties that read as nothing
// when mixed, search options, insertion, and files read before anything changes.

#include "platform/richtextbox.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

// Each test makes its own box, so no text, selection or formatting carries over from another test.
TEST(RichTextBox, MixedSelectionsReadAsNothing)
{
    vb::RichTextBox box;
    box.SetText(QStringLiteral("plain"));
    // Position 5 is the end of "plain", so the bold and color set next apply to text typed there
    // and not to "plain" itself.
    box.SetSelStart(5);
    box.SetSelBold(true);
    box.SetSelColor(0x0000FF);
    // Inserting at the caret gives "plainbold", 9 characters, with the last 4 in the new format.
    box.SetSelText(QStringLiteral("bold"));
    box.SetSelStart(0);
    // Range 0..5 covers only "plain", where bold is off throughout, so the answer is false rather
    // than nothing.
    box.SetSelLength(5);
    EXPECT_EQ(box.SelBold(), false);
    // Length 9 spans both runs, and bold and color differ between them, so both read as
    // std::nullopt.
    box.SetSelLength(9);
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    // Italic was never set anywhere, so even across both runs it reads a definite false.
    EXPECT_EQ(box.SelItalic(), false);
    // Characters 6 and 7 of "plainbold" are "ol", inside the bold run, so single values come back;
    // the color compares as unsigned.
    box.SetSelStart(6);
    box.SetSelLength(2);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelColor(), 0x0000FFu);
    EXPECT_EQ(box.SelText(), QStringLiteral("ol"));
}

TEST(RichTextBox, SearchOptionsAndPositions)
{
    vb::RichTextBox box;
    // Offsets: "Cat" is 0–2, the newline 3, "cat" 4–6, a space 7 and "category" 8–15.
    box.SetText(QStringLiteral("Cat\ncat category"));
    // Each case gives the search text, the start offset, the option flags and the expected index,
    // with -1 for no match.
    const struct {
        const char *text;
        int start, options, found;
    } cases[] = {
        {"cat", 0, 0, 0},
        {"cat", 0, vb::RichTextBox::rtfMatchCase, 4},
        {"cat", 5, 0, 8},
        {"cat", 5, vb::RichTextBox::rtfWholeWord, -1},
        {"dog", 0, 0, -1},
        {"", 0, 0, -1},
        {"cat", 99, 0, -1},
    };
    // The text and start are streamed so that a failing case names itself.
    for (const auto &c : cases)
        EXPECT_EQ(box.FindIndex(QString::fromLatin1(c.text), c.start, c.options), c.found) << c.text << c.start;
    // Find returns the same index as FindIndex and also selects the match: "category" at 8, 8
    // characters long.
    EXPECT_EQ(box.Find(QStringLiteral("category"), 0, 0), 8);
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(box.SelLength(), 8);
}

TEST(RichTextBox, AFileThatCannotBeReadChangesNothing)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("bad.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The group opened by "{\b" is never closed, so the file is not complete RTF.
    f.write("{\\rtf1 {\\b never closed");
    f.close();
    vb::RichTextBox box;
    box.SetText(QStringLiteral("kept"));
    QString error;
    // A failed load returns false, fills the error text and leaves the "kept" text in place.
    EXPECT_FALSE(box.LoadFile(f.fileName(), vb::RichTextBox::rtfRTF, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(box.Text(), QStringLiteral("kept"));
    // Saved and loaded back as RTF.
    box.selectAll();
    box.SetSelItalic(true);
    const QString path = dir.filePath("good.rtf");
    ASSERT_TRUE(box.SaveFile(path, vb::RichTextBox::rtfRTF, &error)) << error.toStdString();
    vb::RichTextBox other;
    // A fresh box shows that the file alone carries both the text and the italic.
    ASSERT_TRUE(other.LoadFile(path, vb::RichTextBox::rtfRTF, &error));
    EXPECT_EQ(other.Text(), QStringLiteral("kept"));
    other.selectAll();
    EXPECT_EQ(other.SelItalic(), true);
    // Loading leaves nothing to undo.
    EXPECT_FALSE(other.CanUndo());
}

TEST(RichTextBox, PicturesFromTheClipboardPasteAndAreSaved)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // As a graph window's Copy Graph leaves it, and as a web browser does
    // (the picture with HTML that only names it).
    auto *withHtml = new QMimeData;
    withHtml->setImageData(picture);
    withHtml->setHtml(QStringLiteral("<img src=\"https://example.invalid/a.png\">"));
    // The null entry puts the bare image on the clipboard; the other puts the image together with
    // HTML that only names a remote picture. setMimeData hands the QMimeData to the clipboard,
    // which owns it from then on.
    QMimeData *sources[] = {nullptr, withHtml};
    for (QMimeData *source : sources) {
        if (source)
            QGuiApplication::clipboard()->setMimeData(source);
        else
            QGuiApplication::clipboard()->setImage(picture);
        vb::RichTextBox box;
        box.SetText(QStringLiteral("ab"));
        // The caret sits between "a" and "b", where the picture should land.
        box.SetSelStart(1);
        ASSERT_TRUE(box.CanPaste());
        box.paste();
        // U+FFFC is the character QTextDocument uses for an inline image, so exactly one picture
        // went in between the letters.
        EXPECT_EQ(box.Text(), QStringLiteral("a\uFFFCb"));
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.rtf");
        QString error;
        ASSERT_TRUE(box.SaveFile(path, vb::RichTextBox::rtfRTF, &error)) << error.toStdString();
        vb::RichTextBox other;
        ASSERT_TRUE(other.LoadFile(path, vb::RichTextBox::rtfRTF, &error)) << error.toStdString();
        EXPECT_EQ(other.Text(), QStringLiteral("a\uFFFCb"));
        QImage read;
        // Each image fragment of the first block is looked up as a document resource by its name,
        // and the last one found is kept.
        for (auto it = other.document()->begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                read = other.document()
                           ->resource(QTextDocument::ImageResource,
                                      QUrl(it.fragment().charFormat().toImageFormat().name()))
                           .value<QImage>();
        // A matching size and a blue pixel show that the pixels themselves came through saving and
        // loading.
        ASSERT_EQ(read.size(), picture.size());
        EXPECT_EQ(read.pixelColor(2, 2), QColor(Qt::blue));
    }
    // Cleared so the picture does not stay on the shared clipboard for later tests.
    QGuiApplication::clipboard()->clear();
}

TEST(RichTextBox, ReadingTellsWhatAFileHoldsThatCannotBeKept)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("linked.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt here}}"
            "{\\object{\\*\\objclass Paint.Picture}{\\result x}}\\par}");
    f.close();
    QString error;
    // ReadFile reads a file without a box and lists in unkept what the document cannot hold.
    const auto file = vb::RichTextBox::ReadFile(f.fileName(), vb::RichTextBox::rtfRTF, &error);
    ASSERT_TRUE(file) << error.toStdString();
    // Each item is named once, with the field instruction or the object class in brackets, in the
    // order it is met.
    EXPECT_EQ(file->unkept, (QStringList{"a field (HYPERLINK)", "an embedded object (Paint.Picture)"}));
    // The same bytes read as plain text report nothing unkept.
    const auto plain = vb::RichTextBox::ReadFile(f.fileName(), vb::RichTextBox::rtfText, &error);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->unkept.isEmpty());
}
