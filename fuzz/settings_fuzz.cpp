// libFuzzer target for the settings store's reading: any bytes as the
// settings file go through the store's reader; every value kept must lie
// within its bounds (a sane name, a text within the size for that name, few
// values outside the program's sections), and the file written for those
// values must read back to the same values. Nothing may crash, hang, read
// out of bounds or grow without bound.

#include "shell/SettingsFile.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char *what, const QString &name)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(name));
    std::abort();
}

shell::SettingsValues Read(const QByteArray &bytes)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    return shell::ReadSettings(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const shell::SettingsValues values = Read(bytes);
    int others = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!shell::IsKeptSetting(it.key(), it.value()))
            Fail("a value beyond its bounds was kept", it.key());
        others += !shell::IsKnownSetting(it.key());
    }
    if (others > shell::kOtherSettingsCount)
        Fail("too many other values were kept", QString::number(others));

    const QByteArray written = shell::SettingsText(values);
    const shell::SettingsValues again = Read(written);
    if (again != values) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (again.value(it.key(), QStringLiteral("<missing>")) != it.value())
                std::fprintf(stderr, "[%s] = [%s] reads back as [%s]\n", qPrintable(it.key()), qPrintable(it.value()),
                             qPrintable(again.value(it.key(), QStringLiteral("<missing>"))));
        std::fprintf(stderr, "written:\n%s\n", written.constData());
        Fail("the written file does not read back", QString::number(again.size()));
    }
    return 0;
}
