/*
 * Declares the users-list dialog. Uzytkownicy is only forward-declared here, so the destructor of
 * the unique_ptr has to be compiled in the source file, which is why the class declares its own
 * destructor.
 */
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace db {
class DatasetGrid;
class DbSession;
}

namespace app {

class TOperatorFrm;
class Uzytkownicy;

// "Użytkownicy": the administrator's list of users.
class TOperatorzyFrm : public QDialog
{
    Q_OBJECT

public:
    TOperatorzyFrm(db::DbSession &sesja, QWidget *parent = nullptr);
    ~TOperatorzyFrm() override;

    void Execute();
    void UstawPrzyciski();
    // Gives access to the same Uzytkownicy that the dialog and its edit dialog use.
    Uzytkownicy &Lista() { return *m_uzytkownicy; }
    TOperatorFrm &OperatorFrm() { return *m_operatorFrm; }

    db::DatasetGrid *Grid;
    QPushButton *DopiszBtn;
    QPushButton *PoprawBtn;
    QPushButton *UsunBtn;
    QPushButton *ZamknijBtn;

public slots:
    void DopiszBtnClick();
    void PoprawBtnClick();
    void UsunBtnClick();

protected:
    void done(int result) override;

private:
    // Owned here; the TOperatorFrm holds a reference to it.
    std::unique_ptr<Uzytkownicy> m_uzytkownicy;
    // A child widget, owned through its Qt parent.
    TOperatorFrm *m_operatorFrm;
};

} // namespace app
