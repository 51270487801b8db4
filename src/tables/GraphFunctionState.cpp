/*
 * Copies a graph window's three combo-box lists, its function kind, its current texts and its last
 * x range into a plain value, which the table windows keep independently of the window.
 */
#include "GraphFunctionState.h"

#include "graph/frmFunc.h"

#include <QComboBox>

namespace tables {

namespace {

QStringList Entries(const QComboBox *box)
{
    QStringList entries;
    // A null box gives an empty list.
    for (int i = 0; box && i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

} // namespace

GraphFunctionState ReadGraphWindow(const frmFunc *window)
{
    GraphFunctionState state;
    if (!window)
        return state;
    state.yList = Entries(window->txtY);
    state.xList = Entries(window->txtX);
    state.r3List = Entries(window->cmbR3);
    state.kind = window->functionKind();
    state.yText = window->txtY->currentText();
    state.xText = window->txtX->currentText();
    // Either end being set counts as a range, and a missing end reads 0. For example, Xpoc = -5
    // with no Xkraj gives hasXRange true, xFirst -5 and xLast 0.
    state.hasXRange = window->Xpoc.has_value() || window->Xkraj.has_value();
    state.xFirst = window->Xpoc.value_or(0);
    state.xLast = window->Xkraj.value_or(0);
    return state;
}

} // namespace tables
