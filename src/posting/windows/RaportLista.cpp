#include "posting/windows/RaportLista.h"

#include <QCoreApplication>

namespace posting {

namespace {

constexpr qint64 OdstepMs = 50;

} // namespace

RaportLista::RaportLista(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Raport"));
    setUniformItemSizes(true);
}

void RaportLista::dopisz(const QString &linia)
{
    addItem(linia);
    scrollToBottom();
    if (m_odmalowano.isValid() && m_odmalowano.elapsed() < OdstepMs)
        return;
    // The operation runs in this thread: let the list show its lines (and a
    // request to end the program arrive), without taking the user's input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_odmalowano.start();
}

QStringList RaportLista::linie() const
{
    QStringList wynik;
    for (int i = 0; i < count(); ++i)
        wynik.append(item(i)->text());
    return wynik;
}

} // namespace posting
