#pragma once
// The point evaluation window: y = f(x) at a typed x, or the x in a range where f(x) = Y.
// Everything but its captions is RootToolWindow's.

#include "tools/RootToolWindow.h"

#include <QPointer>

class frmEvalPoint : public RootToolWindow {
    Q_OBJECT

public:
    explicit frmEvalPoint(QWidget *parent = nullptr);

    // The single window, created on first use (owned by the frame) and loaded.
    static frmEvalPoint &Loaded();
    // The window when it has been created, else null.
    static frmEvalPoint *Existing() { return instance_; }

private:
    static inline QPointer<frmEvalPoint> instance_;
};
