#include "TZmianaHaslaFrm.h"

#include "DialogStyle.h"
#include "Komunikaty.h"
#include "TGlobal.h"
#include "Tdm.h"
#include "ZmianaHasla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TZmianaHaslaFrm::TZmianaHaslaFrm(Tdm &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZmianaHaslaFrm"));
    setWindowTitle(QStringLiteral("Zmiana hasła"));
    EdHaslo = new QLineEdit(this);
    EdHaslo2 = new QLineEdit(this);
    auto *layout = new QVBoxLayout(this);
    const std::pair<const char *, QLineEdit *> fields[] = {{"Nowe &hasło", EdHaslo}, {"Nowe hasło &powtórnie", EdHaslo2}};
    for (const auto &[caption, edit] : fields) {
        DialogStyle::passwordField(edit);
        edit->setMaxLength(ZmianaHasla::MaxDlugosc);
        edit->setMinimumWidth(240);
        auto *label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
    }
    ZmienBtn = new QPushButton(QStringLiteral("&Zmień hasło"), this);
    ZmienBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    layout->addSpacing(12);
    layout->addLayout(DialogStyle::buttonRow({ZmienBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    connect(ZmienBtn, &QPushButton::clicked, this, &TZmianaHaslaFrm::OkBtnClick);
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TZmianaHaslaFrm::Execute()
{
    m_dm.OpenTbl(m_dm.OperatorXE, QStringLiteral("Operator"));
    setWindowTitle(App_Operator + QStringLiteral(" - zmiana hasła"));
    EdHaslo->clear();
    EdHaslo2->clear();
    EdHaslo->setFocus();
    exec();
}

void TZmianaHaslaFrm::OkBtnClick()
{
    const QString ostrzezenie = ZmianaHasla::Zmien(m_dm, EdHaslo->text(), EdHaslo2->text());
    if (!ostrzezenie.isEmpty()) {
        Uwaga(ostrzezenie);
        return;
    }
    accept();
}
