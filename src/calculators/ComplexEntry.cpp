/*
 * Turns the text typed for a complex operand into strings for its real and imaginary parts, and
 * formats results and history lines. ParseOperand normalises the text and finds the unit i or j.
 * It hands forms ending in the unit to unitLast; otherwise it splits around the unit, where a
 * minus sign before the unit negates the imaginary part and a bracket after it encloses that part.
 * MessageText maps each parse refusal to its message, and JoinParts, ResultLineText and
 * HistoryRecord build output strings.
 */
#include "calculators/ComplexEntry.h"

#include "platform/vb.h"

namespace ComplexEntry {

namespace {

// Position of the unit: the first i (either case), else the first j; -1 when none.
qsizetype unitPosition(const QString &t)
{
    for (QChar unit : {u'i', u'j'}) {
        const qsizetype at = t.indexOf(unit, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return at;
    }
    return -1;
}

QString negated(const QString &part)
{
    return vb::CStr(-1.0 * vb::Val(part));
}

// "3+4i", "3+i", "-j": the unit closes the text.
ParsedOperand unitLast(const QString &t)
{
    // The real part is the first number when another part follows it;
    // otherwise everything before the unit is the imaginary part.
    const QString p = t.left(t.size() - 1);
    // A leading sign is skipped before the scan. In "3+4i" the number scanned from the start ends
    // before "+", so the real part is "3" and the imaginary part is "+4"; in "-i" no digits follow
    // the sign, so the whole of "-" is the imaginary part.
    const qsizetype start = !p.isEmpty() && (p[0] == u'+' || p[0] == u'-') ? 1 : 0;
    const vb::ScannedNumber first = vb::ScanNumber(p, start);
    const bool twoParts = first.hasDigits && first.end < p.size();
    QString real = twoParts ? p.left(first.end) : QString();
    QString imaginary = twoParts ? p.mid(first.end) : p;
    if (real.isEmpty())
        real = QStringLiteral("0");
    // A bare or signed unit means a coefficient of one: "i" and "+i" give 1, and "-j" gives -1.
    if (imaginary.isEmpty() || imaginary == u'+')
        imaginary = QStringLiteral("1");
    else if (imaginary == u'-')
        imaginary = QStringLiteral("-1");
    else if (imaginary.startsWith(u'+'))
        imaginary.remove(0, 1);
    return {ParseMessage::None, real, imaginary};
}

} // namespace

QString MessageText(ParseMessage message)
{
    switch (message) {
    case ParseMessage::BracketFirst:
        return QStringLiteral("The real part of complex cannot contain brackets or other nonnumerics.");
    case ParseMessage::NoUnit:
        return QStringLiteral("Check input. The Complex number must contain either j or i for imaginary.");
    case ParseMessage::CheckBrackets: return QStringLiteral("Check brackets.");
    case ParseMessage::None: break;
    }
    return {};
}

ParsedOperand ParseOperand(const QString &text, bool strictBrackets)
{
    QString t = vb::TypedNumberText(text);
    t.remove(u' ');
    if (t.startsWith(u')'))
        return {ParseMessage::BracketFirst, std::nullopt, std::nullopt};
    const qsizetype u = unitPosition(t);
    // Without a unit nothing is taken, a plain number neither.
    if (u < 0)
        return {ParseMessage::NoUnit, std::nullopt, std::nullopt};
    if (u == t.size() - 1)
        return unitLast(t);

    ParsedOperand parsed;
    // The unit lies inside the text, as in "3+j4": the real part is everything before the sign at
    // u - 1, or "0" when the unit is at index 0 or 1.
    parsed.real = u >= 2 ? t.left(u - 1) : QStringLiteral("0");
    const QChar sign = u >= 1 ? t[u - 1] : QChar();
    // A bracket right after the unit encloses the imaginary part, and the last character is
    // dropped, so "3-j(2)" gives "2", which is then negated. With strictBrackets, a text not
    // ending in ")" is refused with CheckBrackets.
    if (t[u + 1] == u'(') {
        if (strictBrackets && !t.endsWith(u')')) {
            parsed.message = ParseMessage::CheckBrackets;
            return parsed;
        }
        QString imaginary = t.mid(u + 2);
        imaginary.chop(1);
        parsed.imaginary = sign == u'-' ? negated(imaginary) : imaginary;
        return parsed;
    }
    QString imaginary = t.mid(u + 1);
    if (sign == u'-')
        imaginary = negated(imaginary);
    parsed.imaginary = imaginary.isEmpty() ? QStringLiteral("0") : imaginary;
    return parsed;
}

QString JoinParts(const QString &real, const QString &imaginary)
{
    // For example, "3" and "4" give "3+j4", which ParseOperand splits back at the unit into "3"
    // and "4".
    return real + QStringLiteral("+j") + imaginary;
}

QString ResultLineText(double x, double y)
{
    const QString X = vb::CStr(x);
    // A zero imaginary part shows the real part alone; a negative one is written in brackets after
    // "i ".
    if (y == 0)
        return X;
    const QString Y = vb::CStr(y);
    return X + QStringLiteral("  +  ") + QStringLiteral("i ") + (y < 0 ? QStringLiteral("(") + Y + u')' : Y);
}

QString HistoryRecord(const QString &head, const QString &z1, const QString &z2, const QString &result,
                      const QString &suffix)
{
    QString line;
    for (qsizetype k = 0; k < head.size(); ++k) {
        // Only %1 and %2 are replaced, by z1 and z2; any other "%", including a trailing one, is
        // copied as typed.
        if (head[k] == u'%' && k + 1 < head.size() && (head[k + 1] == u'1' || head[k + 1] == u'2')) {
            line += head[k + 1] == u'1' ? z1 : z2;
            ++k;
        } else {
            line += head[k];
        }
    }
    // The result goes on its own line after "= ", and both lines end in CRLF.
    return line + QStringLiteral("\r\n= ") + result + suffix + QStringLiteral("\r\n");
}

} // namespace ComplexEntry
