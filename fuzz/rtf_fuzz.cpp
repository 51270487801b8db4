// libFuzzer target for the RTF reader: any bytes go through ParseRtf; a
// document it accepts is put into a text document, written again, and the
// written RTF must read back to the same text. Nothing may crash, hang,
// read out of bounds or grow without bound.

#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const vb::RtfParseResult parsed = vb::ParseRtf(bytes);
    if (!parsed.ok) {
        if (parsed.error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    QTextDocument doc;
    vb::ApplyRtf(parsed.content, doc);
    const QByteArray written = vb::WriteRtf(doc);
    const vb::RtfParseResult again = vb::ParseRtf(written);
    if (!again.ok) {
        std::fprintf(stderr, "written RTF does not read back: %s\n%s\n", qPrintable(again.error), written.constData());
        std::abort();
    }
    QTextDocument back;
    vb::ApplyRtf(again.content, back);
    if (back.toRawText() != doc.toRawText()) {
        std::fprintf(stderr, "text changed in the round trip:\n[%s]\n[%s]\n", qPrintable(doc.toRawText()),
                     qPrintable(back.toRawText()));
        std::abort();
    }
    return 0;
}
