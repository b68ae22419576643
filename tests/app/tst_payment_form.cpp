// The payment form: the checks in their order, the fields while typing, the save, the duplicate
// question, and editing a stored payment.
#include "app/main_window.h"
#include "app/payment_form.h"
#include "app/ribbon_menu.h"
#include "core/document_panels.h"
#include "core/lists.h"
#include "core/messages.h"
#include "core/state.h"
#include "platform/combo_box.h"
#include "platform/date_field.h"
#include "platform/grid.h"
#include "reports/report.h"
#include "tests/app/events_window.h"
#include "tests/support/builders.h"
#include "tests/support/clicking.h"
#include "tests/support/fixture.h"
#include "tests/support/kxtest.h"
#include "tests/support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kxtest;

namespace {

// One stored payment as read back from the document table, with fields in the column order of the
// query in payments(); amounts, series and number stay strings, so tests compare them directly
// with what the form showed.
struct StoredRow
{
    qint64 id;
    QString series, number, cash, cheque, total, note;
    // Read from gircik; a payment saved through the form is expected to store 1 here.
    int direction;
    // The cariid column, compared with the ids that addAccount returned in init().
    qint64 account;
};

// Reads every document whose bmod is 6, ordered by id so the oldest comes first; tests rely on
// that order to tell "the first of two" and "the last saved" apart, and an empty list shows that a
// failed check wrote nothing.
QList<StoredRow> payments()
{
    kx::Recordset rs;
    // The Fields(n) indexes below follow this select list, so adding or reordering a column means
    // moving those indexes with it.
    rs.Open("select id, serino, sirano, nakit, cek, yekun, aciklama, gircik, cariid from "
            "\"1Belge\" where bmod=6 order by id",
            *kx::state().Conn);
    QList<StoredRow> rows;
    // Builds one StoredRow per row until Eof, which gives an empty list when the query matches
    // nothing.
    for (; !rs.Eof(); rs.MoveNext())
        rows << StoredRow { rs.Fields(0).toLongLong(), rs.Fields(1).toString(),
                            rs.Fields(2).toString(),   rs.Fields(3).toString(),
                            rs.Fields(4).toString(),   rs.Fields(5).toString(),
                            rs.Fields(6).toString(),   rs.Fields(7).toInt(),
                            rs.Fields(8).toLongLong() };
    return rows;
}

// The ids of the same rows, in the same order; editReplaces uses it to tell whether the edited row
// still exists after the save.
QList<qint64> paymentIds()
{
    QList<qint64> ids;
    for (const StoredRow &row : payments())
        ids << row.id;
    return ids;
}

// Counts the recorded messages of kind "question" since the script was last cleared, so a test can
// expect one duplicate question or none.
int questions()
{
    int count = 0;
    for (const kx::MessageRecord &record : kx::messageScript().shown)
        count += record.kind == QLatin1String("question") ? 1 : 0;
    return count;
}

// Replaces a field's text the way a user does: focus with the tab reason, select all, erase, then
// type key by key, so the form's per-key handling runs, unlike a plain setText.
void retype(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

// The popup a successful save shows; comparing the popup list with it tells a save from a refused
// one.
const QString Saved = QStringLiteral("Belge kaydedildi...");

} // namespace

// Each test starts from a fresh fixture built in init() and opens its own form; m_alici and m_bayi
// are the two accounts that fixture holds, which the account box lists at indexes 0 and 1.
class TestPaymentForm : public QObject
{
    Q_OBJECT
    std::unique_ptr<Fixture> m_fixture;
    // Owns the form under test; open() replaces it and cleanup() resets it before the fixture.
    std::unique_ptr<kx::FOdeme> m_form;
    // Id of account "1", given the 100,00 that the status label reports, and the account of
    // payments written by stored().
    qint64 m_alici = 0;
    // Id of account "2", chosen by list index 1 in duplicateNumber and used there to count only
    // the new payment.
    qint64 m_bayi = 0;

    // Builds a new form, loads the given payment when editId is non-zero, shows it and waits for
    // it to become active. The message script is cleared after the show, so messages raised while
    // opening are not counted, and notices are suppressed; tests therefore set scripted answers
    // after calling open().
    kx::FOdeme &open(qint64 editId = 0)
    {
        m_form = std::make_unique<kx::FOdeme>();
        if (editId != 0)
            m_form->loadPayment(editId);
        m_form->show();
        // A form that does not become active only warns here; the test runs on, and its focus
        // comparisons may then fail.
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("the payment form did not become active");
        kx::messageScript().clear();
        kx::messageScript().suppressNotices = true;
        return *m_form;
    }

    // Writes a payment directly, bypassing the form: the first account, 10,00 in cash and total,
    // series A by default. Returns the new row's id for tests that edit or delete it.
    qint64 stored(const QString &number, const QString &series = QStringLiteral("A"))
    {
        return addDocument({ .bmod = 6,
                             .cariid = m_alici,
                             .serino = series,
                             .sirano = number,
                             .yekun = "10,00",
                             .nakit = "10,00" });
    }

    // Sets the least a save needs: an account by list index, series A, the number and the cash.
    // setText goes around typing, so no key handling runs.
    void fill(kx::FOdeme &form, int account, const QString &number, const QString &cash)
    {
        form.CCari->setListIndex(account);
        form.TSerino->setText(QStringLiteral("A"));
        form.TSirano->setText(number);
        form.TNakit->setText(cash);
    }

private slots:
    // Lists are loaded after both accounts are added so the account box offers them; a test that
    // adds accounts must call loadLists again, as cariKeysMoveFromTheCompletion does.
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_fixture->login(1);
        // The pair given here supplies the 100,00 balance that typedPaymentIsStoredAsShown expects
        // in the status label.
        m_alici = addAccount("1", "ALICI", { { 10, "100,00" } });
        m_bayi = addAccount("2", "BAYİ");
        m_fixture->loadLists();
        kx::SetDocumentColumns();
    }
    // The form is reset before the fixture, so it is destroyed while the fixture it writes through
    // still exists.
    void cleanup()
    {
        m_form.reset();
        m_fixture.reset();
    }

    // The checks stop at the first failing one, in the order account, series, number,
    // amount; each names its field and sends the focus there, and nothing is written.
    void checkOrder_data()
    {
        // Each row fills the fields so that exactly one check is the first to fail, and names the
        // message and the field that must then hold focus.
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        const QString account = "Cariyi kontrol edip tekrar deneyiniz!";
        const QString series = "Geçerli bir seri numarası giriniz!";
        const QString number = "Geçerli bir sıra numarası giriniz!";
        const QString amount = "Ödeme miktarı sıfır olmamalıdır!";
        // Index -1 leaves the account unchosen; with every other field also wrong, only the
        // account message may appear, which proves the account is checked first.
        QTest::newRow("no account, all else wrong") << -1 << "ABC"
                                                    << "0"
                                                    << "0"
                                                    << "0" << account << "CCari";
        // From here on account 0 is valid, so the series is the first to fail; three letters and a
        // single digit are both refused.
        QTest::newRow("three letters") << 0 << "ABC"
                                       << "0"
                                       << "0"
                                       << "0" << series << "TSerino";
        QTest::newRow("a digit") << 0 << "1"
                                 << "0"
                                 << "0"
                                 << "0" << series << "TSerino";
        // An empty series fails even with a valid number and cash, so the series comes before the
        // number.
        QTest::newRow("empty series") << 0 << ""
                                      << "5"
                                      << "9"
                                      << "0" << series << "TSerino";
        // A two-letter series passes, and number 0 fails before the zero amounts are looked at.
        QTest::newRow("number 0") << 0 << "AB"
                                  << "0"
                                  << "0"
                                  << "0" << number << "TSirano";
        // A single lower-case letter is accepted as series; a number with no digit fails even
        // though the cash is 5.
        QTest::newRow("number without digit") << 0 << "a"
                                              << "abc"
                                              << "5"
                                              << "0" << number << "TSirano";
        QTest::newRow("both amounts zero") << 1 << "A"
                                           << "3"
                                           << "0,00"
                                           << "0,00" << amount << "TNakit";
        // 0,004 in cash with a zero cheque must still be refused as a zero payment, so an amount
        // below a cent counts as none.
        QTest::newRow("amounts below a cent") << 1 << "A"
                                              << "3"
                                              << "0,004"
                                              << "0" << amount << "TNakit";
    }
    // Fields are set directly, then Kaydet is clicked; the test expects exactly one popup with the
    // row's message and an error icon, focus on the named field, and no stored row.
    void checkOrder()
    {
        QFETCH(int, account);
        QFETCH(QString, series);
        QFETCH(QString, number);
        QFETCH(QString, cash);
        QFETCH(QString, cheque);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        kx::FOdeme &form = open();
        form.CCari->setListIndex(account);
        form.TSerino->setText(series);
        form.TSirano->setText(number);
        form.TNakit->setText(cash);
        form.TCek->setText(cheque);
        // Focus starts on a field that no check names, so a check that failed to move focus would
        // fail the focus comparison.
        form.TAciklama->setFocus();

        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        QCOMPARE(kx::messageScript().textsOf("popup"), QStringList { message });
        QCOMPARE(kx::messageScript().shown.last().icon, int(kx::IconError));
        const QMap<QString, QWidget *> fields = { { "CCari", form.CCari },
                                                  { "TSerino", form.TSerino },
                                                  { "TSirano", form.TSirano },
                                                  { "TNakit", form.TNakit } };
        QWidget *focused = QApplication::focusWidget();
        // Focus may sit on the field itself or on a child of it, such as the line edit inside a
        // combo box.
        QVERIFY(focused == fields.value(focus) || focused->parentWidget() == fields.value(focus));
        // Only the series check empties its field.
        QCOMPARE(form.TSerino->text(), focus == "TSerino" ? QString() : series);
        // A refused save leaves no row with bmod 6, and the form stays open for correction.
        QVERIFY(payments().isEmpty());
        QVERIFY(form.isVisible());
    }

    // After a click into "Cari", the arrow keys move from the account that the typed letters
    // complete to, and choose: the chosen account's status shows.
    void cariKeysMoveFromTheCompletion_data()
    {
        // typed is entered after a click into the account box, keys are the arrows pressed next,
        // and chosen is the text the box must show, with the account's code in parentheses.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        // The expected results read the list in name order: ALFA TICARET, ALICI, BAYİ, BETA LTD,
        // CAGLAR INSAAT, GAMA AS, ISIK GIDA. "be" completes to BETA LTD, and Down moves one on to
        // CAGLAR INSAAT.
        QTest::newRow("be, Down") << "be" << QList<int> { Qt::Key_Down } << "CAGLAR INSAAT (5)";
        // "al" completes to ALFA TICARET, the first of the two names starting so; two Downs pass
        // ALICI and stop on BAYİ.
        QTest::newRow("al, Down, Down")
            << "al" << QList<int> { Qt::Key_Down, Qt::Key_Down } << "BAYİ (2)";
        // Up from the completed GAMA AS goes back to CAGLAR INSAAT, so movement from the
        // completion works in both directions.
        QTest::newRow("ga, Up") << "ga" << QList<int> { Qt::Key_Up } << "CAGLAR INSAAT (5)";
    }
    void cariKeysMoveFromTheCompletion()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        // Five more accounts give the completion and the arrows something to move through;
        // loadLists is needed again so the box sees them.
        addAccount("3", "ALFA TICARET");
        addAccount("4", "BETA LTD");
        addAccount("5", "CAGLAR INSAAT");
        addAccount("6", "GAMA AS");
        addAccount("7", "ISIK GIDA");
        m_fixture->loadLists();
        kx::FOdeme &form = open();
        QTest::mouseClick(form.CCari->lineEdit(), Qt::LeftButton);
        // Typing and keys below go to whatever has focus, so the click must have put focus inside
        // the account box.
        QCOMPARE(kx::ComboBox::of(QApplication::focusWidget()), form.CCari);
        typeText(QApplication::focusWidget(), typed);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(form.CCari->Text(), chosen);
        // Both the shown text and the list entry at the current index must match, so the arrows
        // changed the selection and not only the text.
        QCOMPARE(form.CCari->List(form.CCari->ListIndex()), chosen);
        QVERIFY(form.LabInfo->text().startsWith(QStringLiteral("Cari Hesap Durumu")));
    }

    // A series pasted into its field is folded as a typed one is.
    void pastedSeriesIsFolded()
    {
        kx::FOdeme &form = open();
        QTest::mouseClick(form.TSerino, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.TSerino));
        form.TSerino->selectAll();
        // Lower-case letters with Turkish marks; the expected "CI" is the same folding a typed
        // series gets, marks dropped and letters upper-cased, as "şb" becomes "SB" below.
        QApplication::clipboard()->setText(QStringLiteral("çi"));
        // The paste goes through the keyboard shortcut, so the field's handling of pasted text is
        // what runs.
        QTest::keyClick(form.TSerino, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.TSerino->text(), QStringLiteral("CI"));
    }

    // Typing: series letters upper-case, Enter walks on, an amount re-formats when left and
    // the total follows cash and cheque. The save stores what is shown, remembers the series,
    // and leaves the form ready for the next payment of that series.
    void typedPaymentIsStoredAsShown()
    {
        // With no payment stored yet, a fresh form proposes series A and number 1.
        kx::FOdeme &form = open();
        QCOMPARE(form.TSerino->text(), QStringLiteral("A"));
        QCOMPARE(form.TSirano->text(), QStringLiteral("1"));
        // The second entry of the document kind box; after the save it must be back at index 0.
        form.CBelge->setListIndex(1);
        // The account typed in part, in lower case, and taken with Enter.
        form.CCari->setFocus(Qt::TabFocusReason);
        // With only ALICI and BAYİ listed, lower-case "al" completes to ALICI at index 0, and
        // Enter accepts it and moves focus on to the date.
        typeText(QApplication::focusWidget(), QStringLiteral("al"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form.CCari->ListIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), form.DBelge);
        // The status shows the 100,00 given to this account in init().
        QCOMPARE(form.LabInfo->text(), QStringLiteral("Cari Hesap Durumu : 100,00 borçludur"));

        retype(form.TSerino, QStringLiteral("şb"));
        QCOMPARE(form.TSerino->text(), QStringLiteral("SB"));
        QTest::keyClick(form.TSerino, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.TSirano);
        // Cash is set to 0, so the total below comes from the cheque alone.
        retype(form.TNakit, QStringLiteral("0"));
        retype(form.TCek, QStringLiteral("250"));
        // The total already follows the unformatted 250 while the cheque field still has focus.
        QCOMPARE(form.TYekun->text(), QStringLiteral("250,00"));
        QTest::keyClick(form.TCek, Qt::Key_Return);
        // Leaving the cheque with Enter formats it to two decimals and moves focus to the note.
        QCOMPARE(form.TCek->text(), QStringLiteral("250,00"));
        QCOMPARE(QApplication::focusWidget(), form.TAciklama);
        typeText(form.TAciklama, QStringLiteral("çek ile"));
        // The total cannot be typed into; it only follows cash and cheque.
        QVERIFY(form.TYekun->isReadOnly());

        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        // The form is saved as shown: SB and 1, 0,00 cash, 250,00 cheque and total, and the note
        // typed.
        QCOMPARE(kx::messageScript().textsOf("popup"), QStringList { Saved });
        const QList<StoredRow> rows = payments();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].series, QStringLiteral("SB"));
        QCOMPARE(rows[0].number, QStringLiteral("1"));
        QCOMPARE(rows[0].cash, QStringLiteral("0,00"));
        QCOMPARE(rows[0].cheque, QStringLiteral("250,00"));
        QCOMPARE(rows[0].total, QStringLiteral("250,00"));
        QCOMPARE(rows[0].note, QStringLiteral("çek ile"));
        QCOMPARE(rows[0].direction, 1);
        QCOMPARE(rows[0].account, m_alici);

        // After the save the series stays, the number rises from 1 to 2, and the account, document
        // kind and amounts return to their starting values for the next payment.
        QCOMPARE(form.TSerino->text(), QStringLiteral("SB"));
        QCOMPARE(form.TSirano->text(), QStringLiteral("2"));
        QCOMPARE(form.CCari->ListIndex(), -1);
        QCOMPARE(form.CBelge->ListIndex(), 0);
        QCOMPARE(form.TCek->text(), QStringLiteral("0,00"));
        QCOMPARE(form.TYekun->text(), QStringLiteral("0,00"));
        QVERIFY(form.isVisible());
        // The next form proposes the series and its next number.
        kx::FOdeme &next = open();
        QCOMPARE(next.TSerino->text(), QStringLiteral("SB"));
        QCOMPARE(next.TSirano->text(), QStringLiteral("2"));
    }

    // Clicked into as a user does: a click anywhere in an amount selects it, so the typed
    // amount replaces it; a click on any part of the date, then a whole date, takes that date.
    // "Kaydet" stores both as typed.
    void clickedFieldsTakeWhatIsTyped_data()
    {
        // cashCursor is where the click into the cash aims, dateCursor the caret position clicked
        // inside the date's line edit, and date the keys typed there.
        QTest::addColumn<int>("cashCursor");
        QTest::addColumn<int>("dateCursor");
        QTest::addColumn<QString>("date");
        // Each date is 15 January 2027 and must be stored as 20270115, whichever part of the date
        // the click lands on.
        QTest::newRow("left of the amount, day") << 0 << 1 << "15.01.2027";
        QTest::newRow("middle, month") << 2 << 4 << "15.01.2027";
        QTest::newRow("end, year") << 4 << 8 << "15.01.2027";
        // The two-digit year 27 must be read as 2027.
        QTest::newRow("two-digit year, day") << 0 << 1 << "15.01.27";
    }
    void clickedFieldsTakeWhatIsTyped()
    {
        QFETCH(int, cashCursor);
        QFETCH(int, dateCursor);
        QFETCH(QString, date);
        kx::FOdeme &form = open();
        form.CCari->setListIndex(0);
        // The starting date differs from the typed one, so a stored 20270115 can only come from
        // the keys.
        form.DBelge->setDateValue(20261211);
        QCOMPARE(form.TNakit->text(), QStringLiteral("0,00"));

        // Whatever the caret position, the click selects the 0,00 shown, so typing 300 replaces it
        // instead of inserting into it.
        clickAtCursor(form.TNakit, cashCursor);
        typeText(form.TNakit, QStringLiteral("300"));
        // The cash stays unformatted while it has focus, yet the total already shows 300,00.
        QCOMPARE(form.TNakit->text(), QStringLiteral("300"));
        QCOMPARE(form.TYekun->text(), QStringLiteral("300,00"));
        // The click goes to the date field's own line edit, at the given caret position, before
        // the whole date is typed.
        clickAtCursor(innerEdit(form.DBelge), dateCursor);
        QTest::keyClicks(form.DBelge, date);
        QCOMPARE(innerEdit(form.DBelge)->text(), date);
        // A four-digit year is taken at its last keystroke; a two-digit one when the field is
        // read, here by the click on "Kaydet".
        if (date.size() == 10)
            QCOMPARE(form.DBelge->DateText(), date);

        // This click is also what makes the form read a two-digit-year date before saving.
        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        QCOMPARE(kx::messageScript().textsOf("popup"), QStringList { Saved });
        const QList<StoredRow> rows = payments();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].cash, QStringLiteral("300,00"));
        QCOMPARE(rows[0].total, QStringLiteral("300,00"));
        kx::Recordset rs;
        // The date is read straight from btarihi as one integer of year, month and day, so
        // 15.01.2027 must read 20270115.
        rs.Open("select btarihi from \"1Belge\" where id=?", *kx::state().Conn, { rows[0].id });
        QCOMPARE(rs.Fields(0).toInt(), 20270115);
    }

    // A date pasted over the whole date, by any route, is read as typing it reads it and
    // stored so.
    void pastedDateIsStored_data()
    {
        // The route name is both the row name and the only datum.
        QTest::addColumn<QString>("route");
        for (const char *route : { "Ctrl+V", "Shift+Insert", "context menu" })
            QTest::newRow(route) << route;
    }
    void pastedDateIsStored()
    {
        QFETCH(QString, route);
        kx::FOdeme &form = open();
        fill(form, 0, QStringLiteral("1"), QStringLiteral("300"));
        form.DBelge->setDateValue(20261211);
        QLineEdit *edit = innerEdit(form.DBelge);
        // Ctrl+A inside the date must select the whole shown date, so the paste replaces all of
        // it.
        clickAtCursor(edit, 1);
        QTest::keyClick(form.DBelge, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit->selectedText(), QStringLiteral("11.12.2026"));
        // The clipboard holds a two-digit-year date; straight after the paste the field must show
        // it as 15.01.2027.
        QApplication::clipboard()->setText(QStringLiteral("15.01.27"));
        if (route == u"Ctrl+V")
            QTest::keyClick(form.DBelge, Qt::Key_V, Qt::ControlModifier);
        else if (route == u"Shift+Insert")
            QTest::keyClick(form.DBelge, Qt::Key_Insert, Qt::ShiftModifier);
        else
            pasteByContextMenu(edit, 1);
        QCOMPARE(edit->text(), QStringLiteral("15.01.2027"));

        // Cash 300 and account 0 from fill() let the save pass the checks, so the stored date can
        // be read back.
        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        QCOMPARE(kx::messageScript().textsOf("popup"), QStringList { Saved });
        const QList<StoredRow> rows = payments();
        QCOMPARE(rows.size(), 1);
        kx::Recordset rs;
        rs.Open("select btarihi from \"1Belge\" where id=?", *kx::state().Conn, { rows[0].id });
        QCOMPARE(rs.Fields(0).toInt(), 20270115);
    }

    // A click on an amount's empty left part, beside the zero it was entered with, selects the
    // zero as the entering click does: the typed amount replaces it, the total follows each key
    // and "Kaydet" stores it. A click among the zero's characters, or before an amount that is no
    // zero, puts the caret there as in any field.
    void clickBesideZeroAmount_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry"); // "tab" or "click"
        QTest::addColumn<QString>("shown"); // before the entry
        QTest::addColumn<int>("cursor"); // where the later click puts the caret; -1: empty part
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("stored");
        // The click lands in the empty part beside 0,00 and selects it as entering did, so 500
        // replaces it: 500 shown, 500,00 as total and stored.
        QTest::newRow("cash, Tab, empty part") << "TNakit"
                                               << "tab"
                                               << "0,00" << -1 << "500"
                                               << "500"
                                               << "500,00"
                                               << "500,00";
        // The same result when the field was entered by a click rather than by Tab.
        QTest::newRow("cash, entered by a click, empty part") << "TNakit"
                                                              << "click"
                                                              << "0,00" << -1 << "500"
                                                              << "500"
                                                              << "500,00"
                                                              << "500,00";
        // A caret before the first character of the cheque's zero also selects it, so 75 replaces
        // 0,00 and is stored as 75,00.
        QTest::newRow("cheque, Tab, before its first character") << "TCek"
                                                                 << "tab"
                                                                 << "0,00" << 0 << "75"
                                                                 << "75"
                                                                 << "75,00"
                                                                 << "75,00";
        // A caret between "0," and "00" inserts: typing 5 gives 0,500, which the total and the
        // stored row show as 0,50.
        QTest::newRow("cash, between 0, and 00") << "TNakit"
                                                 << "tab"
                                                 << "0,00" << 2 << "5"
                                                 << "0,500"
                                                 << "0,50"
                                                 << "0,50";
        // A non-zero amount is not selected: 3 goes in front to give 3125,75, which the total and
        // the stored row show as 3.125,75.
        QTest::newRow("cash 125,75, before its first digit") << "TNakit"
                                                             << "tab"
                                                             << "125,75" << 0 << "3"
                                                             << "3125,75"
                                                             << "3.125,75"
                                                             << "3.125,75";
    }
    void clickBesideZeroAmount()
    {
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, total);
        QFETCH(QString, stored);
        kx::FOdeme &form = open();
        form.CCari->setListIndex(0);
        QLineEdit *amount = field == u"TNakit" ? form.TNakit : form.TCek;
        // The value shown before the field is entered; entering must select all of it.
        amount->setText(shown);
        // Entered from the field before it, as the user does after the date.
        QWidget *previous = amount == form.TNakit ? static_cast<QWidget *>(form.DBelge)
                                                  : static_cast<QWidget *>(form.TNakit);
        previous->setFocus(Qt::TabFocusReason);
        if (entry == u"tab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            clickAtCursor(amount, 1);
        QCOMPARE(QApplication::focusWidget(), amount);
        // Entering, by Tab or by click, selects the whole shown value.
        QCOMPARE(amount->selectedText(), shown);

        // A cursor of -1 picks a point in the empty area beside the text; any other value picks
        // the point of that caret position.
        const QPoint at = cursor < 0 ? pointBesideText(amount) : pointAtCursor(amount, cursor);
        // Both the empty part and caret 0 map to caret 0, so those rows differ only in where the
        // click lands relative to the text.
        QCOMPARE(amount->cursorPositionAt(at), qMax(0, cursor));
        QTest::mouseClick(amount, Qt::LeftButton, {}, at);
        typeText(amount, typed);
        QCOMPARE(amount->text(), after);
        QCOMPARE(form.TYekun->text(), total);

        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        QCOMPARE(kx::messageScript().textsOf("popup"), QStringList { Saved });
        const QList<StoredRow> rows = payments();
        QCOMPARE(rows.size(), 1);
        // The stored value is checked in the column of the field typed into, and the total column
        // must equal the total shown.
        QCOMPARE(amount == form.TNakit ? rows[0].cash : rows[0].cheque, stored);
        QCOMPARE(rows[0].total, total);
    }

    // A new payment on a number that payments already hold: No writes nothing, Yes replaces
    // the first of them only. Other kinds' numbers are no duplicates.
    void duplicateNumber_data()
    {
        QTest::addColumn<QList<int>>("olderKinds"); // documents numbered A5 before the save
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QList<bool>>("kept"); // per older document
        QTest::addColumn<bool>("saved");

        // One older payment numbered A5; No writes nothing and shows no Saved popup, and the older
        // row stays.
        QTest::newRow("No") << QList<int> { 6 } << int(kx::AnswerNo) << QList<bool> { true }
                            << false;
        // Two older payments numbered A5; Yes deletes only the first of them by id and saves the
        // new one.
        QTest::newRow("Yes replaces the first of two")
            << QList<int> { 6, 6 } << int(kx::AnswerYes) << QList<bool> { false, true } << true;
        // Documents of kinds 3 and 5 numbered A5 do not count: no question, both kept, and the
        // payment saved.
        QTest::newRow("a delivery note's number")
            << QList<int> { 3, 5 } << 0 << QList<bool> { true, true } << true;
    }
    void duplicateNumber()
    {
        QFETCH(QList<int>, olderKinds);
        QFETCH(int, answer);
        QFETCH(QList<bool>, kept);
        QFETCH(bool, saved);
        QList<qint64> older;
        // Each older document is written directly for the first account with series A and number
        // 5.
        for (int kind : olderKinds)
            older << addDocument({ .bmod = kind,
                                   .cariid = m_alici,
                                   .serino = "A",
                                   .sirano = "5",
                                   .yekun = "10,00" });
        kx::FOdeme &form = open();
        // The new payment is for the second account, so the count by cariid=m_bayi below sees only
        // it and none of the older rows.
        fill(form, 1, QStringLiteral("5"), QStringLiteral("40"));
        if (answer)
            kx::messageScript().answers = { answer };

        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        QCOMPARE(questions(), answer ? 1 : 0);
        QCOMPARE(kx::messageScript().textsOf("popup"),
                 saved ? QStringList { Saved } : QStringList {});
        kx::Recordset rs;
        for (int i = 0; i < older.size(); ++i) {
            rs.Open("select id from \"1Belge\" where id=?", *kx::state().Conn, { older[i] });
            // An older document counts as kept when its id still selects a row.
            QCOMPARE(!rs.Eof(), kept[i]);
        }
        rs.Open("select count(*) from \"1Belge\" where bmod=6 and cariid=?", *kx::state().Conn,
                { m_bayi });
        QCOMPARE(rs.Fields(0).toInt(), saved ? 1 : 0);
        // No leaves the entered payment on the form.
        if (!saved)
            QCOMPARE(form.TNakit->text(), QStringLiteral("40,00"));
    }

    // An edited payment is replaced by the saved one, whatever its number now; a number that
    // another payment holds asks, and Yes replaces that one too.
    void editReplaces_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QStringList>("numbersAfter");

        // Keeping its own number 5 asks nothing: the edited row is replaced and the saved one
        // comes last by id, after 9.
        QTest::newRow("own number") << "5" << 0 << QStringList { "9", "5" };
        // The free number 6 asks nothing and replaces the edited 5.
        QTest::newRow("free number") << "6" << 0 << QStringList { "9", "6" };
        // Yes on the number 9 removes both the edited 5 and the other 9, leaving only the saved 9.
        QTest::newRow("another's number, Yes") << "9" << int(kx::AnswerYes) << QStringList { "9" };
        // No writes nothing: 5 and 9 stay, and the form stays open.
        QTest::newRow("another's number, No")
            << "9" << int(kx::AnswerNo) << QStringList { "5", "9" };
    }
    void editReplaces()
    {
        QFETCH(QString, number);
        QFETCH(int, answer);
        QFETCH(QStringList, numbersAfter);
        // Two stored payments, 5 and 9, each 10,00 in cash for the first account; the form edits
        // the one numbered 5.
        const qint64 edited = stored("5");
        stored("9");
        kx::FOdeme &form = open(edited);
        QCOMPARE(form.editedId(), edited);
        // Loading fills the account, cash and total from the stored row.
        QCOMPARE(form.CCari->ListIndex(), 0);
        QCOMPARE(form.TNakit->text(), QStringLiteral("10,00"));
        QCOMPARE(form.TYekun->text(), QStringLiteral("10,00"));
        form.TSirano->setText(number);
        form.TNakit->setText(QStringLiteral("75,00"));
        if (answer)
            kx::messageScript().answers = { answer };

        QTest::mouseClick(form.BKaydet, Qt::LeftButton);
        QCOMPARE(questions(), answer ? 1 : 0);
        QStringList numbers;
        for (const StoredRow &row : payments())
            numbers << row.number;
        QCOMPARE(numbers, numbersAfter);
        // Every answer but No counts as saved, including 0 when no question is asked.
        const bool saved = answer != int(kx::AnswerNo);
        QCOMPARE(form.savedEdit(), saved);
        // A saved edit closes the form, while a refused one leaves it open.
        QCOMPARE(form.isVisible(), !saved);
        // The edited id is gone exactly when the save went through, since the save writes a new
        // row instead of keeping the old id.
        QCOMPARE(paymentIds().contains(edited), !saved);
        if (saved)
            QCOMPARE(payments().last().cash, QStringLiteral("75,00"));
    }

    // A payment that another computer deleted meanwhile opens no form and says so.
    void editOfVanishedPayment()
    {
        // The payment is stored and then deleted straight through the connection, as another
        // computer would do.
        const qint64 gone = stored("5");
        kx::state().Conn->Execute("delete from \"1Belge\" where id=?", { gone });
        // Clearing the script leaves only the messages of the attempt to open.
        kx::messageScript().clear();
        // ShowPaymentForm must return false for the missing id and show the not-found popup.
        QVERIFY(!kx::ShowPaymentForm(nullptr, gone));
        QCOMPARE(kx::messageScript().textsOf("popup"),
                 QStringList { "Seçilen belge bulunamadı! Listeyi yenileyip tekrar deneyiniz." });
    }
};

// The main window's command opens a new payment whatever window came before it.
class TestPaymentCommand : public QObject
{
    Q_OBJECT

private slots:
    // Starts the main window, drills down from an account statement row into a stored payment,
    // then runs the payment command, which must open a new, empty form and not the payment just
    // drilled into.
    void newPaymentAfterDrillDown()
    {
        EventsWindow env;
        const qint64 account = addAccount("1", "ALICI");
        const qint64 paid = addDocument({ .bmod = 6,
                                          .cariid = account,
                                          .serino = "T",
                                          .sirano = "4",
                                          .yekun = "10,00",
                                          .nakit = "10,00" });
        kx::FMain &w = env.start();
        w.ShowPage(kx::Page::AccountStatement);
        w.Grid1->setRows(3);
        // Column 0 holds "6" followed by the payment's id, so an id of 12 gives "612"; the
        // double-click must open FOdeme for that id.
        w.Grid1->Cell(2, 0).setText("6" + QString::number(paid));
        w.Grid1->Cell(2, 2).setText("T4 - Tahsilat");
        // Marks row 2 as a report data row, alongside its text, before it is double-clicked.
        w.Grid1->setRowTag(2, int(kx::ReportRowKind::Data));

        // The drill-down opens the saved documents, which open the payment for editing.
        w.Grid1->Range(2, 0, 2, 2).RangeSelect();
        // closeOpenedWindows runs the double-click, closes the windows it opened and returns their
        // names: the payment form for this id and FKayitli.
        QCOMPARE(env.closeOpenedWindows([&] { w.Grid1_DblClick(); }),
                 (QStringList { "FOdeme " + QString::number(paid), "FKayitli " }));

        qint64 editedNext = -1;
        QString number;
        // The queued check runs once the command's form is the active modal widget; it records the
        // edited id and the number, then closes the form so CMBar_Execute can return.
        QTimer::singleShot(0, [&] {
            if (auto *form = qobject_cast<kx::FOdeme *>(QApplication::activeModalWidget())) {
                editedNext = form->editedId();
                number = form->TSirano->text();
                form->close();
            }
        });
        w.CMBar_Execute(kx::Command::Payment);
        // An edited id of 0 and the proposed number 1 show a new payment and not the T4 payment
        // drilled into before.
        QCOMPARE(editedNext, qint64(0));
        QCOMPARE(number, QStringLiteral("1"));
    }
};

KX_TEST(TestPaymentForm)
KX_TEST(TestPaymentCommand)
#include "tst_payment_form.moc"
