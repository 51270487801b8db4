/*
 * Gives the zero finder its tool kind, title and captions through RootToolWindow, and hands out
 * its single loaded instance.
 */
#include "tools/frmNjutn.h"

#include "tools/ToolWindowSupport.h"

frmNjutn::frmNjutn(QWidget *parent)
    : RootToolWindow({tools::RootTool::Zeros, "frmNjutn", "Zeros", "Define range for X:", "Y(X) =", "Function:", "Enter &Guess for zero: ", "&Find zeros in range:", false, true},
                     parent)
{
}

// Creates the window on first use and loads it before returning it.
frmNjutn &frmNjutn::Loaded()
{
    frmNjutn &window = toolsupport::SingleInstance(instance_);
    window.EnsureLoaded();
    return window;
}
