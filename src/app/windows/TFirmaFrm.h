/*
 * Declares the company dialog. It holds a reference to FirmyLogika, which must outlive it, and
 * keeps the state between a Dopisz or Popraw call and the caller reading Zmodyfikowano and
 * NewFirmaId.
 */
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace app {

class FirmyLogika;

// A company's name and the currencies it trades in.
class TFirmaFrm : public QDialog
{
    Q_OBJECT

public:
    TFirmaFrm(FirmyLogika &firmy, QWidget *parent = nullptr);

    void Dopisz();
    void Popraw(int firmaId, const QString &nazwa);

    bool Zmodyfikowano() const { return FZmodyf; }
    int NewFirmaId() const { return FNewFirma_Id; }

    QLineEdit *EdNazwa;
    QLineEdit *EdNip;
    QListWidget *ListaWAL;
    QPushButton *ZapiszBtn;
    QPushButton *AnulujBtn;

public slots:
    void PostBtnClick();

private:
    void wypelnijListe(const QList<bool> &zaznaczone);

    FirmyLogika &m_firmy;
    bool Edycja = false;
    int Firma_Id = 0;
    // Set only by a save that changed something; otherwise it keeps the id from an earlier save.
    int FNewFirma_Id = 0;
    bool FZmodyf = false;
};

} // namespace app
