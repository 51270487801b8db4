#pragma once
// The zero finder: zeros of a function of x by Newton's method, near one guess or across a range.
// Everything but its captions is RootToolWindow's.

#include "tools/RootToolWindow.h"

#include <QPointer>

class frmNjutn : public RootToolWindow {
    Q_OBJECT

public:
    explicit frmNjutn(QWidget *parent = nullptr);

    // The single window, created on first use (owned by the frame) and loaded.
    static frmNjutn &Loaded();
    // The window when it has been created, else null.
    static frmNjutn *Existing() { return instance_; }

private:
    static inline QPointer<frmNjutn> instance_;
};
