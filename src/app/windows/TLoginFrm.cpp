#include "TLoginFrm.h"

#include "DialogStyle.h"
#include "Komunikaty.h"
#include "Logowanie.h"
#include "Tdm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLoginFrm::TLoginFrm(Tdm &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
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

    connect(OkBtn, &QPushButton::clicked, this, &TLoginFrm::OkBtnClick);
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TLoginFrm::Autoryzacja()
{
    m_dm.OpenTbl(m_dm.OperatorXE, QStringLiteral("Operator"));
    EdOperator->clear();
    EdHaslo->clear();
    FHasloOK = false;
    EdOperator->setFocus();
    exec();
    return FHasloOK;
}

void TLoginFrm::OkBtnClick()
{
    const QString ostrzezenie = Logowanie::Sprawdz(m_dm.OperatorXE, EdOperator->text(), EdHaslo->text());
    if (!ostrzezenie.isEmpty()) {
        Uwaga(ostrzezenie);
        return;
    }
    FHasloOK = true;
    accept();
}
