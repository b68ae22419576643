// Select-all on entering a field, as a user enters it: with Tab and with real clicks.
#include "platform/focus.h"
#include "tests/support/clicking.h"
#include "tests/support/kxtest.h"
#include "tests/support/typing.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// A field that selects on entry, after another field that holds the focus first; an amount
// field selects an untouched zero on a click beside it too.
struct Form
{
    explicit Form(std::function<void(QLineEdit *)> select = {},
                  const QString &text = QStringLiteral("125,75"), bool amount = false,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        field = new QLineEdit(text, &window);
        field->setAlignment(alignment);
        layout->addWidget(before);
        layout->addWidget(field);
        const auto setUp = amount ? &kx::selectAmountOnFocus : &kx::selectAllOnFocus;
        if (select)
            setUp(field, [select, edit = field] { select(edit); });
        else
            setUp(field, {});
        window.show();
        window.activateWindow();
        ready = QTest::qWaitForWindowActive(&window);
        before->setFocus();
    }

    QWidget window;
    QLineEdit *before = nullptr;
    QLineEdit *field = nullptr;
    bool ready = false;
};

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT
private slots:
    // The click that brings the focus selects the whole text wherever it lands, so typing
    // replaces it.
    void clickSelectsAll_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::newRow("left of the text") << 0;
        QTest::newRow("middle") << 3;
        QTest::newRow("end") << 6;
    }
    void clickSelectsAll()
    {
        QFETCH(int, cursor);
        Form form;
        QVERIFY(form.ready);
        kxtest::clickAtCursor(form.field, cursor);
        QVERIFY(form.field->hasFocus());
        QCOMPARE(form.field->selectedText(), QStringLiteral("125,75"));
        kxtest::typeText(form.field, QStringLiteral("130"));
        QCOMPARE(form.field->text(), QStringLiteral("130"));
    }

    // Only the click that enters selects: the next one puts the caret where it lands, also
    // into a field entered by Tab or by the program; a double-click selects a word, a drag
    // what it covers; Tab still selects all.
    void otherEntries_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after9");
        QTest::newRow("second click") << "second click"
                                      << ""
                                      << "1259,75";
        QTest::newRow("double-click") << "double-click"
                                      << "125"
                                      << "9,75";
        QTest::newRow("drag") << "drag"
                              << "25"
                              << "19,75";
        QTest::newRow("tab") << "tab"
                             << "125,75"
                             << "9";
        QTest::newRow("tab, then a click") << "tab, then a click"
                                           << ""
                                           << "1259,75";
        QTest::newRow("focus by the program, then a click") << "focus by the program, then a click"
                                                            << ""
                                                            << "1259,75";
    }
    void otherEntries()
    {
        QFETCH(QString, how);
        QFETCH(QString, selected);
        QFETCH(QString, after9);
        Form form;
        QVERIFY(form.ready);
        QLineEdit *field = form.field;
        if (how == u"second click") {
            kxtest::clickAtCursor(field, 0);
            kxtest::clickAtCursor(field, 3);
        } else if (how == u"double-click") {
            QTest::mouseDClick(field, Qt::LeftButton, {}, kxtest::pointAtCursor(field, 1));
        } else if (how == u"drag") {
            QTest::mousePress(field, Qt::LeftButton, {}, kxtest::pointAtCursor(field, 1));
            QTest::mouseMove(field, kxtest::pointAtCursor(field, 3));
            QTest::mouseRelease(field, Qt::LeftButton, {}, kxtest::pointAtCursor(field, 3));
        } else if (how == u"tab") {
            QTest::keyClick(form.before, Qt::Key_Tab);
        } else {
            if (how == u"tab, then a click")
                QTest::keyClick(form.before, Qt::Key_Tab);
            else
                field->setFocus();
            QVERIFY(field->hasFocus());
            kxtest::clickAtCursor(field, 3);
        }
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), selected);
        kxtest::typeText(field, QStringLiteral("9"));
        QCOMPARE(field->text(), after9);
    }

    // A window's own entry handler runs in place of the select-all, for a click as for Tab.
    void ownHandler()
    {
        Form form([](QLineEdit *field) { field->setSelection(0, 3); });
        QVERIFY(form.ready);
        kxtest::clickAtCursor(form.field, 5);
        QCOMPARE(form.field->selectedText(), QStringLiteral("125"));
        QTest::keyClick(form.field, Qt::Key_Tab);
        QTest::keyClick(form.before, Qt::Key_Tab);
        QCOMPARE(form.field->selectedText(), QStringLiteral("125"));
    }

    // A click beside an amount's untouched zero, after the focus entered by Tab or by a click,
    // selects it as the entering click does, so typing replaces it. A click among its
    // characters, a drag and a double-click act as in any field, and so does every click once
    // the text changed, into a text that is no zero, or into a field that holds no amount.
    void clickBesideUntouchedZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right"); // right-aligned, its empty part on the left
        QTest::addColumn<bool>("amount");
        QTest::addColumn<bool>("handler"); // an own handler: selects from the second character
        QTest::addColumn<QString>("entry"); // "tab" or "click"
        QTest::addColumn<QString>("before"); // typed before the click
        // "beside", "at <cursor>", "double-click", "drag" (from the third character to the end)
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("0,00 right-aligned, Tab, empty part")
            << "0,00" << true << true << false << "tab"
            << ""
            << "beside"
            << "500"
            << "500";
        QTest::newRow("0,00 right-aligned, entered by a click, empty part")
            << "0,00" << true << true << false << "click"
            << ""
            << "beside"
            << "500"
            << "500";
        QTest::newRow("0,00 right-aligned, caret after it")
            << "0,00" << true << true << false << "tab"
            << ""
            << "at 4"
            << "500"
            << "500";
        QTest::newRow("0 left-aligned, empty part") << "0" << false << true << false << "tab"
                                                    << ""
                                                    << "beside"
                                                    << "5"
                                                    << "5";
        QTest::newRow("0 left-aligned, left of it") << "0" << false << true << false << "tab"
                                                    << ""
                                                    << "at 0"
                                                    << "5"
                                                    << "5";
        QTest::newRow("0 left-aligned, entered by a click, left of it, 0,5")
            << "0" << false << true << false << "click"
            << ""
            << "at 0"
            << "0,5"
            << "0,5";
        QTest::newRow("0,000 with a minus") << "-0,000" << false << true << false << "tab"
                                            << ""
                                            << "beside"
                                            << "2"
                                            << "2";
        QTest::newRow("0.000,00 with thousands dots")
            << "0.000,00" << true << true << false << "tab"
            << ""
            << "beside"
            << "2"
            << "2";
        QTest::newRow("own handler in place of the select-all")
            << "0,00" << true << true << true << "tab"
            << ""
            << "beside"
            << "5"
            << "05";
        QTest::newRow("among the characters of the zero")
            << "0,00" << true << true << false << "tab"
            << ""
            << "at 2"
            << "5"
            << "0,500";
        QTest::newRow("drag to the end of the zero") << "0,00" << true << true << false << "tab"
                                                     << ""
                                                     << "drag"
                                                     << "5"
                                                     << "0,5";
        QTest::newRow("double-click beside the zero") << "-0,00" << true << true << false << "tab"
                                                      << ""
                                                      << "double-click"
                                                      << "5"
                                                      << "50,00";
        QTest::newRow("changed, to another zero") << "0" << false << true << false << "tab"
                                                  << "00"
                                                  << "beside"
                                                  << "5"
                                                  << "005";
        QTest::newRow("no zero, before its first digit")
            << "125,75" << false << true << false << "tab"
            << ""
            << "at 0"
            << "3"
            << "3125,75";
        QTest::newRow("no zero, empty part") << "125,75" << true << true << false << "tab"
                                             << ""
                                             << "beside"
                                             << "3"
                                             << "3125,75";
        QTest::newRow("zero in a field that holds no amount")
            << "0" << false << false << false << "tab"
            << ""
            << "beside"
            << "1"
            << "01";
    }
    void clickBesideUntouchedZero()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        QFETCH(bool, amount);
        QFETCH(bool, handler);
        QFETCH(QString, entry);
        QFETCH(QString, before);
        QFETCH(QString, click);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        const auto fromSecond
            = [](QLineEdit *field) { field->setSelection(1, int(field->text().size())); };
        Form form(handler ? fromSecond : std::function<void(QLineEdit *)> {}, text, amount,
                  (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        QVERIFY(form.ready);
        QLineEdit *field = form.field;
        if (entry == u"tab")
            QTest::keyClick(form.before, Qt::Key_Tab);
        else
            kxtest::clickAtCursor(field, 1);
        QVERIFY(field->hasFocus());
        kxtest::typeText(field, before);

        if (click == u"beside") {
            const QPoint at = kxtest::pointBesideText(field);
            QCOMPARE(field->cursorPositionAt(at), right ? 0 : int(field->text().size()));
            QTest::mouseClick(field, Qt::LeftButton, {}, at);
        } else if (click == u"drag") {
            const QPoint end = kxtest::pointAtCursor(field, int(field->text().size()));
            QTest::mousePress(field, Qt::LeftButton, {}, kxtest::pointAtCursor(field, 2));
            QTest::mouseMove(field, end);
            QTest::mouseRelease(field, Qt::LeftButton, {}, end);
        } else if (click == u"double-click") {
            QTest::mouseDClick(field, Qt::LeftButton, {}, kxtest::pointBesideText(field));
        } else {
            kxtest::clickAtCursor(field, click.mid(3).toInt());
        }
        kxtest::typeText(field, typed);
        QCOMPARE(field->text(), after);
    }
};

KX_TEST(TestFocus)
#include "tst_focus.moc"
