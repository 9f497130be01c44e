/*
 * Lets the logged-in user change their password. Execute clears the three fields and puts the
 * user's name in the title. The change button hands the session, the user, the current password
 * and the new one typed twice to ZmianaHasla::Zmien. Any warning text it returns is shown and the
 * dialog stays open; empty text closes the dialog as accepted.
 */
#include "app/windows/TZmianaHaslaFrm.h"

#include "app/logic/ZmianaHasla.h"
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

TZmianaHaslaFrm::TZmianaHaslaFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("ZmianaHaslaFrm"));
    setWindowTitle(QStringLiteral("Zmiana hasła"));
    EdObecne = new QLineEdit(this);
    EdObecne->setObjectName(QStringLiteral("EdObecne"));
    EdHaslo = new QLineEdit(this);
    EdHaslo2 = new QLineEdit(this);
    auto *layout = new QVBoxLayout(this);
    // Pairs of caption and field. The ampersand in each caption marks the key that moves focus to
    // its field, through the label's buddy.
    const std::pair<const char *, QLineEdit *> fields[] = {
        {"&Obecne hasło", EdObecne}, {"Nowe &hasło", EdHaslo}, {"Nowe hasło &powtórnie", EdHaslo2}};
    for (const auto &[caption, edit] : fields) {
        DialogStyle::passwordField(edit);
        // The current password may be one the user dialog set, of any length.
        if (edit != EdObecne)
            edit->setMaxLength(ZmianaHasla::MaxDlugosc);
        edit->setMinimumWidth(240);
        // The captions are UTF-8 literals with Polish letters, hence fromUtf8.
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
    connect(ZmienBtn, &QPushButton::clicked, this, UserAction::slot(this, &TZmianaHaslaFrm::OkBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TZmianaHaslaFrm::Execute()
{
    setWindowTitle(App_Operator + QStringLiteral(" - zmiana hasła"));
    // Cleared on every showing, so no password typed earlier stays in a reused dialog.
    EdObecne->clear();
    EdHaslo->clear();
    EdHaslo2->clear();
    EdObecne->setFocus();
    exec();
}

void TZmianaHaslaFrm::OkBtnClick()
{
    const QString ostrzezenie = ZmianaHasla::Zmien(m_sesja, App_Operator, EdObecne->text(), EdHaslo->text(), EdHaslo2->text());
    // Any non-empty text is a refusal; the entries stay as typed so the user can correct them.
    if (!ostrzezenie.isEmpty()) {
        Uwaga(ostrzezenie);
        return;
    }
    accept();
}

} // namespace app
