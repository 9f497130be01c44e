#pragma once

#include "core/MessageSink.h"

#include <QList>
#include <QString>
#include <functional>

// Records every message instead of showing it and answers questions from a
// queue of answers (a question with none queued gets its default answer and
// is marked unexpected). Installs itself while it lives.
class RecordingMessages : public core::MessageSink
{
public:
    struct Message
    {
        core::MessageKind kind;
        QString text;
        bool answer;
    };

    RecordingMessages();
    ~RecordingMessages() override;

    bool show(core::MessageKind kind, const QString &text) override;

    void answerNext(bool yes) { m_answers.append(yes); }
    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    // "Uwaga: text" lines, for readable comparisons.
    QStringList lines() const;
    bool hadUnexpectedQuestion() const { return m_unexpected; }
    // Called with every message as it is shown (while the code that shows it
    // still waits for the answer).
    std::function<void(const QString &text)> naKomunikat;
    void clear();

private:
    QList<Message> m_messages;
    QList<bool> m_answers;
    bool m_unexpected = false;
};
