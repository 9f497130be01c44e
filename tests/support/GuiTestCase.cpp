#include "support/GuiTestCase.h"

#include "core/TlumaczeniaQt.h"

#include <QDir>
#include <QFile>
#include <QPointer>

GuiTestCase::GuiTestCase()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // Qt's own dialogs and buttons as the program shows them.
    if (QCoreApplication::instance())
        core::TlumaczeniaQt::zainstaluj(*QCoreApplication::instance());
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &GuiTestCase::poll);
    m_timer.start();
}

void GuiTestCase::clearExpectations()
{
    m_actions.clear();
    m_unexpected.clear();
    messages.clear();
}

void GuiTestCase::clearSettings()
{
    QDir(m_config.filePath(QStringLiteral("Welmora"))).removeRecursively();
}

void GuiTestCase::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        m_waiting = nullptr;
        return;
    }
    if (!m_actions.isEmpty() && m_actions.first().matches(modal)) {
        const Action action = m_actions.takeFirst();
        m_waiting = nullptr;
        // Run outside this timer's slot: an action that opens another modal
        // dialog runs a nested event loop in which the timer must go on.
        const QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [action, target] {
            if (target)
                action.run(target);
        });
        return;
    }
    if (modal != m_waiting) {
        m_waiting = modal;
        m_waitedTicks = 0;
        return;
    }
    if (++m_waitedTicks > 300) {
        m_unexpected.append(modal->metaObject()->className() + QStringLiteral(": ") + modal->windowTitle());
        m_waiting = nullptr;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}
