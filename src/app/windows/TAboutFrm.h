#pragma once

#include <QDialog>

class QLabel;

namespace app {

// "O programie...": the program's name, version and maker.
class TAboutFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutFrm(QWidget *parent = nullptr);

    void Execute();

    QLabel *lblWersja;
};

} // namespace app
