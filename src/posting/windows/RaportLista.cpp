#include "posting/windows/RaportLista.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace posting {

namespace {

constexpr qint64 OdstepMs = 50;

} // namespace

RaportLista::RaportLista(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Raport"));
    setUniformItemSizes(true);
}

RaportLista *RaportLista::naStronie(QTabWidget *strony, const QString &tytul)
{
    auto *strona = new QWidget(strony);
    auto *ramka = new QGroupBox(QStringLiteral("Raport"), strona);
    auto *lista = new RaportLista(ramka);
    // Wide enough for the closing lines of what a run did.
    lista->setMinimumSize(600, 300);
    auto *ramkaLayout = new QVBoxLayout(ramka);
    ramkaLayout->addWidget(lista);
    auto *stronaLayout = new QVBoxLayout(strona);
    stronaLayout->addWidget(ramka);
    strony->addTab(strona, tytul);
    return lista;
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
