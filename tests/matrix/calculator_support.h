/*
 * Drives a MatrixCalculator the way its window is used. textsOfGrid and fillGrid move cell texts
 * between grids and nested vectors, and sizeText turns a vector's shape into the "RxC" text of the
 * size boxes. prepare chooses the operation, types the sizes, runs the size step and fills the
 * operands, in that order, because the size step sizes the grids.
 */
#pragma once
// A matrix calculator driven as a user drives its window: boxes typed,
// operations chosen, grids filled, commands run.

#include "matrix/MatrixCalculator.h"
#include "matrix_test_support.h"
#include "matrix/MatrixState.h"
#include "support/scripted_responder.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

using GridTexts = std::vector<std::vector<QString>>;

// One vector per grid row, read cell by cell.
inline GridTexts textsOfGrid(const CellGrid &grid)
{
    GridTexts rows(grid.Rows());
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            rows[r].push_back(grid.TextMatrix(r, c));
    return rows;
}

inline void fillGrid(CellGrid &grid, const GridTexts &rows)
{
    // Sets only the cells given; callers size the grid first.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

inline QString sizeText(const GridTexts &rows)
{
    // For example, two rows of three give "2x3" and an empty vector gives "0x0".
    return QString::number(rows.size()) + u'x' + QString::number(rows.empty() ? 0 : rows[0].size());
}

class CalculatorTest : public ::testing::Test {
protected:
    // Every test starts at precision 3, which expected texts such as 3.571 rely on.
    void SetUp() override { modMSGridRoutines::MatPrecision = 3; }

    // Operation, sizes, size step, cells: ready for "Calculate".
    void prepare(int operation, const GridTexts &a, const GridTexts &b = {}, const QString &entry2 = {})
    {
        // Operation n is toolbar button n + 2; the system, operation 7, is button 9.
        calc.Toolbar1_ButtonClick(operation + 2);
        calc.setTxtEntry1(sizeText(a));
        if (!b.empty())
            calc.setTxtEntry2(sizeText(b));
        else if (!entry2.isEmpty())
            calc.setTxtEntry2(entry2);
        calc.cmdGo_Click();
        // An ASSERT in this helper ends only prepare, not the calling test.
        ASSERT_TRUE(calc.TabsEnabled) << Dialogs().lastMessage().toStdString();
        fillGrid(calc.grdGrid1, a);
        if (!b.empty())
            fillGrid(calc.grdGrid2, b);
    }

    MatrixCalculator calc;
};
