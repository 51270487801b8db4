/*
 * Gives the point evaluation window its tool kind, object name, title and captions through
 * RootToolWindow, and hands out its single loaded instance.
 */
#include "tools/frmEvalPoint.h"

#include "tools/ToolWindowSupport.h"

frmEvalPoint::frmEvalPoint(QWidget *parent)
    : RootToolWindow({tools::RootTool::PointEvaluate, "frmEvalPoint", "Point Evaluate", "Define range for X:", "Y(X) =", "Function:", "Solve for Y (enter value for X):", "Solve for X (enter value for Y):", true, false},
                     parent)
{
}

// Creates the window on first use and loads it before returning it.
frmEvalPoint &frmEvalPoint::Loaded()
{
    frmEvalPoint &window = toolsupport::SingleInstance(instance_);
    window.EnsureLoaded();
    return window;
}
