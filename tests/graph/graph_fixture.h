#pragma once
// A running program with its first graph window activated (laid out, centred
// and drawn), and helpers to read the drawing area's pixels.

#include "app/frame_fixture.h"
#include "platform/flexgrid.h"
#include "platform/picturebox.h"

#include <QPlainTextEdit>

#include <QRect>
#include <cmath>
#include <cstdint>

// The colours of a window with nothing stored.
constexpr std::uint32_t kBackground = 0xF5F5F5;
constexpr std::uint32_t kGridColour = 0xBFBFBF;
constexpr std::uint32_t kAxesColour = 0x000000;

class GraphTest : public FrameTest {
protected:
    // Starts the program; its first window has been activated.
    frmFunc &Window()
    {
        Start();
        return *frmMain::ActiveForm();
    }

    static void StoreGrid(const char *key, const char *value) { modRegisryAll::SaveSetting("Grid", key, value); }

    // The colour of a pixel of the drawing area.
    static std::uint32_t At(const frmFunc &w, double x, double y)
    {
        return static_cast<std::uint32_t>(w.pDraw->Point(x, y));
    }

    // How many pixels of the rectangle (edges included) have that colour.
    static int CountIn(const frmFunc &w, const QRect &r, std::uint32_t colour)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += At(w, x, y) == colour;
        return n;
    }

    // Pixels of the rectangle that are not the background.
    static int InkIn(const frmFunc &w, const QRect &r)
    {
        return r.width() * r.height() - CountIn(w, r, kBackground);
    }

    // The pixel a centred origin falls on (a coordinate rounds half up).
    static int Middle(const frmFunc &w) { return static_cast<int>(std::floor(w.pDraw->ScaleWidth() / 2 + 0.5)); }
};
