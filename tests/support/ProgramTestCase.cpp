/*
 * Drives the whole program in GUI tests. startProgram resets the program's globals, starts it on
 * the fixture's configuration and answers the login dialog as the administrator. stopProgram tears
 * the program down before its database. otworzDokumenty queues handlers for modal windows, clicks
 * the documents button and then checks that every queued handler was used and no other dialog
 * appeared.
 */
#include "support/ProgramTestCase.h"

#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "core/Operacja.h"
#include "core/TGlobal.h"
#include "documents/windows/TDokumTbl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void ProgramTestCase::startProgram(int firmaId, const QString &firma)
{
    // Expectations and settings left by an earlier test would otherwise answer or shape this
    // start.
    clearExpectations();
    clearSettings();
    // The current operation and company are process-wide, so they are reset here and a previous
    // test's state does not carry over.
    core::AktOperacja = core::toSprzedaz;
    core::Global.ZerujFirma();
    core::Global.UstawAktRokMies();
    m_program = std::make_unique<app::DyferonProgram>();
    // m_fixture must already hold a fixture; it is dereferenced for its configuration directory.
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    // The handler is queued before Zaloguj, which opens the login dialog that the handler fills in
    // and confirms.
    onModal<app::TLoginFrm>([](app::TLoginFrm *login) {
        login->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
        login->EdHaslo->setText(ProgramFixture::AdminPassword);
        login->OkBtn->click();
    });
    QVERIFY(m_program->Zaloguj());
    m_program->Okna().UstawBiezacaFirme(firmaId, firma);
}

void ProgramTestCase::stopProgram()
{
    // The program goes first, so it is gone before the fixture's TempDatabase drops the database
    // it works in.
    m_program.reset();
    m_fixture.reset();
}

void ProgramTestCase::otworzDokumenty(const std::function<void(documents::TDokumTbl *)> &akcja,
                                      const std::function<void()> &dalej)
{
    // The workspace handler is queued before the click that opens it. It runs the action and then
    // closes the window, so the click can return.
    onModal<documents::TDokumTbl>([akcja](documents::TDokumTbl *w) {
        akcja(w);
        w->CloseBtn->click();
    });
    if (dalej)
        dalej();
    m_program->MainFrm().DokumBtn->click();
    // Both checks come after the click: no dialog appeared without a handler, and every handler
    // queued by `akcja` or `dalej` was used.
    QVERIFY(unexpectedDialogs().isEmpty());
    QVERIFY(!actionsLeft());
}
