/*
 * Creates a user's first database from a password entered twice. Przygotuj first lets
 * BazaUzytkownika try to prepare the configuration on its own, and only when that returns false
 * does it build this dialog and run it. Execute empties both fields and runs the dialog modally;
 * ZalozBtnClick checks the passwords, creates the database through the same BazaUzytkownika and
 * accepts. The dialog keeps only a reference to that object, so the object must outlive the
 * dialog, which Przygotuj ensures by keeping both as locals.
 */
#include "app/windows/TNowaBazaFrm.h"

#include "app/logic/ZmianaHasla.h"
#include "core/Komunikaty.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KursorOczekiwania.h"
#include "core/gui/UserAction.h"
#include "db/BazaUzytkownika.h"
#include "db/DatabaseInit.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;
using namespace db;

namespace app {

TNowaBazaFrm::TNowaBazaFrm(const BazaUzytkownika &baza, QWidget *parent) : QDialog(parent), m_baza(baza)
{
    setObjectName(QStringLiteral("NowaBazaFrm"));
    setWindowTitle(QStringLiteral("Nowa baza danych"));
    lblOpis = new QLabel(this);
    lblOpis->setText(QStringLiteral("Nie ma jeszcze pliku konfiguracyjnego Dyferon.ini ani bazy danych.\n"
                                    "Program utworzy nową bazę danych\n%1\n"
                                    "z administratorem %2.\n\n"
                                    "Podaj hasło administratora (co najmniej %3 znaków).")
                         .arg(QDir::toNativeSeparators(baza.baza()), DatabaseInit::AdministratorName)
                         .arg(DatabaseInit::MinPasswordLength));
    lblOpis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    EdHaslo = new QLineEdit(this);
    EdHaslo->setObjectName(QStringLiteral("EdHaslo"));
    EdHaslo2 = new QLineEdit(this);
    EdHaslo2->setObjectName(QStringLiteral("EdHaslo2"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblOpis);
    layout->addSpacing(8);
    const std::pair<const char *, QLineEdit *> fields[] = {{"&Hasło administratora", EdHaslo},
                                                           {"Hasło &powtórnie", EdHaslo2}};
    for (const auto &[caption, edit] : fields) {
        DialogStyle::passwordField(edit);
        // Both fields share the length limit of ZmianaHasla::MaxDlugosc.
        edit->setMaxLength(ZmianaHasla::MaxDlugosc);
        edit->setMinimumWidth(240);
        layout->addWidget(DialogStyle::etykieta(this, QString::fromUtf8(caption), edit));
        layout->addWidget(edit);
    }
    ZalozBtn = new QPushButton(QStringLiteral("&Utwórz bazę"), this);
    ZalozBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    layout->addSpacing(12);
    layout->addLayout(DialogStyle::buttonRow({ZalozBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    connect(ZalozBtn, &QPushButton::clicked, this, UserAction::slot(this, &TNowaBazaFrm::ZalozBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TNowaBazaFrm::Przygotuj(const MiejscaKonfiguracji &miejsca)
{
    const BazaUzytkownika baza(miejsca);
    // Starts false, so false is returned unless the lambda completes its assignment.
    bool gotowe = false;
    UserAction::run([&] {
        // The `||` short-circuits: when przygotujKonfiguracje returns true, no dialog is built or
        // shown, and the result is true.
        gotowe = baza.przygotujKonfiguracje() || TNowaBazaFrm(baza).Execute();
    });
    return gotowe;
}

bool TNowaBazaFrm::Execute()
{
    // Both fields are emptied before each showing, so no entry from an earlier attempt carries
    // over.
    EdHaslo->clear();
    EdHaslo2->clear();
    EdHaslo->setFocus();
    return exec() == QDialog::Accepted;
}

void TNowaBazaFrm::ZalozBtnClick()
{
    // An empty string means the two passwords are acceptable; otherwise the warning is shown and
    // the dialog stays open for another try.
    const QString ostrzezenie = BazaUzytkownika::sprawdzHasla(EdHaslo->text(), EdHaslo2->text());
    if (!ostrzezenie.isEmpty()) {
        Uwaga(ostrzezenie);
        return;
    }
    {
        // The wait cursor lives only for this block, so it is back to normal before the Info
        // message appears.
        KursorOczekiwania kursor;
        m_baza.zaloz(EdHaslo->text(), EdHaslo2->text());
    }
    Info(QStringLiteral("Utworzono bazę danych:\r%1\r\rZaloguj się jako %2 z podanym hasłem.")
             .arg(QDir::toNativeSeparators(m_baza.baza()), DatabaseInit::AdministratorName));
    // Reached only when zaloz returns normally; accept makes exec return Accepted, so Execute
    // returns true.
    accept();
}

} // namespace app
