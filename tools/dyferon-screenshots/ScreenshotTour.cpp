#include "ScreenshotTour.h"

#include "app/logic/FirmyLogika.h"
#include "app/logic/Uzytkownicy.h"
#include "app/windows/DyferonProgram.h"
#include "app/windows/TFirmaFrm.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "app/windows/TOperatorzyFrm.h"
#include "core/AppError.h"
#include "core/TGlobal.h"
#include "core/Waluta.h"
#include "db/Tdm.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

using namespace app;
using namespace db;
using namespace core;

namespace {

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
    window->raise();
    window->activateWindow();
    settle(400);
    const QString path = QDir(m_out).filePath(name + QStringLiteral(".png"));
    if (window->grab().save(path))
        m_saved.append(path);
    else
        m_failed.append(path);
}

void ScreenshotTour::captureModal(const QString &name, const std::function<void()> &open)
{
    QTimer::singleShot(300, [this, name] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            m_failed.append(name);
            return;
        }
        save(modal, name);
        modal->close();
    });
    open();
}

void ScreenshotTour::addDemoData()
{
    Tdm &dm = m_program.dm();
    TOkna &okna = m_program.Okna();
    FirmyLogika &firmy = okna.Firmy;
    auto waluty = [](std::initializer_list<TWaluta> list) {
        QList<bool> ticked(LiczbaWalut, false);
        for (TWaluta w : list)
            ticked[w] = true;
        return ticked;
    };
    okna.Kartoteka.Otworz_Firmy();
    if (!firmy.JestFirma(QStringLiteral("Przykładowa Spółka z o.o.")))
        firmy.Zapisz(0, QStringLiteral("Przykładowa Spółka z o.o."), waluty({twEUR, twUSD, twGBP}));
    if (!firmy.JestFirma(QStringLiteral("Żuraw i Wspólnicy s.c.")))
        firmy.Zapisz(0, QStringLiteral("Żuraw i Wspólnicy s.c."), waluty({twEUR, twCHE, twCZK}));
    Uzytkownicy users(dm);
    users.OtworzOperator();
    for (const QString &name : {QStringLiteral("Anna Kowalska"), QStringLiteral("Jan Nowak")})
        if (users.NowyOperatorOK(name))
            users.Zapisz(-1, name, QStringLiteral("haslo-demo"), QStringLiteral("haslo-demo"));
    users.Zamknij();
    if (okna.Kursy.OstatniaPubl().isNull())
        dm.ExecuteSQL(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2026-12-11', 'a240z261211')"));
}

int ScreenshotTour::run()
{
    try {
        addDemoData();
    } catch (const AppError &e) {
        std::fprintf(stderr, "demo data: %s\n", e.what());
        return 1;
    }
    TOkna &okna = m_program.Okna();

    // The login, filled in, then the real check.
    captureModal(QStringLiteral("login"), [&] {
        QTimer::singleShot(100, [&] {
            okna.LoginFrm->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
            okna.LoginFrm->EdHaslo->setText(m_password);
        });
        okna.LoginFrm->Autoryzacja();
    });
    okna.LoginFrm->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
    okna.LoginFrm->EdHaslo->setText(m_password);
    okna.LoginFrm->OkBtnClick();
    if (!okna.LoginFrm->HasloOK()) {
        std::fprintf(stderr, "the administrator's password (DYFERON_ADMIN_PASSWORD) was not accepted\n");
        return 1;
    }
    TMainFrm &main = m_program.MainFrm();
    main.show();
    Dataset &firmy = okna.Kartoteka.Firmy;
    okna.Kartoteka.Otworz_Firmy();
    firmy.locate(QStringLiteral("NAZWA"), QStringLiteral("Przykładowa Spółka z o.o."));
    okna.UstawBiezacaFirme(firmy.field(QStringLiteral("FIRMA_ID")).asInt(), firmy.field(QStringLiteral("NAZWA")).asString());
    main.OpiszFirme();
    main.FormActivate();
    save(&main, QStringLiteral("main"));

    okna.Kartoteka.Reopen_Firmy(Global.aktFirmaId());
    captureModal(QStringLiteral("company"), [&] {
        okna.FirmaFrm->Popraw(firmy.field(QStringLiteral("FIRMA_ID")).asInt(), firmy.field(QStringLiteral("NAZWA")).asString());
    });
    captureModal(QStringLiteral("users"), [&] { okna.OperatorzyFrm->Execute(); });

    for (const QString &p : m_saved)
        std::printf("%s\n", qPrintable(p));
    for (const QString &p : m_failed)
        std::fprintf(stderr, "not saved: %s\n", qPrintable(p));
    return m_failed.isEmpty() ? 0 : 1;
}
