#pragma once
// Helpers of the plotting tests: drawing a function as the user does, the
// pixel of a world point, and the history log's text.

#include "graph_fixture.h"

#include "graph/HistoryLog.h"
#include "support/scripted_responder.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <functional>

// The graph colour of a window with nothing stored.
constexpr std::uint32_t kGraphColour = 0xC08000;

class PlotTest : public GraphTest {
protected:
    void TearDown() override
    {
        frmFunc::YieldIntervalMs = 5;
        GraphTest::TearDown();
    }

    // Types the texts, chooses the kind and draws (Enter in the function box).
    static void Draw(frmFunc &w, int kind, const QString &y, const QString &x = QStringLiteral("K"))
    {
        w.optFunk(kind);
        w.txtY->setEditText(y);
        w.txtX->setEditText(x);
        if (kind == frmFunc::Polar)
            w.CrtajPolar();
        else
            w.CrtajFJU();
    }

    // The program with a Cartesian function drawn in its first window.
    frmFunc &Drawn(const QString &y)
    {
        frmFunc &w = Window();
        Draw(w, frmFunc::Cartesian, y);
        return w;
    }

    // The pixel of the world point (u, v) at the window's scale and origin.
    static QPoint PixelOf(const frmFunc &w, double u, double v)
    {
        const frmFunc::ViewState view = w.View();
        return {static_cast<int>(std::floor(view.OriginX + u * view.GridStep + 0.5)),
                static_cast<int>(std::floor(view.OriginY - v * view.GridStep + 0.5))};
    }

    // Pixels of the colour within `reach` pixels of the world point.
    static int ColourNear(const frmFunc &w, double u, double v, std::uint32_t colour = kGraphColour, int reach = 1)
    {
        const QPoint p = PixelOf(w, u, v);
        return CountIn(w, QRect(p - QPoint(reach, reach), p + QPoint(reach, reach)), colour);
    }

    static bool CurveAt(const frmFunc &w, double u, double v, std::uint32_t colour = kGraphColour)
    {
        return ColourNear(w, u, v, colour) > 0;
    }

    // Pixels of the graph colour on the whole drawing area.
    static int GraphPixels(const frmFunc &w, std::uint32_t colour = kGraphColour)
    {
        return CountIn(w, QRect(0, 0, static_cast<int>(w.pDraw->ScaleWidth()), static_cast<int>(w.pDraw->ScaleHeight())),
                       colour);
    }

    static QByteArray LogBytes()
    {
        QFile file(HistoryLog::FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Entries in the log (one underline each).
    static int LogEntries() { return static_cast<int>(LogBytes().count(" ____________________________________\r\n")); }

    static QStringList ListOf(const QComboBox *box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // Runs action once the plot started next lets window events through.
    static void DuringThePlot(std::function<void()> action)
    {
        frmFunc::YieldIntervalMs = 0;
        QTimer::singleShot(0, std::move(action));
    }

    static QStringList TableRow(const frmFunc &w, int row)
    {
        QStringList cells;
        for (int col = 0; col < w.MS1->Cols(); ++col)
            cells << w.MS1->TextMatrix(row, col);
        return cells;
    }

    // The table row whose first cell reads `first` (empty when none does).
    static QStringList TableRowOf(const frmFunc &w, const QString &first)
    {
        for (int row = 1; row < w.MS1->Rows(); ++row)
            if (w.MS1->TextMatrix(row, 0) == first)
                return TableRow(w, row);
        return {};
    }
};
