/*
 * Reads grid cells into row-major vectors of std::complex<double> and writes results back as cell
 * texts. It also builds the identity matrix and the trace and characteristic-equation texts.
 * ReadCells, StoreCells, GridTrace and the equation builders all use the index row * Cols + col.
 * Failed reads are reported through modMSGridRoutines before false or nothing is returned.
 * Equation coefficients are cleared of relative rounding noise and rounded before their signs are
 * tested. The texts therefore follow the rounded values, not the raw ones.
 */
#include "matrix/MatrixTools.h"

#include "matrix/ComplexNumber.h"
#include "matrix/modMSGridRoutines.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>

namespace MatrixTools {

namespace {

// A part that is rounding noise beside the other one counts as 0, so a real
// determinant computed through complex arithmetic reads as real.
Cplx withoutNoise(Cplx z)
{
    // Noise is judged against the size of the whole value. For 5+j3e-15 the limit is about 5e-14,
    // so the imaginary part becomes 0 and the value reads as 5.
    const double scale = std::abs(z);
    auto clean = [scale](double part) { return std::fabs(part) <= 1e-14 * scale ? 0.0 : part; };
    return {clean(z.real()), clean(z.imag())};
}

// A coefficient as the result texts show it: both parts rounded to the
// decimals, a part that is rounding noise beside the other one dropped.
Cplx shownCoefficient(Cplx z, int decimals)
{
    // A decimal count outside 1 to ComplexNumber::MaxDecimals falls back to MaxDecimals, so 0 or a
    // negative count never rounds a coefficient to a whole number.
    const int d = decimals < 1 || decimals > ComplexNumber::MaxDecimals ? ComplexNumber::MaxDecimals : decimals;
    const Cplx clean = withoutNoise(z);
    return {vb::Round(clean.real(), d), vb::Round(clean.imag(), d)};
}

// "3+j1", "0-j2": the form of a complex coefficient inside brackets.
QString bracketForm(Cplx v)
{
    // Callers pass only values with a non-zero imaginary part, since SignText gives no sign for 0.
    return vb::CStr(v.real()) + SignText(v.imag()) + QStringLiteral("j") + vb::CStr(std::fabs(v.imag()));
}

// "2 + j2", "1 - j0.5": a complex value as the determinant box writes it.
QString complexText(Cplx v)
{
    return vb::CStr(v.real()) + (v.imag() < 0 ? QStringLiteral(" - j") : QStringLiteral(" + j"))
           + vb::CStr(std::fabs(v.imag()));
}

} // namespace

Cplx Times(Cplx a, Cplx b)
{
    // Computes (ac - bd) + j(bc + ad) component by component.
    return {a.real() * b.real() - a.imag() * b.imag(), a.imag() * b.real() + a.real() * b.imag()};
}

QString CellText(Cplx value, int decimals)
{
    return ComplexNumber::RectangularText(value.real(), value.imag(), decimals, true);
}

bool ReadCells(const CellGrid &grid, const QString &matrixName, std::vector<Cplx> &cells, bool emptyIsZero)
{
    // The vector is zero-filled first, so cells skipped as empty read 0 and the index row * Cols +
    // col is valid for every cell.
    cells.assign(static_cast<size_t>(grid.Rows()) * grid.Cols(), Cplx());
    for (int i = 0; i < grid.Rows(); ++i)
        for (int j = 0; j < grid.Cols(); ++j) {
            const QString text = grid.TextMatrix(i, j);
            if (text.isEmpty()) {
                if (emptyIsZero)
                    continue;
                modMSGridRoutines::ReportEmptyEntry(matrixName);
                // The first empty or unreadable cell ends the read after its report. Cells after
                // it keep 0, and earlier ones keep the values already read.
                return false;
            }
            ComplexNumber z;
            if (!modMSGridRoutines::ReadCellValue(text, z)) {
                modMSGridRoutines::ReportInvalidEntry(matrixName, text, i, j);
                return false;
            }
            cells[static_cast<size_t>(i) * grid.Cols() + j] = Cplx(z.Real(), z.Imaginary());
        }
    return true;
}

bool StoreCells(CellGrid &grid, const std::vector<Cplx> &cells, int decimals)
{
    // All values are checked before any cell is written, so a single NaN or infinity leaves the
    // whole grid as it was.
    for (const Cplx &v : cells)
        if (!std::isfinite(v.real()) || !std::isfinite(v.imag()))
            return false;
    for (int i = 0; i < grid.Rows(); ++i)
        for (int j = 0; j < grid.Cols(); ++j)
            grid.setTextMatrix(i, j, CellText(cells[static_cast<size_t>(i) * grid.Cols() + j], decimals));
    return true;
}

void SetIdentity(CellGrid &grid)
{
    // The larger count is cut to the smaller: 2 x 4 becomes 2 x 2 and 5 x 3 becomes 3 x 3. A
    // square grid keeps its size.
    if (grid.Cols() > grid.Rows())
        grid.setCols(grid.Rows());
    else
        grid.setRows(grid.Cols());
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, r == c ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<Cplx> GridTrace(const CellGrid &grid, const QString &matrixName)
{
    std::vector<Cplx> cells;
    if (!ReadCells(grid, matrixName, cells, true))
        return std::nullopt;
    Cplx sum;
    // Only the leading diagonal, up to the smaller count, is summed, so a non-square grid still
    // gives a value.
    const int n = std::min(grid.Rows(), grid.Cols());
    for (int i = 0; i < n; ++i)
        sum += cells[static_cast<size_t>(i) * grid.Cols() + i];
    return sum;
}

QString TraceText(Cplx trace)
{
    QString text = vb::CStr(trace.real());
    // An imaginary part of exactly 0 is left out, so a real trace reads as a plain number.
    if (trace.imag() < 0)
        text += QStringLiteral(" - j") + vb::CStr(std::fabs(trace.imag()));
    else if (trace.imag() > 0)
        text += QStringLiteral(" + j") + vb::CStr(trace.imag());
    return text;
}

QString SignText(double value)
{
    return value < 0 ? QStringLiteral("-") : value > 0 ? QStringLiteral("+") : QString();
}

QString CharEquation2(const std::vector<Cplx> &m, Cplx det, int decimals)
{
    // For a 2 x 2 matrix, det(X I - M) = X^2 - t X + det, where t is the trace. Both values are
    // rounded before their signs are tested.
    const Cplx t = shownCoefficient(m[0] + m[3], decimals);
    const Cplx d = shownCoefficient(det, decimals);
    QString linear;
    // The trace's sign is flipped in the text: t = 5 gives " - 5" and t = -5 gives " + 5". A
    // complex t keeps its bracket form after a minus.
    if (t.imag() != 0)
        linear = QStringLiteral(" - (") + bracketForm(t) + QStringLiteral(")");
    else if (t.real() < 0)
        linear = QStringLiteral(" + ") + vb::CStr(std::fabs(t.real()));
    else if (t.real() > 0)
        linear = QStringLiteral(" - ") + vb::CStr(t.real());
    else
        linear = QStringLiteral(" ");
    QString constant;
    // A zero constant adds nothing. For [[1,2],[3,4]], t = 5 and det = -2 give "X^2 - 5*X -2 = 0".
    if (d.imag() != 0)
        constant = QStringLiteral(" + (") + complexText(d) + QStringLiteral(")");
    else if (d.real() > 0)
        constant = QStringLiteral(" +") + vb::CStr(d.real());
    else if (d.real() < 0)
        constant = QStringLiteral(" -") + vb::CStr(std::fabs(d.real()));
    // The rounded trace is compared, so a trace that rounds to 0 drops both its number and "*X".
    return QStringLiteral("X^2") + linear + (t == Cplx() ? QString() : QStringLiteral("*X")) + constant
           + QStringLiteral(" = 0");
}

namespace {

// " + X^2", " - 6*X^2", " - (3+j1)*X^2": a term whose coefficient is c; the
// bracket form, when c is complex, shows -c with a minus sign before it.
QString powerTerm(Cplx c, const QString &power)
{
    if (c.imag() != 0)
        return QStringLiteral(" - (") + bracketForm(-c) + QStringLiteral(")") + power;
    // A coefficient of 1 or -1 drops the number and the power's leading "*", giving " + X^2".
    if (c.real() == 1)
        return QStringLiteral(" + ") + power.mid(1);
    if (c.real() == -1)
        return QStringLiteral(" - ") + power.mid(1);
    if (c.real() > 0)
        return QStringLiteral(" + ") + vb::CStr(c.real()) + power;
    if (c.real() < 0)
        return QStringLiteral(" - ") + vb::CStr(std::fabs(c.real())) + power;
    return QStringLiteral(" ");
}

} // namespace

QString CharEquation3(const std::vector<Cplx> &m, Cplx det, int decimals)
{
    auto at = [&m](int i, int j) { return m[static_cast<size_t>(i) * 3 + j]; };
    const Cplx t = shownCoefficient(at(0, 0) + at(1, 1) + at(2, 2), decimals);
    // s2 is the sum of the three principal 2 x 2 minors. It is the coefficient of X in X^3 - t X^2
    // + s2 X - det.
    const Cplx s2 = shownCoefficient((Times(at(0, 0), at(1, 1)) - Times(at(0, 1), at(1, 0)))
                                         + (Times(at(0, 0), at(2, 2)) - Times(at(0, 2), at(2, 0)))
                                         + (Times(at(1, 1), at(2, 2)) - Times(at(1, 2), at(2, 1))),
                                     decimals);
    const Cplx d = shownCoefficient(det, decimals);
    QString constant;
    if (d.imag() != 0)
        constant = QStringLiteral(" - (") + complexText(d) + QStringLiteral(")");
    else if (d.real() > 0)
        constant = QStringLiteral(" - ") + vb::CStr(d.real());
    else if (d.real() < 0)
        constant = QStringLiteral(" + ") + vb::CStr(std::fabs(d.real()));
    // For diag(1,2,3), t = 6, s2 = 11 and det = 6 give "X^3 - 6*X^2 + 11*X - 6 = 0". The X^2 term
    // gets -t, so its sign follows the rule of powerTerm.
    return QStringLiteral("X^3") + powerTerm(-t, QStringLiteral("*X^2")) + powerTerm(s2, QStringLiteral("*X"))
           + constant + QStringLiteral(" = 0");
}

} // namespace MatrixTools
