#pragma once
// A step that runs long and lets window events through meanwhile (a plot, a
// hatching, a search, a table) holds a LongStep for as long as it runs, with
// what stops it. Leaving the program stops every running step through this
// one place, before anything is asked or closed, so no loop keeps the
// program alive once its windows have gone.
//
// The step lets events through between two of its requests, never inside
// one: the evaluator never sees the event loop, and whatever the events do
// (Esc, closing the window, another command) is seen by the step at its next
// check.

#include <QElapsedTimer>
#include <functional>

namespace vb {

class LongStep {
public:
    // stop sets the step's own stop request; the step ends at its next check.
    explicit LongStep(std::function<void()> stop);
    ~LongStep();
    LongStep(const LongStep &) = delete;
    LongStep &operator=(const LongStep &) = delete;

    // Between two requests: lets window events through once intervalMs has
    // passed since the step began or last let them through.
    void LetEventsThrough(int intervalMs);

private:
    friend void StopLongSteps();
    std::function<void()> stop_;
    QElapsedTimer sinceEvents_;
};

// Asks every running step to stop.
void StopLongSteps();
// How many steps run now (a step started inside another one counts too).
int RunningLongSteps();

} // namespace vb
