#pragma once
// Scripted answers to the program's message boxes and common dialogs.
//
// A test queues the answers it expects to be asked for, in order, runs the
// command, then reads what was shown. A box for which no answer is queued
// fails the test (and is answered with Cancel, or OK where there is none).

#include "platform/dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

struct ShownBox {
    enum Kind { Message, Input, Open, Save, Color, Font, PrintSetup } kind;
    QString prompt;   // the message or input prompt; the dialog title for file dialogs
    QString title;
    int buttons = 0;  // message boxes: buttons, icon and default button
    QString defaultText;
    vb::FileDialogRequest fileRequest;
    QPointer<QWidget> owner; // the window that asked (the box's parent)
};

class ScriptedResponder final : public vb::DialogResponder {
public:
    // Queue answers, in the order the boxes will appear.
    ScriptedResponder &answerMsg(int result);
    ScriptedResponder &answerInput(const QString &text);
    ScriptedResponder &cancelInput();
    ScriptedResponder &answerOpen(const QString &path);
    ScriptedResponder &answerSave(const QString &path);
    ScriptedResponder &cancelFile();
    ScriptedResponder &answerColor(std::uint32_t color);
    ScriptedResponder &cancelColor();
    ScriptedResponder &answerFont(const vb::FontChoice &font);
    ScriptedResponder &cancelFont();
    ScriptedResponder &answerPrintSetup(bool ok);

    // Everything shown so far, oldest first.
    const std::vector<ShownBox> &shown() const { return shown_; }
    // The last message box's prompt ("" when none).
    QString lastMessage() const;
    int messageCount() const;
    void clearShown() { shown_.clear(); }
    // Answers queued but never asked for.
    size_t pending() const { return answers_.size(); }

    int msgBox(const QString &prompt, int buttons, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    std::optional<QString> openFile(const vb::FileDialogRequest &request) override;
    std::optional<QString> saveFile(const vb::FileDialogRequest &request) override;
    std::optional<std::uint32_t> color(std::uint32_t initial, const QString &title) override;
    std::optional<vb::FontChoice> font(const vb::FontChoice &initial) override;
    bool printSetup() override;

private:
    struct Answer {
        ShownBox::Kind kind = ShownBox::Message;
        bool given = false;     // false: the user cancels
        bool anyFile = false;   // a cancel that fits either file dialog
        int msg = 0;
        QString text;
        std::uint32_t color = 0;
        vb::FontChoice font;
    };
    // The queued answer for this box; nothing (and a test failure) when the
    // next queued answer is for another kind of box.
    bool take(ShownBox::Kind kind, const ShownBox &box, Answer &answer);

    std::deque<Answer> answers_;
    std::vector<ShownBox> shown_;
};

// The responder of the running test (fresh for every test).
ScriptedResponder &Dialogs();
