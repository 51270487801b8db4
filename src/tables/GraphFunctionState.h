#pragma once
// What the table windows copy from a graph window when they load: its
// function lists, its kind and its texts.

#include <QString>
#include <QStringList>

class frmFunc;

namespace tables {

struct GraphFunctionState {
    QStringList yList;  // txtY's list
    QStringList xList;  // txtX's list
    QStringList r3List; // cmbR3's list (y texts of the parametric functions)
    int kind = 0;       // the selected optFunkcije item, 0 when none
    QString yText;
    QString xText;
    bool hasXRange = false; // the x range of the last Cartesian plot, when there is one
    double xFirst = 0;
    double xLast = 0;
};

// The state of the graph window, or of nothing (all empty) when it is null.
GraphFunctionState ReadGraphWindow(const frmFunc *window);

} // namespace tables
