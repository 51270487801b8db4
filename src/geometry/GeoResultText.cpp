/*
 * Builds the clipboard text for one tab by taking that tab's boxes from the given map and joining
 * them with their captions into lines. The triangle's angle boxes pass through Degrees, which
 * turns a radian text into degrees and falls back to the raw text when it can't be read. The ring
 * line reads two boxes as numbers through ValueOr0 to choose its label. Every other value is
 * copied text for text, so the output shows exactly what the boxes hold.
 */
#include "geometry/GeoResultText.h"

#include "platform/vb.h"

namespace geo {

namespace {

// An angle box in degrees; a text that cannot be read shows as it is, so the
// copy never fails.
QString Degrees(const QString &text)
{
    try {
        // GeoRadToDeg rounds to 2 decimals before CStr, so a box holding 1.5707963267949 copies as
        // 90.
        return vb::CStr(GeoRadToDeg(vb::ValTyped(text)));
    } catch (const vb::RuntimeError &) {
        return text;
    }
}

double ValueOr0(const QString &text)
{
    try {
        return vb::ValTyped(text);
    } catch (const vb::RuntimeError &) {
        // An unreadable box counts as 0, so an unreadable txtKRR adds no suffix to the ring line
        // for any positive R.
        return 0;
    }
}

} // namespace

QString ResultText(const QString &tab, int mode, const Boxes &b)
{
    // QHash::value gives an empty string for a box missing from the map, so a missing box shows as
    // an empty field instead of failing.
    const auto t = [&](const char *box) { return b.value(QString::fromLatin1(box)); };
    QStringList lines;
    if (tab == QLatin1String("Triangle")) {
        lines << "Triangle: a = " + t("txtta") + " b = " + t("txttb") + " c = " + t("txttc");
        lines << "A = " + Degrees(t("txtta1")) + " B = " + Degrees(t("txttb1")) + " C = " + Degrees(t("txttc1"));
        lines << "Ha = " + t("txttha") + " Hb = " + t("txtthb") + " Hc = " + t("txtthc") + " p = " + t("txtts");
        lines << "P = " + t("txttobim") + " S = " + t("txttarea") + " R = " + t("txttRv") + " r = " + t("txtRm");
    } else if (tab == QLatin1String("Polygon")) {
        // Oznake names only 3 to 16 sides and gives "" otherwise, in which case the line starts
        // with the colon.
        lines << Oznake(t("txtPN")) + ":  N = " + t("txtPN") + " a = " + t("txtPA") + " R = " + t("txtPR");
        lines << "Central Angle = " + t("txtPFi") + " Interior Angle = " + t("txtPalfa") +
                     " Sum of Angles: " + t("txtpSuma");
        lines << "Number of Diagonals = " + t("txtPNd") + " Apothem H = " + t("txtPH") + " P/(2R) = " + t("txtPodnos");
        lines << "P = " + t("txtPobim") + " S = " + t("txtPArea");
    } else if (tab == QLatin1String("Euclid")) {
        lines << "Euclid's Theorem: m = " + t("txtecm") + " n = " + t("txtecn");
        lines << "a = " + t("txteca") + " b = " + t("txtecb") + " c = " + t("txtecc") + " h = " + t("txtech");
        lines << "P = " + t("txtO1") + " S = " + t("txtP1");
    } else if (tab == QLatin1String("Circle")) {
        if (mode == 1) {
            lines << "Arc: R = " + t("txtKR") + " D = " + t("txtKD");
            lines << "Angle = " + t("txtKFi") + " S = " + t("txtKArea");
        } else if (mode == 2) {
            lines << "Ring: R = " + t("txtKR") + " D = " + t("txtKD");
            const double R = ValueOr0(t("txtKR")), given = ValueOr0(t("txtKRR"));
            QString x;
            // txtKRR is labelled by how it compares with R: with R = 5, txtKRR = 8 reads (R + r) =
            // 8 and txtKRR = 3 reads (R - r) = 3. Equal values or a zero txtKRR add no label.
            if (R < given)
                x = "  (R + r) = " + t("txtKRR");
            else if (R > given && given != 0)
                x = "  (R - r) = " + t("txtKRR");
            lines << "r = " + t("txtKrmalo") + x;
        } else {
            lines << "Circle: R = " + t("txtKR") + " D = " + t("txtKD");
        }
        lines << "P = " + t("txtKobim") + " S = " + t("txtKArea");
    } else if (tab == QLatin1String("Sphere")) {
        lines << "Sphere:  R = " + t("txtSR") + " D = " + t("txtSD");
        lines << "V = " + t("txtSzap") + " S = " + t("txtSArea");
    } else if (tab == QLatin1String("Frustrum")) {
        if (mode == 0) {
            lines << "Frustrum Sphere:  R = " + t("txtFR") + " H = " + t("txtFH");
        } else {
            lines << "Frustrum Cone:  R = " + t("txtFR") + " H = " + t("txtFH");
            lines << "a = " + t("txtFA") + " q = " + t("txtFQ");
        }
        lines << "S = " + t("txtFArea");
    } else if (tab == QLatin1String("Ellipsoid")) {
        if (mode == 0) {
            lines << "Ellipsoid:  R1 = " + t("txtRe1") + " R2 = " + t("txtRe2") + " R3 = " + t("txtRe3");
            lines << "V = " + t("txtEvolume") + " S = " + t("txtELaREA");
        } else {
            lines << "Ellipsoid:  R1 = " + t("txtRe1") + " R2 = " + t("txtRe2");
            lines << "P = " + t("txtEvolume") + " S = " + t("txtELaREA");
        }
    } else if (tab == QLatin1String("Cone")) {
        lines << "Cone: R = " + t("txtCR") + " H = " + t("txtCH") + " a = " + t("txtCa");
        lines << "B = " + t("txtCB") + QString::fromUtf8(" ø = ") + t("txtCFi");
        lines << "S = " + t("txtCS") + " V = " + t("txtCV");
    } else {
        // An unknown caption gives an empty text, not even a lone CR LF.
        return {};
    }
    QString text;
    // Every line ends in CR LF, the last one included.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace geo
