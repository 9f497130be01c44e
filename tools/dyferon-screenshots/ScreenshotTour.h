#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace app {
class DyferonProgram;
}
class QWidget;

// Walks through the windows of a started program, fills them as a user would
// and saves a picture of each.
class ScreenshotTour
{
public:
    ScreenshotTour(app::DyferonProgram &program, const QString &outDirectory, const QString &adminPassword);

    // 0 when every picture was saved.
    int run();

private:
    void save(QWidget *window, const QString &name);
    // Runs `open` (which shows a modal dialog); once the dialog is up, saves
    // its picture and closes it.
    // `prepare` sets the dialog up before the picture.
    void captureModal(const QString &name, const std::function<void()> &open,
                      const std::function<void(QWidget *)> &prepare = {});
    // A ZIP archive of the demo company's e-invoices; false when it could not be written.
    static bool efaktury(const QString &zip);

    app::DyferonProgram &m_program;
    QString m_out;
    QString m_password;
    QStringList m_saved;
    QStringList m_failed;
};
