#pragma once
// The critical-point engine: the hidden table form of the analysis window,
// kept as an object with the form's state (its boxes, its grid as cells, its
// candidate and result lists) and no window.
//
// The analysis window loads it from the active graph window (Form_Load),
// gives it the function (SetTxtY), runs CalcMaxMin and then CalcKritPravo and
// drops it. CalcMaxMin scans the range at step 0.01 keeping only the samples
// whose slope is near 0 and collects up to 20 candidates; CalcKritPravo
// tabulates 0.13 or 0.23 around each at step 0.001, takes the row of least
// |slope| and reports it as a minimum or maximum when the values three rows
// to either side say so and the slope there rounds to 0.
//
// A long scan reports its progress and may be stopped through the hooks.

#include "tables/GraphFunctionState.h"
#include "tables/ValueTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Tobrane {
class Evaluator;
}

namespace tables {

class frmTabelaNew {
public:
    struct Hooks {
        // Called while the coarse scan runs, with the percentage of the
        // range covered (0 to 100), or -1 between candidates of the fine
        // pass. Returns false when the user asked to stop.
        std::function<bool(int percent)> Progress;
        // Called when the coarse scan ends (the progress bar is hidden).
        std::function<void()> ProgressDone;
    };

    explicit frmTabelaNew(Hooks hooks = {});
    ~frmTabelaNew();
    frmTabelaNew(const frmTabelaNew &) = delete;
    frmTabelaNew &operator=(const frmTabelaNew &) = delete;

    // ---- the form's state ----------------------------------------------------------
    QString txtY;         // the function text
    QStringList txtYList; // copied from the graph window
    QString txtX = QStringLiteral("K");
    QStringList txtXList;
    QStringList cmbR3;
    int Kind = 1;         // the selected optFunkcije item
    QString labY = QStringLiteral("Y (X) = ");
    bool txtXEnabled = false;
    bool rangeEnabled = true;
    QString txtdole = QStringLiteral("-5");
    QString txtgore = QStringLiteral("5");
    QString Combo1 = QStringLiteral("1");
    QString txtDec = QStringLiteral("3");
    QStringList txtDecList;
    bool CalculateEnabled = false;
    Cells MS1;            // row 0 the headers "X", "Y", "Y'"
    QStringList cmbXk;    // candidate arguments
    QStringList cmbXk2;   // result lines
    // The analysis window's "&Increase accuracy".
    bool Check1 = false;

    double Korak = 0;     // step of the next tabulation
    bool StopKrit = false;

    // ---- members ---------------------------------------------------------------------
    // Copies the graph window's lists, kind and texts; resets the grid.
    void Form_Load(const GraphFunctionState &graph);
    // Sets the function text; a change runs txtY_Change.
    void SetTxtY(const QString &text);
    void optFunkcije_Click(int index);
    void PodeliGrid();
    static bool PrcniFunc(double value);
    static bool PrcniFunc(const QString &valueText);

    // The coarse scan from a to b (rows only where |y'| <= 0.1) and the fine
    // table from a to b (every row). Both use Korak and the decimals of txtDec.
    void TabulateCartesian(double a, double b);
    void TabulateNearCandidate(double a, double b);

    // Collects the candidates of the range (upper limit first).
    void CalcMaxMin(double upper, double lower);
    // Examines the candidates; returns the result text.
    QString CalcKritPravo();

    // The most samples one scan may take.
    static constexpr long long kMaxSamples = 10'000'000;
    // The most candidates the search examines.
    static constexpr int kMaxCandidates = 20;

private:
    void txtY_Change();
    // The value of a cell that holds a number (not "Error", not empty, not missing).
    bool CellNumber(int row, int col, double &value) const;
    // The slope at an x text rounded to the decimals; false when it cannot be had.
    bool SlopeAt(const QString &xText, int decimals, double &slope);
    // Stops the search with the message the user is shown (and later the log).
    void GiveUp(const QString &message, bool showMessage);
    bool KeepGoing(int percent);

    Hooks hooks_;
    std::unique_ptr<Tobrane::Evaluator> Evaluator1;
    QString stopText_; // what the log says when the search was given up
};

} // namespace tables
