/*
 * Tests the message boxes that the core functions open (Zgoda, ZgodaDefNO, ZgodaOst and the error
 * path), using the real QtMessageBoxes installed as the MessageSink for the whole run. Because
 * each of those calls shows a modal AnswerBox and does not return until it is answered, onNextBox
 * is armed first: it polls for the active modal widget and acts on it from inside the nested event
 * loop. The slots check the default answer on Enter, that a yes/no box cannot be dismissed, the
 * title, icon and buttons of each kind, that an AppError thrown in a slot is shown while the
 * window stays usable, and that Qt's own button texts are in Polish. main builds a
 * DyferonApplication instead of using QTEST_MAIN, so that object's setup applies to every slot.
 */
#include "core/AppError.h"
#include "core/gui/AnswerBox.h"
#include "core/gui/DyferonApplication.h"
#include "core/gui/QtMessageBoxes.h"
#include "core/Komunikaty.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace core;

// The real message boxes, offscreen: what each looks like and how it answers.
class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void enterGivesDefaultAnswer_data();
    void enterGivesDefaultAnswer();
    void yesNoBoxMustBeAnswered();
    void boxesLookAsSpecified_data();
    void boxesLookAsSpecified();
    void generalErrorHandlerShowsTheError();
    void qtOwnTextsInPolish();

private:
    // Runs `act` on the next message box that opens.
    void onNextBox(std::function<void(AnswerBox *)> act);

    // Kept as a member so it lives as long as every slot; its address is installed in initTestCase
    // and removed in cleanupTestCase.
    QtMessageBoxes m_boxes;
};

void TestMessages::initTestCase()
{
    MessageSink::install(&m_boxes);
}

void TestMessages::cleanupTestCase()
{
    MessageSink::install(nullptr);
}

void TestMessages::onNextBox(std::function<void(AnswerBox *)> act)
{
    // The timer is parented to the test object and polls every 10 ms, because the box opens only
    // after the call under test has started its blocking loop.
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [timer, act] {
        // qobject_cast gives null for other modal widgets or for none, so the timer keeps polling
        // until an AnswerBox appears.
        if (auto *box = qobject_cast<AnswerBox *>(QApplication::activeModalWidget())) {
            // The timer is stopped before act runs, so it does not fire again while act waits
            // inside its own event loop.
            timer->stop();
            timer->deleteLater();
            act(box);
        }
    });
    timer->start();
}

void TestMessages::enterGivesDefaultAnswer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Zgoda") << int(MessageKind::Zgoda) << true;
    // ZgodaDefNO and ZgodaOst must answer No on Enter, while Zgoda answers Yes.
    QTest::newRow("ZgodaDefNO") << int(MessageKind::ZgodaDefNO) << false;
    QTest::newRow("ZgodaOst") << int(MessageKind::ZgodaOst) << false;
}

void TestMessages::enterGivesDefaultAnswer()
{
    QFETCH(int, kind);
    QFETCH(bool, answer);
    onNextBox([](AnswerBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    bool result = !answer;
    switch (MessageKind(kind)) {
    case MessageKind::Zgoda: result = Zgoda(QStringLiteral("Czy?")); break;
    case MessageKind::ZgodaDefNO: result = ZgodaDefNO(QStringLiteral("Czy?")); break;
    default: result = ZgodaOst(QStringLiteral("Czy?")); break;
    }
    QCOMPARE(result, answer);
}

void TestMessages::yesNoBoxMustBeAnswered()
{
    bool stillOpen = false;
    onNextBox([&stillOpen](AnswerBox *box) {
        // Escape and close() are both tried, then after 20 ms the box must still be visible;
        // clicking "&Tak" at the end lets the call return true.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QTest::qWait(20);
        stillOpen = box->isVisible();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("&Tak"))
                b->click();
    });
    QVERIFY(ZgodaDefNO(QStringLiteral("Usunąć?")));
    QVERIFY(stillOpen);
}

void TestMessages::boxesLookAsSpecified_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Uwaga") << int(MessageKind::Uwaga) << "Uwaga" << int(QMessageBox::Warning) << QStringList{"OK"};
    QTest::newRow("Info") << int(MessageKind::Info) << "Informacja" << int(QMessageBox::Information) << QStringList{"OK"};
    QTest::newRow("Blad") << int(MessageKind::Blad) << "Błąd" << int(QMessageBox::Critical) << QStringList{"OK"};
    QTest::newRow("Zgoda") << int(MessageKind::Zgoda) << "Potwierdzenie" << int(QMessageBox::Question)
                           << QStringList{"&Tak", "&Nie"};
    QTest::newRow("ZgodaOst") << int(MessageKind::ZgodaOst) << "Ostrzeżenie" << int(QMessageBox::Critical)
                              << QStringList{"&Tak", "&Nie"};
}

void TestMessages::boxesLookAsSpecified()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    // A \r in the message must come out as \n in the box text.
    AnswerBox box(MessageKind(kind), QStringLiteral("Pierwszy wiersz\rdrugi wiersz"));
    QCOMPARE(box.windowTitle(), caption);
    QCOMPARE(int(box.icon()), icon);
    QCOMPARE(box.text(), QStringLiteral("Pierwszy wiersz\ndrugi wiersz"));
    QStringList texts;
    for (QAbstractButton *b : box.buttons())
        texts.append(b->text());
    // Both lists are sorted, so button order is not part of the check.
    texts.sort();
    buttons.sort();
    QCOMPARE(texts, buttons);
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
}

void TestMessages::generalErrorHandlerShowsTheError()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Zapisz"), &window);
    // The slot throws out of the click handler; the test expects that error to end up as a "Błąd"
    // box with the same text.
    connect(button, &QPushButton::clicked, this, [] { throw AppError(QStringLiteral("Baza danych odmówiła zapisu.")); });
    window.show();
    QString shown;
    QString caption;
    onNextBox([&](AnswerBox *box) {
        shown = box->text();
        caption = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The click opens the error box, and the handler armed above reads it and closes it with
    // Return.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("Błąd"));
    QCOMPARE(shown, QStringLiteral("Baza danych odmówiła zapisu."));
    // The window is still there and usable.
    QVERIFY(window.isVisible());
    QVERIFY(button->isEnabled());
}

void TestMessages::qtOwnTextsInPolish()
{
    // Skipped when Qt's Polish translation file is not in Qt's translations path.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm")))
        QSKIP("Qt's Polish translations (qt6-translations-l10n) are not installed");
    QDialogButtonBox przyciski(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A translated Cancel button shows that Qt's own translations were loaded by the application
    // object.
    QCOMPARE(przyciski.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
}

int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    TestMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messages.moc"

