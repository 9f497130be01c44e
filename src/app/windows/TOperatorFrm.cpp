/*
 * Adds one user or changes an existing one. Wstaw and Popraw set the mode and row, fill the fields
 * and run the dialog modally. OkBtnClick hands all the input to Uzytkownicy::Zapisz, which returns
 * a warning or an empty string, and the dialog closes only on an empty string. TOperatorzyFrm
 * keeps one instance of this dialog for both modes.
 */
#include "app/windows/TOperatorFrm.h"

#include "app/logic/Uzytkownicy.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "core/Komunikaty.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace app {

TOperatorFrm::TOperatorFrm(Uzytkownicy &uzytkownicy, QWidget *parent) : QDialog(parent), m_uzytkownicy(uzytkownicy)
{
    setObjectName(QStringLiteral("OperatorFrm"));
    setWindowTitle(QStringLiteral("Użytkownik"));
    EdOperator = new QLineEdit(this);
    // A name is limited to 30 characters.
    EdOperator->setMaxLength(30);
    EdOperator->setMinimumWidth(240);
    EdHaslo = new QLineEdit(this);
    DialogStyle::passwordField(EdHaslo);
    EdHaslo2 = new QLineEdit(this);
    DialogStyle::passwordField(EdHaslo2);
    auto *layout = new QVBoxLayout(this);
    const std::pair<const char *, QLineEdit *> fields[] = {
        {"&Użytkownik", EdOperator}, {"&Hasło", EdHaslo}, {"Hasło &powtórnie", EdHaslo2}};
    for (const auto &[caption, edit] : fields) {
        auto *label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
    }
    ZapiszBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    ZapiszBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    layout->addSpacing(12);
    layout->addLayout(DialogStyle::buttonRow({ZapiszBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    connect(ZapiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TOperatorFrm::OkBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TOperatorFrm::Wstaw()
{
    NowyWpis = true;
    // -1 marks that no row of the list is being edited.
    m_wiersz = -1;
    EdOperator->clear();
    EdHaslo->clear();
    EdHaslo2->clear();
    EdOperator->setFocus();
    // The result of exec is not used; the caller recomputes its buttons afterwards in any case.
    exec();
}

void TOperatorFrm::Popraw(int wiersz)
{
    NowyWpis = false;
    m_wiersz = wiersz;
    // The name comes from the NAZWA column of the row; the password fields are left empty, so the
    // password has to be typed again.
    EdOperator->setText(m_uzytkownicy.Tabela().value(wiersz, QStringLiteral("NAZWA")).asString());
    EdHaslo->clear();
    EdHaslo2->clear();
    EdOperator->setFocus();
    exec();
}

void TOperatorFrm::OkBtnClick()
{
    // A new entry sends row -1. Both passwords go to Zapisz, which does the checking and the
    // saving.
    const QString ostrzezenie =
        m_uzytkownicy.Zapisz(NowyWpis ? -1 : m_wiersz, EdOperator->text(), EdHaslo->text(), EdHaslo2->text());
    if (!ostrzezenie.isEmpty()) {
        Uwaga(ostrzezenie);
        return;
    }
    accept();
}

} // namespace app
