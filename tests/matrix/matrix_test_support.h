#pragma once
// Matrices built from cell texts, as the calculator's grids hand them over.

#include "matrix/ComplexMatrix.h"
#include "matrix/MatrixState.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// A file of the test's data folder, its bytes, and bytes written into one.
inline QString pathOf(const QString &name)
{
    return QDir(vb::DataFolder()).filePath(name);
}

inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Failure messages show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using CellTexts = std::vector<std::vector<const char *>>;

inline ComplexMatrix matrixOf(const QString &name, const CellTexts &rows)
{
    ComplexMatrix m;
    m.setName(name);
    m.setRows(static_cast<std::int16_t>(rows.size()));
    m.setCols(static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size()));
    m.InitMatrix();
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) {
            ComplexNumber value;
            value.setExpression(QString::fromUtf8(rows[i][j]));
            m.setCellVal(static_cast<int>(i), static_cast<int>(j), value);
        }
    return m;
}

// An initialised matrix of empty cells.
inline ComplexMatrix emptyMatrix(int rows, int cols, const QString &name = {})
{
    return ComplexMatrix::Empty(name, rows, cols);
}

// The texts the grids would show (each cell's blank-free text).
inline std::vector<std::vector<QString>> shownTexts(const ComplexMatrix &m)
{
    std::vector<std::vector<QString>> texts(m.Rows());
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j)
            texts[i].push_back(m.CellVal(i, j).Expression());
    return texts;
}

inline std::vector<std::vector<QString>> textsOf(const CellTexts &rows)
{
    std::vector<std::vector<QString>> texts;
    for (const auto &row : rows) {
        texts.emplace_back();
        for (const char *cell : row)
            texts.back().push_back(QString::fromUtf8(cell));
    }
    return texts;
}

// Every test starts from the calculator's initial state.
class MatrixCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modMSGridRoutines::MatPrecision = 3;
        modMSGridRoutines::MatrixSingular = false;
    }
};
