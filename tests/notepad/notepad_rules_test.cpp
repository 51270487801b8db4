// The notepad's rules without a window: size texts, the untitled and RTF
// rules, the file-name split, the margin lists and the symbol table's texts.

#include "notepad/NotepadRules.h"
#include "notepad/PrintMargine.h"
#include "notepad/SymbolTable.h"
#include "shell/modRegisryAll.h"

#include <gtest/gtest.h>

// SizeText divides by 1024 and shows up to two decimals without trailing zeros: 1536 gives 1.5,
// 1000 gives 0.9766 rounded to 0.98, and 5 gives 0.0049 rounded to 0.
TEST(NotepadRules, SizeTexts)
{
    const struct {
        qint64 bytes;
        const char *text;
    } cases[] = {{0, "0 KB"}, {1536, "1.5 KB"}, {1024, "1 KB"}, {1000, "0.98 KB"}, {1048576, "1024 KB"}, {5, "0 KB"}};
    for (const auto &c : cases)
        EXPECT_EQ(NotepadRules::SizeText(c.bytes).toStdString(), c.text) << c.bytes;
}

TEST(NotepadRules, UntitledRtfAndNames)
{
    EXPECT_TRUE(NotepadRules::IsUntitled(QStringLiteral("Scrivel - Untitled")));
    // A lower-case untitled inside a longer name counts, as well as the plain Untitled title.
    EXPECT_TRUE(NotepadRules::IsUntitled(QStringLiteral("Scrivel - report-untitled")));
    EXPECT_FALSE(NotepadRules::IsUntitled(QStringLiteral("Scrivel - a.txt")));
    // The extension is compared without regard to case, and only after a dot.
    EXPECT_TRUE(NotepadRules::IsRtfName(QStringLiteral("/x/report.Rtf")));
    EXPECT_TRUE(NotepadRules::IsRtfName(QStringLiteral("/x/REPORT.RTF")));
    EXPECT_FALSE(NotepadRules::IsRtfName(QStringLiteral("/x/reportrtf")));
    EXPECT_FALSE(NotepadRules::IsRtfName(QStringLiteral("/x/report.txt")));
    EXPECT_FALSE(NotepadRules::IsRtfName(QStringLiteral("/x/report")));
    // The name is the text after the last slash or backslash; with no separator, or nothing after
    // it, the result is empty.
    EXPECT_EQ(NotepadRules::PodeliFje(QStringLiteral("/home/a/b.txt")), QStringLiteral("b.txt"));
    EXPECT_EQ(NotepadRules::PodeliFje(QStringLiteral("C:\\docs\\b.rtf")), QStringLiteral("b.rtf"));
    EXPECT_EQ(NotepadRules::PodeliFje(QStringLiteral("noslash")), QString());
    EXPECT_EQ(NotepadRules::PodeliFje(QStringLiteral("/dir/")), QString());
}

TEST(PrintMargine, EntriesParseAndDefaults)
{
    const QStringList entries = PrintMargine::MarginEntries();
    // The list is 1 followed by 0.00 to 4.00 in steps of 0.05, that is 81 values, 82 entries in
    // all.
    ASSERT_EQ(entries.size(), 82);
    EXPECT_EQ(entries[0], QStringLiteral("1"));
    EXPECT_EQ(entries[1], QStringLiteral("0.00"));
    EXPECT_EQ(entries[2], QStringLiteral("0.05"));
    EXPECT_EQ(entries[81], QStringLiteral("4.00"));
    // A comma is read as the decimal point; empty, non-numeric and negative texts give no value.
    EXPECT_EQ(PrintMargine::ParseMargin(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(PrintMargine::ParseMargin(QStringLiteral("0.05")), 0.05);
    EXPECT_EQ(PrintMargine::ParseMargin(QString()), std::nullopt);
    EXPECT_EQ(PrintMargine::ParseMargin(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(PrintMargine::ParseMargin(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(PrintMargine::EntryIndexOf(entries, QStringLiteral("1")), 0);
    // Entries are matched by value, so 1.50 and 1,5 both find index 31 (1.50 / 0.05 + 1), while 1
    // finds the leading entry, not 1.00 further on.
    EXPECT_EQ(PrintMargine::EntryIndexOf(entries, QStringLiteral("1.50")), 31);
    EXPECT_EQ(PrintMargine::EntryIndexOf(entries, QStringLiteral("1,5")), 31);
    EXPECT_EQ(PrintMargine::EntryIndexOf(entries, QStringLiteral("7")), -1);

    // With nothing stored every margin is 1; a stored value that parses replaces its margin, and
    // one that does not leaves the default.
    const PrintMargine::Margins none = PrintMargine::LoadPrintMargins();
    EXPECT_EQ(none.left, 1);
    EXPECT_EQ(none.bottom, 1);
    modRegisryAll::SaveSetting(QStringLiteral("Print"), QStringLiteral("levo"), QStringLiteral("1,25"));
    modRegisryAll::SaveSetting(QStringLiteral("Print"), QStringLiteral("gore"), QStringLiteral("junk"));
    const PrintMargine::Margins m = PrintMargine::LoadPrintMargins();
    EXPECT_EQ(m.left, 1.25);
    EXPECT_EQ(m.top, 1);
}

TEST(SymbolTable, CellsCodesAndTexts)
{
    // Row 0 holds codes 1 to 22; row 1 leaves column 0 empty (code 0) and starts at 23 in column
    // 1, and the last code, 255, sits in row 12, column 2.
    EXPECT_EQ(SymbolTable::CodeAt(0, 0), 1);
    EXPECT_EQ(SymbolTable::CodeAt(0, 21), 22);
    EXPECT_EQ(SymbolTable::CodeAt(1, 1), 23);
    EXPECT_EQ(SymbolTable::CodeAt(1, 0), 0);
    EXPECT_EQ(SymbolTable::CodeAt(12, 2), 255);
    EXPECT_EQ(SymbolTable::CodeAt(12, 3), 0);
    // Every code from 1 to 255 is in exactly one cell.
    std::vector<int> seen(256, 0);
    // Empty cells count towards seen[0], which is not checked.
    for (int r = 0; r < SymbolTable::Rows; ++r)
        for (int c = 0; c < SymbolTable::Columns; ++c)
            ++seen[SymbolTable::CodeAt(r, c)];
    for (int code = 1; code <= 255; ++code)
        EXPECT_EQ(seen[code], 1) << code;
    // Decimal, then two upper-case hex digits, then eight binary digits: 169 is A9 and 10101001.
    EXPECT_EQ(SymbolTable::CodeLine(65), QStringLiteral("Dec: 65 Hex: 41 Bin: 01000001"));
    EXPECT_EQ(SymbolTable::CodeLine(7), QStringLiteral("Dec: 7 Hex: 07 Bin: 00000111"));
    EXPECT_EQ(SymbolTable::CodeLine(169), QStringLiteral("Dec: 169 Hex: A9 Bin: 10101001"));
    // The Alt hint pads the code to four digits.
    EXPECT_EQ(SymbolTable::AltHint(7), QStringLiteral("ALT + 0007"));
    EXPECT_EQ(SymbolTable::AltHint(65), QStringLiteral("ALT + 0065"));
    EXPECT_EQ(SymbolTable::AltHint(169), QStringLiteral("ALT + 0169"));
    EXPECT_EQ(SymbolTable::CharacterOf(128), QStringLiteral("\u20AC"));
    EXPECT_EQ(SymbolTable::CodeOf(QStringLiteral("\u20AC")), 128);
    EXPECT_EQ(moddechex::HexByteText(10), QStringLiteral("0A"));
    EXPECT_EQ(moddechex::HexByteText(255), QStringLiteral("FF"));
    EXPECT_EQ(moddechex::BinaryByteText(5), QStringLiteral("00000101"));
    EXPECT_EQ(moddechex::BinaryByteText(255), QStringLiteral("11111111"));
}
