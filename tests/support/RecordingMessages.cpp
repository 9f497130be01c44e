/*
 * Stands in for the program's message boxes while a test runs. The constructor installs the object
 * as the MessageSink and the destructor removes it. show records each message, takes answers to
 * yes/no questions in queue order, and then calls naKomunikat.
 */
#include "support/RecordingMessages.h"

using namespace core;

RecordingMessages::RecordingMessages()
{
    MessageSink::install(this);
}

RecordingMessages::~RecordingMessages()
{
    MessageSink::install(nullptr);
}

bool RecordingMessages::show(MessageKind kind, const QString &text)
{
    const MessageStyle style = MessageStyle::of(kind);
    bool answer = true;
    // Only yes/no kinds use the queue; every other message returns true and takes no answer.
    if (style.yesNo) {
        if (m_answers.isEmpty()) {
            m_unexpected = true;
            // An empty queue gives the style's default answer and sets the flag that
            // hadUnexpectedQuestion reports.
            answer = style.defaultYes;
        } else {
            answer = m_answers.takeFirst();
        }
    }
    // The message is recorded before naKomunikat runs, so the callback can already see it in
    // messages().
    m_messages.append({kind, text, answer});
    if (naKomunikat)
        naKomunikat(text);
    return answer;
}

QStringList RecordingMessages::texts() const
{
    QStringList out;
    for (const Message &m : m_messages)
        out.append(m.text);
    return out;
}

QStringList RecordingMessages::lines() const
{
    QStringList out;
    for (const Message &m : m_messages)
        out.append(MessageStyle::of(m.kind).caption + QStringLiteral(": ") + m.text);
    return out;
}

void RecordingMessages::clear()
{
    m_messages.clear();
    // Queued answers and the unexpected flag are dropped too, so the next step starts from
    // nothing.
    m_answers.clear();
    m_unexpected = false;
}
