#pragma once

#include "support/RecordingMessages.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

// Base of the GUI tests. Messages go to a recorder; a modal dialog that opens
// is handed to the next action queued for its type with onModal. A dialog
// nobody expected is rejected after a few seconds and reported, so a test
// never hangs on a modal window. User settings go to a temporary
// XDG_CONFIG_HOME of the test's own.
class GuiTestCase : public QObject
{
    Q_OBJECT

public:
    GuiTestCase();

protected:
    template <typename Dialog>
    void onModal(std::function<void(Dialog *)> action)
    {
        m_actions.append({[](QWidget *w) { return qobject_cast<Dialog *>(w) != nullptr; },
                          [action](QWidget *w) { action(qobject_cast<Dialog *>(w)); }});
    }

    // Modal dialogs rejected because no action was queued for them.
    const QStringList &unexpectedDialogs() const { return m_unexpected; }
    bool actionsLeft() const { return !m_actions.isEmpty(); }
    void clearExpectations();
    // Forgets every stored user setting (window geometry, the last company).
    void clearSettings();

    RecordingMessages messages;

private:
    struct Action
    {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> run;
    };

    void poll();

    QTemporaryDir m_config;
    QTimer m_timer;
    QList<Action> m_actions;
    QStringList m_unexpected;
    QWidget *m_waiting = nullptr;
    int m_waitedTicks = 0;
};
