// The calculator's commands: the operations (one table), the sign change,
// the conjugates, memory, swap and replace.

#include "calculators/ComplexEntry.h"
#include "calculators/frm2text.h"
#include "calculators/frmComplex.h"
#include "calculators/frmmenu.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "shell/TryStep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using Complex::Outcome;

namespace {

using Routine = Outcome (*)(double a, double b, double c, double d, double &re, double &im);

// One reads only Z1, and Two reads Z1 and then Z2. TwoSecondFirst parses Z2 before Z1, so a parser
// message for Z2 comes first; only the order differs.
enum class Operands { One, Two, TwoSecondFirst };
// Selects the check that refused runs on the parsed parts before the routine is called.
enum class Test { None, Divisor, LnOfZero, LogBase };

} // namespace

// One row of the table. FindOperation matches name against a button's object name. The routine
// always gets all four parts, even for a one-operand row.
struct frmComplex::Operation {
    const char *name;
    Operands operands;
    Test test;
    Routine routine;
    // Put into lblSta, but only after an Ok outcome.
    const char *status;
    const char *head; // the history record's head: %1 the first operand, %2 the second
    // Appended to the history record after the result, e.g. " rad" for the argument in radians.
    const char *suffix;
};

namespace {

// clang-format off
const frmComplex::Operation *operations()
{
    // Built once as a static array. The row with a null name ends it and stops the FindOperation
    // loop. Rows for one operand wrap their routine in a lambda that ignores c and d. The "pi" row
    // writes the modulus into re and sets im to 0 only when the outcome is Ok.
    static const frmComplex::Operation table[] = {
        {"cmdzbir", Operands::TwoSecondFirst, Test::None, Complex::ComplexAdd, "z1+z2", "(%1) + (%2)", ""},
        {"cmdrazlika", Operands::Two, Test::None, Complex::ComplexSubtract, "z1-z2", "(%1) - (%2)", ""},
        {"cmdmnozenje", Operands::Two, Test::None, Complex::ComplexMultiply, "z1*z2", "(%1) * (%2)", ""},
        {"cmddeljenje", Operands::Two, Test::Divisor, Complex::ComplexDivide, "z1/z2", "(%1) / (%2)", ""},
        {"cmdExp", Operands::Two, Test::None, Complex::ComplexPower, "z1^z2", "(%1) ^ (%2)", ""},
        {"cmdSin", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexSin(a, b, re, im); }, "Sin", "Sin(%1)", ""},
        {"cmdCos", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexCos(a, b, re, im); }, "Cos", "Cos(%1)", ""},
        {"cmdtang", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexTan(a, b, re, im); }, "Tan", "Tan(%1)", ""},
        {"cmdSinh", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexSinh(a, b, re, im); }, "HSin", "HSin(%1)", ""},
        {"cmdCosh", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexCosh(a, b, re, im); }, "HCos", "HCos(%1)", ""},
        {"cmdTanh", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexTanh(a, b, re, im); }, "HTan", "HTan(%1)", ""},
        {"cmde", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexExp(a, b, re, im); }, "e^", "e^(%1)", ""},
        {"cmdLn", Operands::One, Test::LnOfZero, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexLn(a, b, re, im); }, "Ln", "Ln(%1)", ""},
        {"cmdOver", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexReciprocal(a, b, re, im); }, "1/x", "1/(%1)", ""},
        {"pi", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { const Outcome o = Complex::ComplexModulus(a, b, re); if (o == Outcome::Ok) im = 0; return o; }, "Abs", "Abs(%1)", ""},
        {"argrad", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexArgRad(a, b, re, im); }, "Rad", "Arg(%1)", " rad"},
        {"argdeg", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexArgDeg(a, b, re, im); }, "Deg", "Arg(%1)", " deg"},
        {"logaritmi2", Operands::Two, Test::LogBase, Complex::ComplexLogBase, "Log", "Log(%1) [Base(%2)]", ""},
        {"PowerTwo", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexSquare(a, b, re, im); }, "z1^2", "(%1) ^ 2", ""},
        {"PowerThree", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexCube(a, b, re, im); }, "z1^3", "(%1) ^ 3", ""},
        {"SquareRootZ1", Operands::One, Test::None, [](double a, double b, double, double, double &re, double &im) { return Complex::ComplexSqrt(a, b, re, im); }, "z1^1/2", "(%1) ^ 1/2", ""},
        {nullptr, Operands::One, Test::None, nullptr, nullptr, nullptr, nullptr},
    };
    // The table has static storage, so the returned pointer to its first row stays valid after the
    // call.
    return table;
}
// clang-format on

void warn(const char *text, const char *title)
{
    // An OK-only exclamation box; both texts are read as Latin-1.
    frmComplex::Message(QString::fromLatin1(text), vb::vbOKOnly | vb::vbExclamation, QString::fromLatin1(title));
}

// The refusing test of an operation; true when it refused (its message shown).
bool refused(Test test, double a, double b, double c, double d)
{
    // Each case compares the parts for exact zero (or one), so a tiny nonzero divisor such as
    // 1e-300 + i0 is not refused.
    switch (test) {
    case Test::Divisor:
        if (c == 0 && d == 0) {
            warn("Error.", "#IND");
            return true;
        }
        break;
    // Only Z1 is tested here; c and d are not read.
    case Test::LnOfZero:
        if (a == 0 && b == 0) {
            warn("Log of 0 + i0 is undefined.", "Error");
            return true;
        }
        break;
    // Only the first failing check is reported: Z1 = 0 first, then a base of 0 + i0, then a base
    // of 1 + i0. For Z1 = 2, Z2 = 1 + i0 the third branch warns and returns true.
    case Test::LogBase:
        if (a == 0 && b == 0)
            warn("Log  of 0 + i0 is undefined.", "Logarithm Error");
        else if (c == 0 && d == 0)
            warn("Base  0 + i0 . Undefined.", "Logarithm Error");
        else if (c == 1 && d == 0)
            warn("Base 1 + i0 . Undefined.", "Logarithm Error");
        else
            return false;
        // Reached only after one of the three warnings above was shown.
        return true;
    case Test::None: break;
    }
    // Test::None, and any test whose parts passed, refuses nothing.
    return false;
}

} // namespace

const frmComplex::Operation *frmComplex::FindOperation(const QString &name)
{
    // Linear search up to the null-name row; the first matching row wins.
    for (const Operation *op = operations(); op->name; ++op)
        if (name == QLatin1String(op->name))
            return op;
    return nullptr;
}

void frmComplex::RunOperation(const QString &name)
{
    // An unknown name does nothing. A known one runs its command through TryStep.
    if (const Operation *op = FindOperation(name))
        TryStep([&] { RunCommand(*op); });
}

bool frmComplex::ReadParts(bool second, bool secondFirst, double &a, double &b, double &c, double &d)
{
    // These are copies, because PodeliZ1/PodeliZ2 remove blanks from the string they get. The text
    // boxes therefore keep what was typed.
    QString z1 = lblZ1->text();
    QString z2 = lblZ2->text();
    // An operand that got a parser message ends the command: computing with
    // the parts it held before would record a result beside a text that did
    // not give it.
    if (second && secondFirst && !PodeliZ2(z2))
        return false;
    // Z1 is always parsed. For Two it comes before Z2, for TwoSecondFirst after it.
    if (!PodeliZ1(z1))
        return false;
    if (second && !secondFirst && !PodeliZ2(z2))
        return false;
    // A part beyond the range of numbers ends the command (Val raises).
    a = vb::Val(lbla->text());
    b = vb::Val(lblb->text());
    // c and d are set only for two-operand rows; otherwise they keep the caller's zeros.
    if (second) {
        c = vb::Val(lblc->text());
        d = vb::Val(lbld->text());
    }
    return true;
}

void frmComplex::RunCommand(const Operation &op)
{
    // Zeros, so one-operand routines receive c = d = 0.
    double a = 0, b = 0, c = 0, d = 0;
    // second is true for both two-operand kinds; secondFirst is true only for TwoSecondFirst (the
    // "cmdzbir" row).
    if (!ReadParts(op.operands != Operands::One, op.operands == Operands::TwoSecondFirst, a, b, c, d))
        return;
    // A refused command returns before the routine, so ResultRe/ResultIm and the status stay as
    // they were.
    if (refused(op.test, a, b, c, d))
        return;
    // Starting from the current result pair means an output that the routine does not write keeps
    // its previous value.
    double re = ResultRe, im = ResultIm;
    const Outcome outcome = op.routine(a, b, c, d, re, im);
    // A failed operation leaves the result, the status and the history as they were.
    if (outcome == Outcome::Failed)
        frmComplex::Message(QStringLiteral("Invalid input."), vb::vbCritical);
    // Only Failed shows a message; any other outcome that is not Ok returns silently.
    if (outcome != Outcome::Ok)
        return;
    ResultRe = re;
    ResultIm = im;
    // Must come before the history record, which reads LabelRezultat as the result line shows it
    // after this update.
    UpdateDisplay();
    lblSta->setText(QString::fromLatin1(op.status));
    // A record is made only while the panel exists and is visible; commands run while it is hidden
    // leave no history. panel_ is tested directly, not through HistoryPanel().
    if (panel_ && panel_->isVisible())
        AppendHistory(ComplexEntry::HistoryRecord(QString::fromLatin1(op.head), lblZ1->text(), lblZ2->text(),
                                                  LabelRezultat->text(), QString::fromLatin1(op.suffix)));
}

void frmComplex::AppendHistory(const QString &record)
{
    HistoryPanel()->Append(record);
}

// Each wrapper runs one table row by its name. Note that logaritmi1 runs the "cmdLn" row.
void frmComplex::argrad() { RunOperation(QStringLiteral("argrad")); }
void frmComplex::argdeg() { RunOperation(QStringLiteral("argdeg")); }
void frmComplex::logaritmi1() { RunOperation(QStringLiteral("cmdLn")); }
void frmComplex::logaritmi2() { RunOperation(QStringLiteral("logaritmi2")); }
void frmComplex::PowerTwo() { RunOperation(QStringLiteral("PowerTwo")); }
void frmComplex::PowerThree() { RunOperation(QStringLiteral("PowerThree")); }
void frmComplex::SquareRootZ1() { RunOperation(QStringLiteral("SquareRootZ1")); }

// ---- sign change and conjugates ----------------------------------------------------

void frmComplex::cmdPlusMinus_Click()
{
    // ChangeMarkedPart splits the marked operand, negates that part and joins the operand again;
    // e.g. a part "3" becomes "-3".
    ChangeMarkedPart([](QLabel &part) { part.setText(vb::CStr(-vb::Val(part.text()))); });
}

namespace {

// The conjugate: the imaginary part negated, the operand rewritten with "j".
void conjugate(QLabel *real, QLabel *imaginary, QLineEdit *box)
{
    // The sign flip is written back as text first, so y below is read from the same text the label
    // now shows.
    imaginary->setText(vb::CStr(vb::Val(imaginary->text()) * -1));
    const double y = vb::Val(imaginary->text());
    // The sign goes before j and the magnitude after it, so a = 3, b = 4 gives "3-j4" rather than
    // "3+j-4".
    box->setText(real->text() + (y < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) + vb::CStr(std::fabs(y)));
}

} // namespace

void frmComplex::Con1()
{
    TryStep([this] {
        QString text = lblZ1->text();
        // Parsing first refreshes lbla/lblb from the current text; a parser message leaves the
        // operand unchanged.
        if (!PodeliZ1(text))
            return;
        conjugate(lbla, lblb, lblZ1);
        // Publishes the rewritten operand; the same step follows swap and replace.
        PutTextInChart();
    });
}

void frmComplex::Con2()
{
    TryStep([this] {
        QString text = lblZ2->text();
        if (!PodeliZ2(text))
            return;
        conjugate(lblc, lbld, lblZ2);
        PutTextInChart();
    });
}

// ---- swap and replace ---------------------------------------------------------------

void frmComplex::Swap()
{
    // Only the operand texts are exchanged here. Commands parse lbla to lbld again from these
    // texts when they read them.
    const QString first = lblZ1->text();
    lblZ1->setText(lblZ2->text());
    lblZ2->setText(first);
    PutTextInChart();
}

void frmComplex::Replace1()
{
    // The result line's text becomes the operand as is; it is parsed only when a command next
    // reads Z1.
    lblZ1->setText(LabelRezultat->text());
    PutTextInChart();
}

void frmComplex::Replace2()
{
    lblZ2->setText(LabelRezultat->text());
    PutTextInChart();
}

// ---- memory -------------------------------------------------------------------------

void frmComplex::cmdMemory1_Click()
{
    // A shown result of "0." or "0" is not stored in memory.
    const QString shown = LabelRezultat->text();
    if (shown == QStringLiteral("0.") || shown == QStringLiteral("0")) {
        frmComplex::Message(QStringLiteral("Can't add null result."), vb::vbInformation);
        return;
    }
    Label4->setVisible(!lblMemory1->text().isEmpty());
    double re = 0, im = 0;
    try {
        // Rounded to 5 decimals, e.g. 1.234567 becomes 1.23457. A type mismatch gets a hint; any
        // other runtime error returns without a message.
        re = vb::Round(vb::CDbl(TextResultReal->text()), 5);
        im = vb::Round(vb::CDbl(TextResultImaginary->text()), 5);
    } catch (const vb::RuntimeError &e) {
        if (e.number() == vb::errTypeMismatch)
            frmComplex::Message(QStringLiteral("Perform some calculations first."), vb::vbInformation);
        return;
    }
    txtmemoryReal->setText(vb::CStr(re));
    txtmemoryImaginar->setText(vb::CStr(im));
    MemoryValue = shown;
    // The real and imaginary parts are stored in any case. The indicator is shown again only when
    // the stored text changes.
    if (lblMemory1->text() != MemoryValue) {
        lblMemory1->setText(MemoryValue);
        Label4->show();
    }
}

void frmComplex::cmdMemory2_Click()
{
    // Recall is offered through the "mnumemR" pop-up menu of frmmenu.
    PopUp(Menus(), "mnumemR");
}

void frmComplex::cmdMemory3_Click()
{
    // MemoryValue becomes "0", but lblMemory1 is emptied. Recall tests lblMemory1, so after this
    // it reports empty memory.
    MemoryValue = QStringLiteral("0");
    lblMemory1->clear();
    txtmemoryReal->clear();
    txtmemoryImaginar->clear();
    Label4->hide();
}

void frmComplex::MemorijaA()
{
    if (lblMemory1->text().isEmpty()) {
        frmComplex::Message(QStringLiteral("Memory is empty."), vb::vbInformation);
        return;
    }
    // The stored parts go straight into lbla/lblb without parsing MemoryValue again. MemorijaC
    // does the same for Z2 with Label2c, lblc and lbld.
    Label1c->setText(MemoryValue);
    lblZ1->setText(MemoryValue);
    lbla->setText(txtmemoryReal->text());
    lblb->setText(txtmemoryImaginar->text());
}

void frmComplex::MemorijaC()
{
    if (lblMemory1->text().isEmpty()) {
        frmComplex::Message(QStringLiteral("Memory is empty."), vb::vbInformation);
        return;
    }
    Label2c->setText(MemoryValue);
    lblZ2->setText(MemoryValue);
    lblc->setText(txtmemoryReal->text());
    lbld->setText(txtmemoryImaginar->text());
}
