#pragma once
// State of the matrix calculator shared by its window, its dialogs and the
// matrix classes (one instance for the program).

namespace modMSGridRoutines {

// Decimals of every result text (1 to 15; larger values act as 15).
inline int MatPrecision = 3;
// Set by ComplexMatrix::MatrixSolution when the coefficient matrix is
// singular; the callers clear it before a computation and read it after.
inline bool MatrixSingular = false;

} // namespace modMSGridRoutines
