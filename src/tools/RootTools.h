#pragma once
// The Calculate command of the zero, intersection and point-evaluation
// windows, without widgets: from the boxes' texts to the message to show
// and the result lines to append.

#include "tools/NewtonMachinery.h"

#include <QString>
#include <optional>

namespace tools {

// A modal message box: its prompt, buttons and icon (vb::MsgBoxStyle), title
// ("" for the application's title).
struct ToolMessage {
    QString prompt;
    int buttons = 0;
    QString title;
};

struct ToolOutcome {
    // Shown first; with no lines it is a refusal and nothing else happens.
    std::optional<ToolMessage> message;
    // Appended to the results box; every line ends with CR LF.
    QString lines;
    // The results box shows its end afterwards.
    bool scrollToEnd = true;
    // The search was stopped (the window closed): nothing to show.
    bool stopped = false;
};

enum class RootTool { Zeros, Intersection, PointEvaluate };

// The boxes of a root-finding window as they read when Calculate runs.
struct RootInput {
    RootTool tool = RootTool::Zeros;
    QString function;          // Text1
    QString function2;         // Text7 (intersection)
    bool guessMode = true;     // Option1(0): a guess (zeros, intersection) or a value of X (point evaluation)
    QString guess;             // Text2
    QString value;             // Text4: c subtracted from the function (zeros, intersection) or Y
    QString xmin, xmax;        // Text5, Text6
    bool increaseAccuracy = true; // Check1: step 0.2 and 10 decimals, else 0.5 and 5
};

// The function text the tool works on, prepared (f1 - (f2) for the intersection).
QString PreparedFunction(const RootInput &input);

ToolOutcome Calculate(ToolRequests &requests, const RootInput &input, const SearchHooks &hooks = {});

// The widest range searched at one step: a wider one is refused.
double WidestRange(double step);

} // namespace tools
