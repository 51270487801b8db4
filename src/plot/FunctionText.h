#pragma once
// From the function text the user typed to the number the evaluator
// component gives back: cleaning and protection of the text, the rewrite for
// the syntax check, value and derivative requests, and the test for an
// undefined value.
//
// The graph window (frmFunc) keeps one FunctionPipeline; see that class for
// how the window calls it. The tool windows use the free functions.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Evaluator;
namespace Tobrane {
class Evaluator;
class SubstitutedText;
}

namespace plot {

// Every occurrence of find replaced by replacement, searched from the left
// without overlap, case-sensitive; replaced text is not searched again
// (AAB with AB -> B gives AB). An empty find returns text unchanged.
QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);

// Cleaning (the first stage of the text preparation): blanks removed, "{"
// and "[" made "(", "}" and "]" made ")".
QString CleanFunctionText(const QString &text);

// Protection, upper-case variant (the second stage): each step on the
// upper-cased text, "EXP" -> "EP", "FIX" -> "STL", "X" -> "K". The names
// keep their X, and K becomes the only variable.
QString ProtectFunctionText(const QString &cleanedText);

// The lower-case variant of the tangent, normal, tool and table code:
// cleaning, then each step on the lower-cased text "exp" -> "ep", "fix" ->
// "stl", "k" -> "x", "x" -> "(x)". A value is substituted by replacing every
// "x" with its text.
QString FunctionTextPreparationLower(const QString &text);

// The text the own Evaluator checks: E, D and PI become calls with the
// argument 1, EXP a power of E(1), every variable the number 1 in brackets.
QString ProveriSyn(const QString &text);

// The texts by which an undefined value is recognised, in the order of the
// test: "-1.#IND", "1.#QNAN", "1.#IND", "1.#INF", "-1.#INF".
const QStringList &InvalidNumberTexts();

// True when the value's text (vb::CStr) is one of InvalidNumberTexts.
bool PrcniFunc(double value);
bool PrcniFunc(const QString &valueText);

// One value from the component: Formula := text, Result read, Formula :=
// "PopAll()". A text the component refuses raises vb::RuntimeError (the
// stack is then left as it is: no closing "PopAll()").
double ValueRequest(Tobrane::Evaluator &control, const QString &text);

// Asked by a long computation between two of its requests: it may let
// window events through, and false ends the computation with what it has
// made so far. An empty one lets the computation run to its end.
using BetweenRequests = std::function<bool()>;

// True when the computation may go on (always for an empty BetweenRequests).
inline bool MayGoOn(const BetweenRequests &between)
{
    return !between || between();
}

struct DerivativeOptions {
    bool popAllFirst = false;   // send "PopAll()" before "Push(2000)"
    bool extraBrackets = false; // push "((" x "))" instead of "(" x ")"
    // The caller rounds the slope to this many decimals (none: -1), so an
    // error a thousandth of the last of them is enough and costs fewer
    // values. The value tables' slope columns (the graph window's, 4
    // decimals; the Value Tables window's, its accuracy) and the critical-point
    // scan (10 decimals) ask so; Newton's steps, tangents, the derivative
    // graph and the Derivative window want every digit.
    int roundedTo = -1;
};

// The derivative of f at x: "Push(2000)", "Push(" x ")", "diff(" f ")",
// Result read, "PopAll()". f keeps its variable as "(x)" or "(X)". Raises
// vb::RuntimeError when the component refuses a text.
double DerivativeRequest(Tobrane::Evaluator &control, const QString &xText, const QString &f,
                         DerivativeOptions options = {});
double DerivativeRequest(Tobrane::Evaluator &control, double x, const QString &f, DerivativeOptions options = {});

// The graph window's texts and requests (frmFunc's YText, XText,
// ReadoutText, SyntaxEval, F, F2, FMis).
//
// How the window uses it (a member `FunctionPipeline Pipeline{Evaluator1}`):
// - Plot set-up, stage 1: Pipeline.CleanTexts(txtYText, txtXText) with the
//   texts of txtY and txtX; it removes their blanks (write both back into the
//   boxes) and sets YText and XText with brackets made parentheses. The log
//   copies LastYText/LastXText are the box texts after this step.
// - Syntax check: Pipeline.SyntaxPreCheck(Pipeline.YText) (and XText for a
//   parametric function); false means the check failed and its message has
//   been shown: end the plot.
// - Stage 2: Pipeline.ProtectTexts().
// - Sampling: F(t) and F2(t, y); the mouse read-out sets ReadoutText and
//   calls FMis(x). Each returns 0 when the component refuses the text.
// - The window registers itself as the active PowerFieldSource when it is
//   activated (the syntax check's power rule reads its hidden fields).
class FunctionPipeline {
public:
    explicit FunctionPipeline(Tobrane::Evaluator &evaluator1);
    ~FunctionPipeline();
    FunctionPipeline(const FunctionPipeline &) = delete;
    FunctionPipeline &operator=(const FunctionPipeline &) = delete;

    QString YText;       // the prepared y text that F evaluates
    QString XText;       // the prepared x text that F2 evaluates ("K" for a Cartesian function)
    QString ReadoutText; // the prepared text that FMis evaluates

    // The window's own Evaluator, created on first use.
    Evaluator &SyntaxEval();

    // Stage 1 of the preparation; changes the two box texts in place.
    void CleanTexts(QString &txtYText, QString &txtXText);
    // Stage 2 of the preparation, on YText and then XText.
    void ProtectTexts();

    // Checks a cleaned text with SyntaxEval (ProveriSyn, then a non-quiet
    // Evaluate): true when it passes.
    bool SyntaxPreCheck(const QString &text);

    // The values of YText at x, of XText at K = k and Y = y, of ReadoutText
    // at x; 0 when the component refuses the text.
    double F(double x);
    double F2(double k, double y);
    double FMis(double x);
    // F and F2 with a failure told apart from a value of 0 (nullopt).
    std::optional<double> TryF(double x);
    std::optional<double> TryF2(double k, double y);

private:
    // A prepared text with its compiled form, kept while the text stays.
    struct CompiledText {
        QString prepared;
        std::unique_ptr<Tobrane::SubstitutedText> form;
    };

    std::optional<double> valueAt(CompiledText &compiled, const QString &prepared, double k, const double *y);
    void compile(CompiledText &compiled, const QString &prepared, bool withY);
    std::optional<double> sentAsText(const QString &prepared, double k, const double *y);
    double numberOfText(double value);

    Tobrane::Evaluator &evaluator1_;
    std::unique_ptr<Evaluator> syntaxEval_;
    CompiledText yCompiled_, xCompiled_, readoutCompiled_; // for F, F2 and FMis
    double lastValue_ = 0;                                 // and its number, as read back from its text
    double lastNumber_ = 0;
};

} // namespace plot
