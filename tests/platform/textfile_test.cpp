// Plain-text files keep their form: the encoding and line end they were read
// with are what they are written back in.

#include "platform/textfile.h"

#include <gtest/gtest.h>

using vb::TextForm;

TEST(PlainTextForm, IsReadFromTheBytes)
{
    // The first line end found decides, so a mixed file takes whichever comes first and a file
    // with none gets LF. A UTF-8 mark before bytes that are not UTF-8 leaves the file read as code
    // page 1252 with the flag false. For UTF-16 the flag stays false, yet the next test shows its
    // mark written back.
    const struct {
        QByteArray bytes;
        TextForm::Encoding encoding;
        bool byteOrderMark;
        const char *lineEnd;
    } cases[] = {
        {"plain", TextForm::Utf8, false, "\n"},
        {"a\nb\r\nc", TextForm::Utf8, false, "\n"},
        {"a\r\nb\nc", TextForm::Utf8, false, "\r\n"},
        {"a\rb", TextForm::Utf8, false, "\r"},
        {"\xEF\xBB\xBF" "a\r\n", TextForm::Utf8, true, "\r\n"},
        {"caf\xe9\r\n", TextForm::Windows1252, false, "\r\n"},
        {"\xEF\xBB\xBF" "caf\xe9", TextForm::Windows1252, false, "\n"},
        {QByteArray("\xFF\xFEh\0\r\0\n\0", 8), TextForm::Utf16LE, false, "\r\n"},
        {QByteArray("\xFE\xFF\0h\0\n", 6), TextForm::Utf16BE, false, "\n"},
    };
    for (const auto &c : cases) {
        TextForm form;
        ASSERT_TRUE(vb::DecodePlainText(c.bytes, &form).has_value()) << c.bytes.toHex().constData();
        EXPECT_EQ(form.encoding, c.encoding) << c.bytes.toHex().constData();
        EXPECT_EQ(form.byteOrderMark, c.byteOrderMark) << c.bytes.toHex().constData();
        EXPECT_EQ(form.lineEnd, QString::fromLatin1(c.lineEnd)) << c.bytes.toHex().constData();
    }
}

TEST(PlainTextForm, WritesBackWhatWasRead)
{
    // Each must come back byte for byte: code page 1252 with CR LF, UTF-8 with a mark and no final
    // line end, CR only, and both UTF-16 byte orders.
    const QByteArray files[] = {
        "caf\xe9\r\nline \x80\r\n",
        "\xEF\xBB\xBF" "caf\xc3\xa9\nx",
        "a\rb\rc",
        QByteArray("\xFF\xFEh\0\r\0\n\0i\0", 10),
        QByteArray("\xFE\xFF\0h\0\n\0i", 8),
    };
    for (const QByteArray &bytes : files) {
        TextForm form;
        const std::optional<QString> text = vb::DecodePlainText(bytes, &form);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(vb::EncodePlainTextAs(*text, form), bytes) << bytes.toHex().constData();
    }
}

TEST(PlainTextForm, ACharacterTheCodePageLacksCannotBeWritten)
{
    TextForm western;
    western.encoding = TextForm::Windows1252;
    EXPECT_EQ(vb::EncodePlainTextAs(QStringLiteral("\u20AC \u00E9"), western), QByteArray("\x80 \xe9"));
    // A character code page 1252 lacks yields no bytes at all rather than a replacement.
    EXPECT_FALSE(vb::EncodePlainTextAs(QStringLiteral("\u4E2D"), western).has_value());
    // A new file: UTF-8, LF, no byte order mark.
    EXPECT_EQ(vb::EncodePlainTextAs(QStringLiteral("\u4E2D\r\n"), TextForm()), QByteArray("\xe4\xb8\xad\n"));
    EXPECT_EQ(vb::EncodingName(TextForm::Windows1252), QStringLiteral("Western European (Windows-1252)"));
}
