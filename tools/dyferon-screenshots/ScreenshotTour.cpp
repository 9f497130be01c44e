/*
 * Drives the running program through a scripted tour and saves each window, dialog and report page
 * as a PNG in the output directory. run first adds the demo data, then logs in as the
 * administrator, chooses the demo company and steps through the main window, the dialogs, the
 * documents workspace, settlements, summaries, printouts, an e-invoice review and a posting run
 * with its reversal. Modal dialogs are captured by captureModal: a timer set before the dialog
 * opens fires inside its event loop, then prepares, grabs and closes it. Every saved path goes to
 * m_saved and every failure to m_failed. The exit code is 1 when anything failed.
 */
#include "ScreenshotTour.h"

#include "DemoData.h"
#include "ZgodaNaWszystko.h"
#include "db/gui/DatasetGrid.h"
#include "documents/ObszarRoboczy.h"
#include "documents/windows/TDokumFrm.h"
#include "documents/windows/TDokumTbl.h"
#include "documents/windows/TKredytFrm.h"
#include "documents/windows/TTransBankFrm.h"
#include "documents/windows/TWyborWalutyFrm.h"
#include "einvoices/windows/TImportEFakturFrm.h"
#include "posting/Ksiegowanie.h"
#include "posting/windows/TPrzebiegFrm.h"
#include "reports/windows/TKontrolaKursowFrm.h"
#include "reports/windows/TPodsumowanieKontaFrm.h"
#include "reports/windows/TPodsumowanieMiesFrm.h"
#include "reports/windows/PodgladRaportu.h"
#include "reports/windows/TWartPLNDrukFrm.h"
#include "reports/KontrolaKursow.h"
#include "reports/RaportKonta.h"
#include "reports/RaportKontroliKursow.h"
#include "reports/RaportPrzeliczenia.h"
#include "reports/RaportyRoznic.h"
#include "reports/ListaDoDruku.h"
#include "reports/RysowanieRaportu.h"
#include "settlements/windows/TRozlKredytFrm.h"
#include "settlements/windows/TRozliczFrm.h"
#include "settlements/windows/TRozliczTbl.h"

#include "app/logic/FirmyLogika.h"
#include "app/logic/Uzytkownicy.h"
#include "app/windows/DyferonProgram.h"
#include "app/windows/KopiaZPostepem.h"
#include "app/windows/TAboutFrm.h"
#include "app/windows/TFirmaFrm.h"
#include "app/windows/TKopiaZapasowaFrm.h"
#include "app/windows/TUaktualnienieFrm.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TNowaBazaFrm.h"
#include "app/windows/TOkna.h"
#include "app/windows/TOperatorzyFrm.h"
#include "app/windows/TZmianaHaslaFrm.h"
#include "core/AppError.h"
#include "core/gui/QtMessageBoxes.h"
#include "core/TGlobal.h"
#include "core/Waluta.h"
#include "db/BazaUzytkownika.h"
#include "db/Tdm.h"
#include "support/EFakturyTestowe.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QTabWidget>
#include <QTableWidget>
#include <QRadioButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace app;
using namespace db;
using namespace core;

namespace {

// Runs a nested event loop for ms milliseconds so that pending paints, layouts and timers are
// handled before a grab.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

ScreenshotTour::ScreenshotTour(DyferonProgram &program, const QString &outDirectory, const QString &adminPassword)
    : m_program(program), m_out(outDirectory), m_password(adminPassword)
{
}

void ScreenshotTour::save(QWidget *window, const QString &name)
{
    // Raised and activated first, then given 400 ms to repaint, so the grab shows the window
    // focused and fully drawn.
    window->raise();
    window->activateWindow();
    settle(400);
    const QString path = QDir(m_out).filePath(name + QStringLiteral(".png"));
    // Both lists hold the full file path, which run prints at the end.
    if (window->grab().save(path))
        m_saved.append(path);
    else
        m_failed.append(path);
}

void ScreenshotTour::captureModal(const QString &name, const std::function<void()> &open,
                                  const std::function<void(QWidget *)> &prepare)
{
    // Set before open() is called, because open() runs a modal dialog and does not return until it
    // closes. The timer fires inside that dialog's event loop after 300 ms.
    QTimer::singleShot(300, [this, name, prepare] {
        QWidget *modal = QApplication::activeModalWidget();
        // With no modal dialog on screen, only the name is recorded as failed, not a path.
        if (!modal) {
            m_failed.append(name);
            return;
        }
        if (prepare)
            prepare(modal);
        save(modal, name);
        // Closing the dialog ends its event loop, so open() returns and the tour goes on.
        modal->close();
    });
    open();
}

bool ScreenshotTour::efaktury(const QString &zip)
{
    // The demo company's own invoices of the last days, as the national
    // system gives them: sales and a purchase in foreign currencies, one at
    // the invoice's own rate, a correction, one in PLN, an advance invoice
    // and a file cut short.
    const QDate dzis = QDate::currentDate();
    // Dates are given as days before today in ISO form, so dzien(6) is six days ago.
    auto dzien = [&](int przed) { return dzis.addDays(-przed).toString(Qt::ISODate); };
    const QString nip = QStringLiteral("5261040828");
    QList<QPair<QString, QByteArray>> czlonki;
    auto dodaj = [&](const QString &nazwa, EFakturyTestowe::Faktura f) {
        czlonki.append({QStringLiteral("KSeF/") + nazwa, EFakturyTestowe::Xml(f)});
    };
    // One invoice value is reused for every member: each call to dodaj stores the fields as they
    // stand, so fields not changed carry over. For example FK 4/2026 keeps the buyer set for FV
    // 131/2026.
    EFakturyTestowe::Faktura f;
    f.nipSprzedawcy = nip;
    f.nazwaSprzedawcy = QStringLiteral("Przykładowa Spółka z o.o.");
    f.nazwaNabywcy = QStringLiteral("Hansa Logistik GmbH");
    f.numer = QStringLiteral("FV 130/2026");
    f.p1 = dzien(6);
    f.kwoty = {{QStringLiteral("P_13_6_2"), QStringLiteral("8400.00")}};
    dodaj(QStringLiteral("FV_130_2026.xml"), f);
    f.numer = QStringLiteral("FV 131/2026");
    f.nipNabywcy = QStringLiteral("6761012126");
    f.nazwaNabywcy = QStringLiteral("Nowak Transport Sp.j.");
    f.p1 = dzien(5);
    f.kwoty = {{QStringLiteral("P_13_1"), QStringLiteral("2150.00")}, {QStringLiteral("P_14_1"), QStringLiteral("494.50")}};
    f.kursWalutyZ = QStringLiteral("4.3100");
    dodaj(QStringLiteral("FV_131_2026.xml"), f);
    // Cleared so that only FV 131/2026 carries its own rate.
    f.kursWalutyZ.clear();
    f.numer = QStringLiteral("FK 4/2026");
    f.rodzaj = QStringLiteral("KOR");
    f.p1 = dzien(3);
    f.kwoty = {{QStringLiteral("P_13_1"), QStringLiteral("-150.00")}, {QStringLiteral("P_14_1"), QStringLiteral("-34.50")}};
    dodaj(QStringLiteral("FK_4_2026.xml"), f);
    f.rodzaj = QStringLiteral("ZAL");
    f.numer = QStringLiteral("FZAL 7/2026");
    f.kwoty = {{QStringLiteral("P_13_1"), QStringLiteral("1000.00")}, {QStringLiteral("P_14_1"), QStringLiteral("230.00")}};
    dodaj(QStringLiteral("FZAL_7_2026.xml"), f);
    f.rodzaj = QStringLiteral("VAT");
    f.fa2 = true;
    // From here the demo company is the buyer, so the last two members are purchases.
    f.nipSprzedawcy = QStringLiteral("7770001111");
    f.nazwaSprzedawcy = QStringLiteral("Amber Trade Sp. z o.o.");
    f.nipNabywcy = nip;
    f.nazwaNabywcy = QStringLiteral("Przykładowa Spółka z o.o.");
    f.waluta = QStringLiteral("USD");
    f.numer = QStringLiteral("FZ/2026/0512");
    f.p1 = dzien(4);
    f.p6 = dzien(5);
    f.kwoty = {{QStringLiteral("P_13_1"), QStringLiteral("3120.40")}, {QStringLiteral("P_14_1"), QStringLiteral("717.69")}};
    dodaj(QStringLiteral("FZ_2026_0512.xml"), f);
    f.waluta = QStringLiteral("PLN");
    f.numer = QStringLiteral("88/2026");
    f.p6.clear();
    dodaj(QStringLiteral("88_2026.xml"), f);
    // The last member is the XML of 88/2026 cut to its first 600 bytes under another name, giving
    // a file that ends early.
    czlonki.append({QStringLiteral("KSeF/FV_132_2026.xml"), EFakturyTestowe::Xml(f).left(600)});
    return EFakturyTestowe::Zip(zip, czlonki);
}

int ScreenshotTour::run()
{
    try {
        // Demo data errors end the tour before any window opens. A second run adds only what is
        // missing.
        DemoData(m_program).dodaj(QDate::currentDate());
    } catch (const AppError &e) {
        std::fprintf(stderr, "demo data: %s\n", e.what());
        return 1;
    }
    TOkna &okna = m_program.Okna();

    // What a user without any configuration sees first: the new database
    // dialog, filled in and closed (nothing is made).
    {
        // The configuration paths point into a temporary directory, so the dialog sees no existing
        // configuration. The directory is removed when the block ends.
        QTemporaryDir uzytkownik;
        db::MiejscaKonfiguracji miejsca;
        miejsca.obokProgramu = uzytkownik.filePath(QStringLiteral("bin/Dyferon.ini"));
        miejsca.uzytkownika = uzytkownik.filePath(QStringLiteral(".config/Welmora/Dyferon.ini"));
        miejsca.bazaUzytkownika = QStringLiteral("/home/anna/.local/share/Dyferon/dyferon.fdb");
        const db::BazaUzytkownika baza(miejsca);
        TNowaBazaFrm okno(baza);
        // The passwords are typed in the prepare step, after the dialog is shown and before it is
        // grabbed.
        captureModal(QStringLiteral("new-database"), [&] { okno.Execute(); }, [](QWidget *w) {
            auto *dialog = static_cast<TNowaBazaFrm *>(w);
            dialog->EdHaslo->setText(QStringLiteral("tajne12"));
            dialog->EdHaslo2->setText(QStringLiteral("tajne12"));
        });
    }

    // The login, filled in, then the real check.
    captureModal(QStringLiteral("login"), [&] {
        // The fields are filled 100 ms after the login dialog opens, before captureModal's 300 ms
        // grab, so the screenshot shows them filled.
        QTimer::singleShot(100, [&] {
            okna.LoginFrm().EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
            okna.LoginFrm().EdHaslo->setText(m_password);
        });
        okna.LoginFrm().Autoryzacja();
    });
    // The capture closed the dialog, so the same fields are set again and OkBtnClick runs the real
    // password check.
    okna.LoginFrm().EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
    okna.LoginFrm().EdHaslo->setText(m_password);
    okna.LoginFrm().OkBtnClick();
    if (!okna.LoginFrm().HasloOK()) {
        std::fprintf(stderr, "the administrator's password (DYFERON_ADMIN_PASSWORD) was not accepted\n");
        return 1;
    }
    TMainFrm &main = m_program.MainFrm();
    main.show();
    Dataset &firmy = okna.Kartoteka().Firmy;
    okna.Kartoteka().Otworz_Firmy();
    // Locating the company by name moves the dataset's current row, and the id and name for the
    // current company are read from that row.
    firmy.locate(QStringLiteral("NAZWA"), QStringLiteral("Przykładowa Spółka z o.o."));
    okna.UstawBiezacaFirme(firmy.field(QStringLiteral("FIRMA_ID")).asInt(), firmy.field(QStringLiteral("NAZWA")).asString());
    main.OpiszFirme();
    main.FormActivate();
    save(&main, QStringLiteral("main"));

    // Reopened on the current company so that the firmy fields read inside the company capture
    // belong to it.
    okna.Kartoteka().Reopen_Firmy(Global.aktFirmaId());
    captureModal(QStringLiteral("company"), [&] {
        okna.FirmaFrm().Popraw(firmy.field(QStringLiteral("FIRMA_ID")).asInt(), firmy.field(QStringLiteral("NAZWA")).asString());
    });
    captureModal(QStringLiteral("users"), [&] { okna.OperatorzyFrm().Execute(); });
    captureModal(QStringLiteral("about"), [&] { okna.AboutFrm().Execute(); });
    captureModal(QStringLiteral("password-change"), [&] { okna.ZmianaHaslaFrm().Execute(); }, [](QWidget *w) {
        static_cast<TZmianaHaslaFrm *>(w)->EdObecne->setText(QStringLiteral("obecne-haslo"));
    });

    // The administrator's backup, taken into a throwaway directory, with its result.
    {
        QTemporaryDir kopie;
        captureModal(QStringLiteral("backup"), [&] { okna.KopiaZapasowaFrm().Execute(); }, [&](QWidget *w) {
            auto *okno = static_cast<TKopiaZapasowaFrm *>(w);
            ZgodaNaWszystko zgoda;
            // The backup is written into the temporary directory, which is deleted when the block
            // ends.
            okno->Kopia->EdPlik->setText(kopie.filePath(QStringLiteral("dyferon-kopia.fbk")));
            okno->WykonajBtnClick();
            // An empty Wynik() is taken as failure, and the messages collected by zgoda are
            // printed, but the tour goes on.
            if (okno->Wynik().isEmpty())
                std::fprintf(stderr, "the demo backup failed: %s\n", qPrintable(zgoda.komunikaty.join(QLatin1Char('\n'))));
        });
    }
    // The offer a version-1 database brings at start-up, as the administrator sees it.
    okna.UaktualnienieFrm().Przygotuj(1);
    okna.UaktualnienieFrm().show();
    save(&okna.UaktualnienieFrm(), QStringLiteral("upgrade-offer"));
    okna.UaktualnienieFrm().hide();

    // The documents workspace on each of its pages, and its dialogs.
    using documents::TDokumTbl;
    // Returns a prepare step for the documents workspace. It clicks the operation button when
    // operacja is not negative, chooses the page and sub-page, and selects the first row of
    // RRGrid.
    auto strona = [](int zakladka, int podzakladka, int operacja) {
        return [=](QWidget *w) {
            auto *okno = static_cast<TDokumTbl *>(w);
            if (operacja >= 0)
                okno->TransBtn[operacja]->click();
            okno->Zakladki->setCurrentIndex(zakladka);
            okno->ZakladkiDyferon->setCurrentIndex(podzakladka);
            okno->RRGrid->selectRow(0);
        };
    };
    // The same workspace is opened five times, once for each page or operation captured.
    captureModal(QStringLiteral("documents"), [&] { okna.DokumTbl().Execute(); }, strona(0, 0, toSprzedaz));
    captureModal(QStringLiteral("documents-bank"), [&] { okna.DokumTbl().Execute(); }, strona(0, 0, toWyplata));
    captureModal(QStringLiteral("documents-rr"), [&] { okna.DokumTbl().Execute(); }, strona(1, 0, toSprzedaz));
    captureModal(QStringLiteral("documents-sp"), [&] { okna.DokumTbl().Execute(); }, strona(1, 1, -1));
    captureModal(QStringLiteral("documents-account"), [&] { okna.DokumTbl().Execute(); }, strona(2, 0, -1));
    captureModal(QStringLiteral("currency-choice"), [&] { okna.WyborWalutyFrm().Execute(Global.aktFirmaId()); });
    // The query is opened on sales first, because the invoice capture reads its first TRANS_ID
    // inside the open step.
    okna.Dokumenty().Otworz_qTrans(Global.aktFirmaId(), toSprzedaz);
    captureModal(QStringLiteral("invoice"), [&] {
        okna.DokumFrm().Popraw(okna.Dokumenty().qTrans.value(0, QStringLiteral("TRANS_ID")).asInt());
    });
    captureModal(QStringLiteral("invoice-new"), [&] { okna.DokumFrm().Dopisz(Global.aktFirmaId(), toZakupy, QStringLiteral("GBP")); });
    captureModal(QStringLiteral("bank-operation"), [&] { okna.TransBankFrm().Dopisz(Global.aktFirmaId(), toWyplata, QStringLiteral("EUR")); });
    // The entry dialogs share their base: a bank operation corrected, a new loan.
    okna.Dokumenty().Otworz_qTrans(Global.aktFirmaId(), toWplata);
    captureModal(QStringLiteral("bank-operation-correction"), [&] {
        okna.TransBankFrm().Popraw(okna.Dokumenty().qTrans.value(0, QStringLiteral("TRANS_ID")).asInt());
    });
    okna.Dokumenty().Otworz_qTrans(Global.aktFirmaId(), toKredyt);
    // Read once and reused for both the loan and its repayments below.
    const int kredyt = okna.Dokumenty().qTrans.value(0, QStringLiteral("TRANS_ID")).asInt();
    captureModal(QStringLiteral("loan"), [&] { okna.KredytFrm().Popraw(kredyt); });
    captureModal(QStringLiteral("loan-new"), [&] { okna.KredytFrm().Dopisz(Global.aktFirmaId(), toKredyt, QStringLiteral("EUR")); });

    // The settlements of the first sale and the repayments of the loan.
    okna.Dokumenty().Otworz_qTrans(Global.aktFirmaId(), toSprzedaz);
    // The query is reopened on sales, so this is the first row of that list, which is then used
    // for the settlements and the delete question.
    const int sprzedaz = okna.Dokumenty().qTrans.value(0, QStringLiteral("TRANS_ID")).asInt();
    captureModal(QStringLiteral("settlements"), [&] { okna.RozliczTbl().Execute(sprzedaz); });
    captureModal(QStringLiteral("settlement"), [&] { okna.RozliczFrm().Dopisz(sprzedaz); });
    const int rozliczona =
        m_program.dm().readScalar({QStringLiteral("SELECT TRANS_ID FROM TRANS WHERE NR_DOKUM = 'FV 121/2026'")}).asInt();
    captureModal(QStringLiteral("settlements-settled"), [&] { okna.RozliczTbl().Execute(rozliczona); });
    // The question before deleting a sale with its settlements, answered No.
    QTimer::singleShot(300, [this] {
        auto *pytanie = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // When no message box is active, the name is recorded as failed.
        if (!pytanie) {
            m_failed.append(QStringLiteral("documents-delete-question"));
            return;
        }
        save(pytanie, QStringLiteral("documents-delete-question"));
        for (QAbstractButton *b : pytanie->buttons())
            if (pytanie->buttonRole(b) == QMessageBox::NoRole)
                b->click();
    });
    {
        QtMessageBoxes pytania;
        documents::ObszarRoboczy::Usun(m_program.dm(), sprzedaz, pytania);
    }
    captureModal(QStringLiteral("repayments"), [&] { okna.RozlKredytTbl().Execute(kredyt); });
    // The loan's settlement list is opened first because the repayment capture reads its first
    // ROZLICZ_ID.
    okna.Rozliczenia().Otworz_qRozlicz(kredyt);
    captureModal(QStringLiteral("repayment"), [&] {
        okna.RozlKredytFrm().Popraw(okna.Rozliczenia().qRozlicz.value(0, QStringLiteral("ROZLICZ_ID")).asInt());
    });

    // The summaries of the workspace.
    captureModal(QStringLiteral("summary-months"), [&] {
        okna.PodsumowanieMiesFrm().Execute(Global.aktFirmaId(), KodOper[toSprzedaz], OpisOper[toSprzedaz]);
    });
    captureModal(QStringLiteral("summary-accounts"), [&] { okna.PodsumowanieKontaFrm().Execute(Global.aktFirmaId()); });

    // The first page of every printout, and the preview and the choice of
    // the PLN value printout.
    {
        using reports::RaportyRoznic;
        const QString firma = Global.aktFirmaNzw().trimmed();
        const QDate dzis = QDate::currentDate();
        // The datasets the reports read are opened here for the current month, before any report
        // below is built from them.
        okna.Dokumenty().OtworzRR(Global.aktFirmaId(), dzis.year(), dzis.month());
        okna.Dokumenty().OtworzSP(Global.aktFirmaId(), dzis.year(), dzis.month());
        okna.KontoRap().Otworz(Global.aktFirmaId());
        okna.Dokumenty().Otworz_qTrans(Global.aktFirmaId(), toSprzedaz);
        reports::ListaDoDruku lista;
        // The PLN value printout is built from the list's selected rows, read from the sales query
        // opened just above.
        lista.WczytajRR(okna.Dokumenty().qTrans);
        const std::pair<const char *, reports::DokumentRaportu> raporty[] = {
            {"report-rr", RaportyRoznic::RR_GeneralReport(okna.Dokumenty().qRR, firma)},
            {"report-rr-det", RaportyRoznic::RR_Report(okna.Dokumenty().qRR, firma)},
            {"report-sp", RaportyRoznic::SP_GeneralReport(okna.Dokumenty().qSP, firma)},
            {"report-sp-det", RaportyRoznic::SP_Report(okna.Dokumenty().qSP, firma)},
            {"report-account", reports::RaportKonta::KontoRap(okna.KontoRap().qKontoRap, firma)},
            {"report-pln", reports::RaportPrzeliczenia::frxFaktury(lista.zaznaczone())},
            {"report-rate-check",
             reports::RaportKontroliKursow::Raport(
                 reports::KontrolaKursow::Sprawdz(okna.dm(), Global.aktFirmaId(), dzis.year(), dzis.month()), firma)},
        };
        for (const auto &[nazwa, dokument] : raporty) {
            const QString path = QDir(m_out).filePath(QLatin1String(nazwa) + QStringLiteral(".png"));
            // Each report is drawn straight to an image, with no window. The file name is the
            // report's key.
            if (reports::RysowanieRaportu::obraz(dokument, 0, 110).save(path))
                m_saved.append(path);
            else
                m_failed.append(path);
        }
        captureModal(QStringLiteral("report-preview"),
                     [&] { reports::PodgladRaportu::pokaz(RaportyRoznic::RR_GeneralReport(okna.Dokumenty().qRR, firma), &main); });
        // "Zapisz PDF": Qt's own file choice (in Polish) proposing the report's file name.
        captureModal(QStringLiteral("report-save-pdf"), [&] {
            // Fires 100 ms into the preview's own modal loop and triggers ZapiszPdf. The file
            // dialog it opens is then the active modal when the outer 300 ms timer grabs and
            // closes it. After that the preview is closed.
            QTimer::singleShot(100, [] {
                if (auto *p = qobject_cast<reports::PodgladRaportu *>(QApplication::activeModalWidget())) {
                    p->ZapiszPdf->trigger();
                    p->close();
                }
            });
            reports::PodgladRaportu::pokaz(RaportyRoznic::SP_GeneralReport(okna.Dokumenty().qSP, firma), &main);
        });
        captureModal(QStringLiteral("pln-choice"), [&] { okna.WartPLNDrukFrm().Execute(); });
        // The month's rate check, on the demo's slips.
        captureModal(QStringLiteral("rate-check"), [&] {
            okna.KontrolaKursowFrm().Execute(Global.aktFirmaId(), firma, dzis.year(), dzis.month());
        });
    }

    // The review of e-invoices read from a ZIP archive (nothing stored).
    {
        QTemporaryDir katalog;
        const QString zip = katalog.filePath(QStringLiteral("KSeF-faktury.zip"));
        // A ZIP that cannot be written is recorded as failed, but the review is still opened.
        if (!efaktury(zip))
            m_failed.append(zip);
        captureModal(
            QStringLiteral("einvoices-review"),
            [&] { okna.ImportEFakturFrm().Execute(Global.aktFirmaId(), Global.aktFirmaNzw()); },
            [&](QWidget *w) {
                auto *okno = static_cast<einvoices::TImportEFakturFrm *>(w);
                okno->Wczytaj({zip});
                // Each row whose number column reads "FV 131/2026" becomes current, so the
                // screenshot shows that invoice selected.
                for (int i = 0; i < okno->Siatka->rowCount(); ++i)
                    if (okno->Siatka->item(i, einvoices::TImportEFakturFrm::kNumer)->text() == QLatin1String("FV 131/2026"))
                        okno->Siatka->setCurrentCell(i, einvoices::TImportEFakturFrm::kNumer);
            });
    }

    // A posting run of the demo company, then its reversal: the data end as
    // they began.
    captureModal(QStringLiteral("posting"), [&] { okna.KsiegowanieFrm().Execute(); }, [](QWidget *w) {
        ZgodaNaWszystko zgoda;
        // The run is started inside the prepare step, so the grab shows the dialog after it. A
        // missing Zakonczone message is reported on stderr but does not fail the tour.
        static_cast<posting::TPrzebiegFrm *>(w)->UruchomBtnClick();
        if (!zgoda.komunikaty.contains(posting::Ksiegowanie::Zakonczone))
            std::fprintf(stderr, "the demo run stopped: %s\n", qPrintable(zgoda.komunikaty.join(QLatin1Char('\n'))));
    });
    // The reversal runs right after, so the posted data end as they began.
    captureModal(QStringLiteral("unposting"), [&] { okna.OdksiegujFrm().Execute(); }, [](QWidget *w) {
        ZgodaNaWszystko zgoda;
        static_cast<posting::TPrzebiegFrm *>(w)->UruchomBtnClick();
    });

    for (const QString &p : m_saved)
        std::printf("%s\n", qPrintable(p));
    for (const QString &p : m_failed)
        std::fprintf(stderr, "not saved: %s\n", qPrintable(p));
    // Any capture or report that was not saved makes the exit code 1.
    return m_failed.isEmpty() ? 0 : 1;
}
