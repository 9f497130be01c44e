#pragma once

#include <QElapsedTimer>
#include <QListWidget>

class QTabWidget;

namespace posting {

// The report of a long operation: every line appended at once and shown while
// the operation still works (repainted a few times a second, so that
// thousands of lines do not slow it down).
class RaportLista : public QListWidget
{
    Q_OBJECT

public:
    explicit RaportLista(QWidget *parent = nullptr);

    // A new page of the tabs holding the group "Raport" with a report list.
    static RaportLista *naStronie(QTabWidget *strony, const QString &tytul);

    void dopisz(const QString &linia);
    QStringList linie() const;

private:
    QElapsedTimer m_odmalowano;
};

} // namespace posting
