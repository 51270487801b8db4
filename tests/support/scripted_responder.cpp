/*
 * Implements the test responder that answers the program's dialogs from a queue. A test queues
 * answers with the answer and cancel calls in the order the boxes will appear. Each dialog method
 * builds a ShownBox and hands it to take, which records it in shown_ with the asking window and
 * then uses the front answer if it matches. If nothing matches, take adds a gtest failure and the
 * dialog falls back to a cancel-like result. lastMessage and messageCount read only the record in
 * shown_.
 */
#include "scripted_responder.h"

#include <gtest/gtest.h>

namespace {

// Gives a readable name for the failure text; "dialog" covers any value the switch doesn't list.
const char *kindName(ShownBox::Kind kind)
{
    switch (kind) {
    case ShownBox::Message: return "message box";
    case ShownBox::Input: return "input box";
    case ShownBox::Open: return "open dialog";
    case ShownBox::Save: return "save dialog";
    case ShownBox::Color: return "colour dialog";
    case ShownBox::Font: return "font dialog";
    case ShownBox::PrintSetup: return "print set-up";
    }
    return "dialog";
}

} // namespace

namespace {

// Returns an answer with only kind and given set; given false means the box was cancelled.
template <typename A>
A make(ShownBox::Kind kind, bool given)
{
    A a;
    a.kind = kind;
    a.given = given;
    return a;
}

} // namespace

// Each queuing call returns *this, so a test can chain several answers.
ScriptedResponder &ScriptedResponder::answerMsg(int result)
{
    auto a = make<Answer>(ShownBox::Message, true);
    a.msg = result;
    answers_.push_back(a);
    return *this;
}

ScriptedResponder &ScriptedResponder::answerInput(const QString &text)
{
    auto a = make<Answer>(ShownBox::Input, true);
    a.text = text;
    answers_.push_back(a);
    return *this;
}

ScriptedResponder &ScriptedResponder::cancelInput()
{
    answers_.push_back(make<Answer>(ShownBox::Input, false));
    return *this;
}

ScriptedResponder &ScriptedResponder::answerOpen(const QString &path)
{
    auto a = make<Answer>(ShownBox::Open, true);
    a.text = path;
    answers_.push_back(a);
    return *this;
}

ScriptedResponder &ScriptedResponder::answerSave(const QString &path)
{
    auto a = make<Answer>(ShownBox::Save, true);
    a.text = path;
    answers_.push_back(a);
    return *this;
}

// The kind is Open, but anyFile lets take match it to a save dialog too, so a test can cancel a
// file dialog without knowing which one appears.
ScriptedResponder &ScriptedResponder::cancelFile()
{
    auto a = make<Answer>(ShownBox::Open, false);
    a.anyFile = true;
    answers_.push_back(a);
    return *this;
}

ScriptedResponder &ScriptedResponder::answerColor(std::uint32_t color)
{
    auto a = make<Answer>(ShownBox::Color, true);
    a.color = color;
    answers_.push_back(a);
    return *this;
}

ScriptedResponder &ScriptedResponder::cancelColor()
{
    answers_.push_back(make<Answer>(ShownBox::Color, false));
    return *this;
}

ScriptedResponder &ScriptedResponder::answerFont(const vb::FontChoice &font)
{
    auto a = make<Answer>(ShownBox::Font, true);
    a.font = font;
    answers_.push_back(a);
    return *this;
}

ScriptedResponder &ScriptedResponder::cancelFont()
{
    answers_.push_back(make<Answer>(ShownBox::Font, false));
    return *this;
}

// ok becomes given, which is what printSetup returns.
ScriptedResponder &ScriptedResponder::answerPrintSetup(bool ok)
{
    answers_.push_back(make<Answer>(ShownBox::PrintSetup, ok));
    return *this;
}

// Searches from the newest box back and returns an empty string if no message box was shown.
QString ScriptedResponder::lastMessage() const
{
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (it->kind == ShownBox::Message)
            return it->prompt;
    return {};
}

int ScriptedResponder::messageCount() const
{
    int n = 0;
    for (const auto &box : shown_)
        n += box.kind == ShownBox::Message;
    return n;
}

bool ScriptedResponder::take(ShownBox::Kind kind, const ShownBox &box, Answer &answer)
{
    // The box is recorded before matching, so an unexpected box also shows up in shown_ and in
    // messageCount.
    shown_.push_back(box);
    shown_.back().owner = vb::AskingWindow();
    const bool fileKind = kind == ShownBox::Open || kind == ShownBox::Save;
    if (!answers_.empty()) {
        const Answer &next = answers_.front();
        // Only the front answer is tried; on a mismatch it stays queued for a later box rather
        // than being skipped.
        if (next.kind == kind || (fileKind && next.anyFile)) {
            answer = next;
            answers_.pop_front();
            return true;
        }
    }
    // ADD_FAILURE doesn't stop the test, so the caller goes on with its fallback result.
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << box.prompt.toStdString() << "\" (title \""
                  << box.title.toStdString() << "\")";
    return false;
}

int ScriptedResponder::msgBox(const QString &prompt, int buttons, const QString &title)
{
    Answer a;
    if (take(ShownBox::Message, ShownBox{ShownBox::Message, prompt, title, buttons, {}, {}, {}}, a))
        return a.msg;
    // Unexpected: Cancel where the box has one, else its first button.
    switch (buttons & 7) {
    case vb::vbOKCancel:
    case vb::vbYesNoCancel:
    case vb::vbRetryCancel: return vb::vbCancel;
    case vb::vbYesNo: return vb::vbNo;
    case vb::vbAbortRetryIgnore: return vb::vbAbort;
    default: return vb::vbOK;
    }
}

std::optional<QString> ScriptedResponder::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    Answer a;
    // A matched cancel (given false) returns nullopt, the same as an unexpected box.
    if (take(ShownBox::Input, ShownBox{ShownBox::Input, prompt, title, 0, defaultText, {}, {}}, a) && a.given)
        return a.text;
    return std::nullopt;
}

std::optional<QString> ScriptedResponder::openFile(const vb::FileDialogRequest &request)
{
    Answer a;
    // The request title is used as the prompt too, so a failure message names the dialog.
    if (take(ShownBox::Open, ShownBox{ShownBox::Open, request.title, request.title, 0, {}, request, {}}, a) && a.given)
        return a.text;
    return std::nullopt;
}

std::optional<QString> ScriptedResponder::saveFile(const vb::FileDialogRequest &request)
{
    Answer a;
    if (take(ShownBox::Save, ShownBox{ShownBox::Save, request.title, request.title, 0, {}, request, {}}, a) && a.given)
        return a.text;
    return std::nullopt;
}

// The starting colour is ignored; only the queued colour is returned.
std::optional<std::uint32_t> ScriptedResponder::color(std::uint32_t, const QString &title)
{
    Answer a;
    if (take(ShownBox::Color, ShownBox{ShownBox::Color, {}, title, 0, {}, {}, {}}, a) && a.given)
        return a.color;
    return std::nullopt;
}

std::optional<vb::FontChoice> ScriptedResponder::font(const vb::FontChoice &)
{
    Answer a;
    if (take(ShownBox::Font, ShownBox{ShownBox::Font, {}, {}, 0, {}, {}, {}}, a) && a.given)
        return a.font;
    return std::nullopt;
}

bool ScriptedResponder::printSetup()
{
    Answer a;
    return take(ShownBox::PrintSetup, ShownBox{ShownBox::PrintSetup, {}, {}, 0, {}, {}, {}}, a) && a.given;
}
