#pragma once
// The matrix calculator's pictures: its toolbar buttons and its tabs, drawn
// rather than shipped, so they are sharp at any size.
//
// Keys: "New", "Add", "Subtract", "Multiply", "ScalarProduct",
// "ScalarQuotient", "Inverse", "Solution", "Calculate", "Transpose",
// "Adjoint", "Identity", "SwapRows", "SwapColumns", "SwapMatrixes",
// "MultiplyLine", "SubmitLine", "Copy", "Paste", and for the tabs "TabA",
// "TabB", "TabS" (the inverse tab shows "Inverse", the tools' tab the
// picture of the tool that filled it).

#include <QIcon>
#include <QString>

// The picture with this key (an empty icon for an unknown key).
QIcon MatrixIcon(const QString &key);
