#include "longstep.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace vb {

namespace {

std::vector<LongStep *> &running()
{
    static std::vector<LongStep *> steps;
    return steps;
}

} // namespace

LongStep::LongStep(std::function<void()> stop) : stop_(std::move(stop))
{
    running().push_back(this);
    sinceEvents_.start();
}

LongStep::~LongStep()
{
    std::erase(running(), this);
}

void LongStep::LetEventsThrough(int intervalMs)
{
    if (sinceEvents_.elapsed() < intervalMs)
        return;
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}

void StopLongSteps()
{
    // A stop only sets a request, but a copy keeps the walk safe whatever it does.
    const std::vector<LongStep *> steps = running();
    for (LongStep *step : steps)
        if (std::find(running().begin(), running().end(), step) != running().end() && step->stop_)
            step->stop_();
}

int RunningLongSteps()
{
    return static_cast<int>(running().size());
}

} // namespace vb
