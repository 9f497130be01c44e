#pragma once

#include "core/MessageStyle.h"

#include <QMessageBox>

namespace core {

// A message box that must be answered: a yes/no box has no close button and
// ignores Escape and the window's close request.
class AnswerBox : public QMessageBox
{
    Q_OBJECT

public:
    AnswerBox(MessageKind kind, const QString &text, QWidget *parent = nullptr);

    MessageKind kind() const { return m_kind; }
    // True when Yes was chosen (or OK on a box without a question).
    bool answer() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    MessageKind m_kind;
    MessageStyle m_style;
    QAbstractButton *m_yes = nullptr;
};

} // namespace core
