/*
 * Asks for a user name and a password and checks them against the database session through
 * Logowanie::Sprawdz. Autoryzacja clears the fields and the result flag, runs the dialog modally
 * and returns whether OK led to admission; cancelling leaves the flag false. On success the
 * trimmed user name is stored in App_Operator.
 */
#include "app/windows/TLoginFrm.h"

#include "app/logic/Logowanie.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "core/Komunikaty.h"
#include "core/TGlobal.h"
#include "db/DbSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;
using namespace db;

namespace app {

TLoginFrm::TLoginFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("LoginFrm"));
    setWindowTitle(QStringLiteral("Autoryzacja"));
    EdOperator = new QLineEdit(this);
    EdOperator->setObjectName(QStringLiteral("EdOperator"));
    EdOperator->setMinimumWidth(240);
    EdHaslo = new QLineEdit(this);
    EdHaslo->setObjectName(QStringLiteral("EdHaslo"));
    DialogStyle::passwordField(EdHaslo);
    auto *lblOperator = new QLabel(QStringLiteral("&Użytkownik"), this);
    lblOperator->setBuddy(EdOperator);
    auto *lblHaslo = new QLabel(QStringLiteral("&Hasło"), this);
    lblHaslo->setBuddy(EdHaslo);
    OkBtn = new QPushButton(QStringLiteral("&OK"), this);
    OkBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblOperator);
    layout->addWidget(EdOperator);
    layout->addSpacing(4);
    layout->addWidget(lblHaslo);
    layout->addWidget(EdHaslo);
    layout->addSpacing(12);
    layout->addLayout(DialogStyle::buttonRow({OkBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);

    connect(OkBtn, &QPushButton::clicked, this, UserAction::slot(this, &TLoginFrm::OkBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TLoginFrm::Autoryzacja()
{
    EdOperator->clear();
    EdHaslo->clear();
    // Reset before each showing, so cancelling a later attempt does not return the result of an
    // earlier login.
    FHasloOK = false;
    EdOperator->setFocus();
    exec();
    return FHasloOK;
}

void TLoginFrm::OkBtnClick()
{
    // Non-empty text is a refusal; the dialog stays open with the entered values.
    const QString ostrzezenie = Logowanie::Sprawdz(m_sesja, EdOperator->text(), EdHaslo->text());
    if (!ostrzezenie.isEmpty()) {
        Uwaga(ostrzezenie);
        return;
    }
    // The name is stored trimmed, so spaces typed around it are not kept.
    App_Operator = EdOperator->text().trimmed();
    FHasloOK = true;
    accept();
}

} // namespace app
