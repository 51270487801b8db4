/*
 * Gives the intersection finder its tool kind, title and captions through RootToolWindow, and
 * returns its single instance, loaded before use.
 */
#include "tools/frmNjutnDve.h"

#include "tools/ToolWindowSupport.h"

frmNjutnDve::frmNjutnDve(QWidget *parent)
    : RootToolWindow({tools::RootTool::Intersection, "frmNjutnDve", "Intersection", "", "Function 2:", "Function 1:", "Enter &Guess for Intersection:", "&Find in range:", false, false},
                     parent)
{
}

// Creates the window on first use and loads it before returning it.
frmNjutnDve &frmNjutnDve::Loaded()
{
    frmNjutnDve &window = toolsupport::SingleInstance(instance_);
    window.EnsureLoaded();
    return window;
}
