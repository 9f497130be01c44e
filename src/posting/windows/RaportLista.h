#pragma once

#include <QElapsedTimer>
#include <QListWidget>

namespace posting {

// The report of a long operation: every line appended at once and shown while
// the operation still works (repainted a few times a second, so that
// thousands of lines do not slow it down).
class RaportLista : public QListWidget
{
    Q_OBJECT

public:
    explicit RaportLista(QWidget *parent = nullptr);

    void dopisz(const QString &linia);
    QStringList linie() const;

private:
    QElapsedTimer m_odmalowano;
};

} // namespace posting
