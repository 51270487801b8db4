#pragma once
// The intersection finder: the points where two functions of x meet (the zeros of f1 - (f2)).
// Everything but its captions is RootToolWindow's.

#include "tools/RootToolWindow.h"

#include <QPointer>

class frmNjutnDve : public RootToolWindow {
    Q_OBJECT

public:
    explicit frmNjutnDve(QWidget *parent = nullptr);

    // The single window, created on first use (owned by the frame) and loaded.
    static frmNjutnDve &Loaded();
    // The window when it has been created, else null.
    static frmNjutnDve *Existing() { return instance_; }

private:
    static inline QPointer<frmNjutnDve> instance_;
};
