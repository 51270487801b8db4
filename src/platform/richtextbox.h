#pragma once
// The rich-text box: a QTextEdit with the members the program expects of a
// rich-edit control. The selection's properties read as nothing when the
// selection mixes values; setting one applies it to the selection, or to the
// text typed next at the caret. Files are read and written as plain text or
// through our own RTF reader and writer.
//
// Positions (SelStart, Find) count characters of Text(), with one character
// for each line end.

#include "platform/rtf.h"
#include "platform/textfile.h"

#include <QImage>
#include <QTextEdit>
#include <cstdint>
#include <optional>

namespace vb {

class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    enum FileType { rtfRTF = 0, rtfText = 1 };
    // Search options (they add up).
    enum FindOption { rtfWholeWord = 2, rtfMatchCase = 4 };

    explicit RichTextBox(QWidget *parent = nullptr);

    // The document as plain text, line ends "\n"; setting it replaces the
    // whole document with unformatted text.
    QString Text() const;
    void SetText(const QString &text);

    int SelStart() const;
    void SetSelStart(int start); // also empties the selection
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection, or inserts at the caret, in the caret's format.
    void SetSelText(const QString &text);

    std::optional<bool> SelBold() const;
    void SetSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void SetSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void SetSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void SetSelStrikeThru(bool on);
    std::optional<std::uint32_t> SelColor() const; // 0x00BBGGRR; automatic reads as black
    void SetSelColor(std::uint32_t color);
    std::optional<QString> SelFontName() const;
    void SetSelFontName(const QString &name);
    std::optional<double> SelFontSize() const;
    void SetSelFontSize(double points);
    // Raised (positive) or lowered text, in twips.
    std::optional<int> SelCharOffset() const;
    void SetSelCharOffset(int twips);
    // 0 left, 1 right, 2 centre, for the paragraphs of the selection.
    std::optional<int> SelAlignment() const;
    void SetSelAlignment(int alignment);
    std::optional<bool> SelBullet() const;
    void SetSelBullet(bool on);

    // The font of text typed into an empty document.
    void SetBaseFont(const QString &name, double points);

    // Searches text from start to the end; selects a match and returns its
    // position, or -1 (also for an empty text).
    int Find(const QString &text, int start, int options);
    // The same without selecting.
    int FindIndex(const QString &text, int start, int options) const;

    // A file read but not yet shown: reading fails before anything changes.
    struct LoadedFile {
        FileType type = rtfText;
        QString text;
        RtfContent rtf;
        // What an RTF file holds that the box cannot keep, in words (see RtfParseResult).
        QStringList unkept;
        // How a plain-text file was written (encoding and line end), to write it back alike.
        TextForm form;
    };
    static std::optional<LoadedFile> ReadFile(const QString &path, FileType type, QString *error);
    // Replaces the document with a file read (no undo back to the old one).
    void ShowFile(const LoadedFile &file);
    // ReadFile and ShowFile; false, with the reason, when nothing changed.
    bool LoadFile(const QString &path, FileType type, QString *error = nullptr);
    bool SaveFile(const QString &path, FileType type, QString *error = nullptr) const;

    bool CanPaste() const;
    bool CanUndo() const;
    // 0 no wrapping, 1 at the window's edge, 2 at the printer page's width.
    void SetViewMode(int mode);
    // Inserts a picture at the caret as part of the document.
    void InsertImage(const QImage &image);

protected:
    // Pictures on the clipboard (a PNG, a bitmap) paste as pictures of the document.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

signals:
    // The text or its formatting changed.
    void Change();
    // The selection or the caret moved.
    void SelChange();

private:
    // Keeps very long lines quick to lay out as the document changes.
    void watchLineLengths(QTextDocument &document);
    template <class T, class Get>
    std::optional<T> uniformChar(Get get) const;
    void mergeChar(const QTextCharFormat &format);
    int imageCount_ = 0;
};

} // namespace vb
