#pragma once
// What the own Evaluator class reads from the graph window that is the
// frame's active child: the hidden power-input fields, and the two colour
// members that the inverse secant and cosecant call.
//
// The graph window implements this interface and registers itself with
// SetActive(this) each time it is activated; its destructor (this class's)
// unregisters it. With no active source every power fails (as when the
// fields are empty) and so do ARCSEC and ARCCOSEC: run-time failures, which
// the syntax check passes over silently.

#include <QString>

class PowerFieldSource {
public:
    PowerFieldSource() = default;
    PowerFieldSource(const PowerFieldSource &) = delete;
    PowerFieldSource &operator=(const PowerFieldSource &) = delete;
    virtual ~PowerFieldSource();

    // The texts of the window's hidden controls txtImenilac, txtY3 and txtY2,
    // and the caption of lblY3.
    virtual QString txtImenilacText() const = 0;
    virtual QString txtY3Text() const = 0;
    virtual QString txtY2Text() const = 0;
    virtual QString lblY3Caption() const = 0;

    // The window's colour members: Boje2 makes the pen the axes colour,
    // Boje3 gives it back the graph colour.
    virtual void Boje2() = 0;
    virtual void Boje3() = 0;

    // The source of the frame's active graph window (nullptr when none).
    static PowerFieldSource *Active();
    static void SetActive(PowerFieldSource *source);
};
