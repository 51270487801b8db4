#pragma once
// One step of a handler that goes on after a failure: the step is skipped,
// its run-time error is kept in the current-error record, and the caller
// continues with its next step.

#include "platform/vb.h"

#include <exception>

// True when the step completed, false when it raised.
template <class Step>
bool TryStep(Step &&step)
{
    try {
        step();
        return true;
    } catch (const vb::RuntimeError &e) {
        vb::Err().Set(e);
    } catch (const std::exception &) {
        // Not a run-time error of ours (a library's): the step is skipped all the same.
    }
    return false;
}
