// Code pages of RTF documents: the Western European page from our own table,
// every other one through the toolkit's converters (ICU on this system).

#include "rtf.h"

#include "codepage1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <iterator>
#include <map>

namespace vb {

namespace {

// A converter for each code page asked for, made once per thread; nothing
// for a page the converters do not know.
QStringDecoder *decoderFor(int codePage)
{
    thread_local std::map<int, std::optional<QStringDecoder>> decoders;
    auto it = decoders.find(codePage);
    if (it == decoders.end()) {
        std::optional<QStringDecoder> found;
        const QByteArray number = QByteArray::number(codePage);
        const QByteArray names[] = {codePage == 10000 ? QByteArray("macintosh") : "windows-" + number, "cp" + number,
                                    "ibm-" + number};
        for (const QByteArray &name : names) {
            QStringDecoder d(name.constData(), QStringConverter::Flag::Stateless);
            if (d.isValid()) {
                found.emplace(std::move(d));
                break;
            }
        }
        it = decoders.emplace(codePage, std::move(found)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// The code pages RTF documents name: Windows, DOS, Mac, ISO and KOI8 pages.
bool knownCodePage(int codePage)
{
    static const int pages[] = {437,  708,  720,  737,  775,  850,  852,  855,  857,  860,  861,  862,
                                863,  864,  865,  866,  869,  874,  932,  936,  949,  950,  1250, 1251,
                                1253, 1254, 1255, 1256, 1257, 1258, 1361, 10000, 10001, 10002, 10003,
                                10004, 10005, 10006, 10007, 10008, 10029, 10079, 10081, 20866, 21866};
    return std::find(std::begin(pages), std::end(pages), codePage) != std::end(pages) ||
           (codePage >= 28591 && codePage <= 28605);
}

} // namespace

QString DecodeCodePage(QByteArrayView bytes, int codePage)
{
    if (knownCodePage(codePage)) {
        if (QStringDecoder *d = decoderFor(codePage)) {
            d->resetState();
            return d->decode(bytes);
        }
    }
    return DecodeCp1252(bytes);
}

int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;   // Mac Roman
    case 128: return 932;    // Japanese
    case 129: return 949;    // Korean
    case 130: return 1361;   // Korean (Johab)
    case 134: return 936;    // Simplified Chinese
    case 136: return 950;    // Traditional Chinese
    case 161: return 1253;   // Greek
    case 162: return 1254;   // Turkish
    case 163: return 1258;   // Vietnamese
    case 177: return 1255;   // Hebrew
    case 178: return 1256;   // Arabic
    case 186: return 1257;   // Baltic
    case 204: return 1251;   // Cyrillic
    case 222: return 874;    // Thai
    case 238: return 1250;   // Central European
    case 254: return 437;    // PC 437
    case 255: return 850;    // OEM
    default: return 0;       // ANSI, default and symbol fonts: the document's page
    }
}

} // namespace vb
