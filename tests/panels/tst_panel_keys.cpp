// The panels' keyboard rules with real key presses: Enter, the tab walk, select-all, the fold,
// the dispatch date, and which events the children raise.
#include "platform/combo_box.h"
#include "platform/date_field.h"
#include "tests/panels/panel_fixture.h"
#include "tests/support/clicking.h"
#include "tests/support/kxtest.h"
#include "tests/support/typing.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Event names that tests which count events listen for. `enter` and `childEvents` compare the
// whole map of raised events, so an event from this list firing when it should not makes them
// fail.
const QStringList DocumentEvents { "CBelgeCL",  "CCariCL",   "CKdvCL",  "CBarkodCL",
                                   "CSerialCL", "CStokCL",   "TIsk1CH", "TIsk2CH",
                                   "TIsk3CH",   "BarkodBul", "UrunEkle" };

// The account and stock combos of every panel, which fold typed letters: panel and property.
const QList<QPair<QString, const char *>> FoldingCombos {
    { "RA", "XCCari" }, { "RA", "XCStok" }, { "RB", "XCCari" }, { "RC", "XCCari" },
    { "RC", "XCStok" }, { "RX", "XCCari" }, { "RX", "XCStok" },
};

// Builds the id that `HostedPanel` is constructed with by putting the panel's short name after a
// fixed prefix, so "RA" gives "Belgepano.RA".
QString progId(const QString &panel)
{
    return QStringLiteral("Belgepano.") + panel;
}

// One of FoldingCombos of the hosted panel, with the focus; RX's stock combo is made ready by
// its option page's tab text first.
kx::ComboBox *focusedCombo(HostedPanel &host, const QString &panel, const char *property)
{
    // `QByteArray` makes this a comparison of content, not of the `const char*` pointer. The "5"
    // written to `XTTab` is what this test file uses to open the RX page that holds the stock
    // combo; other RX rows pick other pages the same way.
    if (panel == u"RX" && QByteArray(property) == "XCStok")
        host.child<QLineEdit>("XTTab")->setText("5");
    // Properties carry the "X" prefix, while `focusedName` reports the name without it, as the
    // `enter` test shows.
    auto *combo = host.child<kx::ComboBox>(property);
    // The focus must be on the combo before the caller types or pastes, since `HostedPanel::type`
    // and `press` are not given a target widget.
    combo->setFocus();
    return combo;
}

} // namespace

// Data-driven Qt test. Each `foo_data` slot fills a table and the `foo` slot of the same name runs
// once per row, building a fresh `HostedPanel` so no row sees focus, text or events left by
// another.
class TestPanelKeys : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot, so the environment change below is in place before any
    // panel is hosted.
    void initTestCase()
    {
        QVERIFY(configHome.isValid());
        // Points the XDG config location at the temporary directory. Whatever the hosted panels
        // read or write there starts empty and is removed with `configHome`.
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    }

    // One row per Enter rule. `start` is the focused field, `focusAfter` is where the focus must
    // be afterwards, and `added` and `barcodes` are the expected counts of `UrunEkle` and
    // `BarkodBul`.
    void enter_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("barcodes");
        // Modifiers are stored as `int` in the table and turned back into `Qt::KeyboardModifiers`
        // when the key is pressed.
        const int none = Qt::NoModifier;
        // On RA the quantity field raises `UrunEkle` once and keeps the focus for the next line.
        QTest::newRow("RA quantity adds the line") << "RA"
                                                   << "TMiktar" << none << "TMiktar" << 1 << 0;
        // The Shift, Ctrl and Alt rows expect the same result as the plain key: modifiers do not
        // change what Enter does in this field.
        QTest::newRow("RA quantity, Shift")
            << "RA"
            << "TMiktar" << int(Qt::ShiftModifier) << "TMiktar" << 1 << 0;
        QTest::newRow("RA quantity, Ctrl")
            << "RA"
            << "TMiktar" << int(Qt::ControlModifier) << "TMiktar" << 1 << 0;
        QTest::newRow("RA quantity, Alt")
            << "RA"
            << "TMiktar" << int(Qt::AltModifier) << "TMiktar" << 1 << 0;
        // The barcode field raises `BarkodBul` and then walks on to `TSerial`, just as Tab would.
        QTest::newRow("RA barcode searches, moves on") << "RA"
                                                       << "TBarkod" << none << "TSerial" << 0 << 1;
        QTest::newRow("RA barcode, Shift")
            << "RA"
            << "TBarkod" << int(Qt::ShiftModifier) << "TSerial" << 0 << 1;
        // Rows that expect neither event check only the walk: Enter moves to the next field of the
        // tab order listed in `tabOrder_data`.
        QTest::newRow("RA direction") << "RA"
                                      << "CBelge" << none << "CPrint" << 0 << 0;
        QTest::newRow("RA account") << "RA"
                                    << "CCari" << none << "DBelge" << 0 << 0;
        QTest::newRow("RA document date") << "RA"
                                          << "DBelge" << none << "DSevk" << 0 << 0;
        QTest::newRow("RA description") << "RA"
                                        << "TAciklama" << none << "TBarkod" << 0 << 0;
        QTest::newRow("RA stock") << "RA"
                                  << "CStok" << none << "TMiktar" << 0 << 0;
        QTest::newRow("RB VAT mode") << "RB"
                                     << "CKdv" << none << "TAciklama" << 0 << 0;
        // Unlike Tab, which leaves RB after `TAciklama` (see `tabOrder_data`), Enter in the last
        // field keeps the focus there.
        QTest::newRow("RB last field keeps the focus")
            << "RB"
            << "TAciklama" << none << "TAciklama" << 0 << 0;
        QTest::newRow("RB last field, Ctrl")
            << "RB"
            << "TAciklama" << int(Qt::ControlModifier) << "TAciklama" << 0 << 0;
        QTest::newRow("RB third discount") << "RB"
                                           << "TIsk3" << none << "CKdv" << 0 << 0;
        // On RC the quantity field only walks to the price, and it is the price field that adds
        // the line.
        QTest::newRow("RC quantity moves to the price") << "RC"
                                                        << "TMiktar" << none << "TFiyat" << 0 << 0;
        QTest::newRow("RC price adds the line") << "RC"
                                                << "TFiyat" << none << "TFiyat" << 1 << 0;
        QTest::newRow("RC barcode") << "RC"
                                    << "TBarkod" << none << "TSerial" << 0 << 1;
        QTest::newRow("RC serial") << "RC"
                                   << "TSerial" << none << "CStok" << 0 << 0;
        QTest::newRow("RC description") << "RC"
                                        << "TAciklama" << none << "TBarkod" << 0 << 0;
    }
    // Presses Enter in the row's start field, then checks where the focus went, how many
    // `UrunEkle` and `BarkodBul` events fired, and that the field itself never emitted
    // `returnPressed`.
    void enter()
    {
        QFETCH(QString, panel);
        QFETCH(QString, start);
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        QFETCH(int, added);
        QFETCH(int, barcodes);
        HostedPanel host(progId(panel));
        QVERIFY(host.ready);
        // Must come before the key press so that every event in `DocumentEvents` raised by it is
        // counted in `host.raised`.
        host.countEvents(DocumentEvents);
        // Field names in the table lack the "X" prefix that the child lookup needs, so "TMiktar"
        // is looked up as "XTMiktar".
        auto *field = host.child(("X" + start).toLatin1().constData());
        field->setFocus();
        // Guards the precondition: if `setFocus` did not land, the later focus checks would test
        // nothing.
        QCOMPARE(host.focusedName(), start);
        // The child itself never sees the Enter.
        auto *edit = qobject_cast<QLineEdit *>(field);
        // Combos and date fields are not line edits, so the spy then watches `host.after` instead.
        // This keeps the spy valid in every row, and the zero count below still holds.
        QSignalSpy returns(edit ? edit : host.after, &QLineEdit::returnPressed);
        HostedPanel::press(Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(host.focusedName(), focusAfter);
        QCOMPARE(host.raised.value("UrunEkle"), added);
        QCOMPARE(host.raised.value("BarkodBul"), barcodes);
        // Ensures no other event from the list fired. With `added` 1 and `barcodes` 0, `raised`
        // must hold exactly one entry.
        QCOMPARE(host.raised.size(), (added ? 1 : 0) + (barcodes ? 1 : 0));
        // A count of zero shows that the panel consumed the key before the line edit's own Enter
        // handling emitted its signal.
        QCOMPARE(returns.count(), 0);
    }

    // The keypad's Enter key, sent as `Key_Enter` with `KeypadModifier`, must act like Return in
    // the quantity field: one `UrunEkle` and the focus stays.
    void keypadEnterIsEnter()
    {
        HostedPanel host(progId("RA"));
        host.countEvents(DocumentEvents);
        host.child("XTMiktar")->setFocus();
        HostedPanel::press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(host.raised.value("UrunEkle"), 1);
        QCOMPARE(host.focusedName(), QStringLiteral("TMiktar"));
    }

    // The walk goes to the next field that can take the focus.
    void enterSkipsADisabledField()
    {
        // With `TSerial` disabled, the walk from `TBarkod` must go straight on to `CStok`. Only
        // the focus is checked here, because no events are counted.
        HostedPanel host(progId("RA"));
        host.child("XTSerial")->setEnabled(false);
        host.child("XTBarkod")->setFocus();
        HostedPanel::press(Qt::Key_Return);
        QCOMPARE(host.focusedName(), QStringLiteral("CStok"));
    }

    // The active child is read anew after each event: a handler that moves the focus into the
    // barcode field makes the same Enter search the barcode and move on.
    void handlerMovingTheFocus_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("addField");
        QTest::newRow("RA") << "RA"
                            << "XTMiktar";
        QTest::newRow("RC") << "RC"
                            << "XTFiyat";
    }
    // The `UrunEkle` handler moves the focus into the barcode field. The same Enter press must
    // then act as if it had been pressed there: search the barcode, then walk to `TSerial`.
    void handlerMovingTheFocus()
    {
        QFETCH(QString, panel);
        QFETCH(QString, addField);
        HostedPanel host(progId(panel));
        QStringList order;
        // `order` is captured by reference and filled in the order the handlers run, which is what
        // the test compares.
        kx::ConnectPanelEvent(host.panel, "UrunEkle", host.window.get(), [&] {
            order << "UrunEkle";
            // Moving the focus inside the handler is what makes the panel read the active child
            // again after the first event.
            host.child("XTBarkod")->setFocus();
        });
        // Records the focused field at the moment `BarkodBul` fires. This proves the search ran
        // while `TBarkod` held the focus, before the walk moved on.
        kx::ConnectPanelEvent(host.panel, "BarkodBul", host.window.get(),
                              [&] { order << "BarkodBul:" + host.focusedName(); });
        host.child(addField.toLatin1().constData())->setFocus();
        HostedPanel::press(Qt::Key_Return);
        QCOMPARE(order, (QStringList { "UrunEkle", "BarkodBul:TBarkod" }));
        // After the search, the walk starts from `TBarkod`, not from the field where Enter was
        // pressed.
        QCOMPARE(host.focusedName(), QStringLiteral("TSerial"));
    }

    // Tab (and so Enter) walks the fields in their tab order and then leaves the panel.
    void tabOrder_data()
    {
        // `page`, when not empty, is written to `XTTab` to choose an RX page first. `walk` lists
        // the expected focus names from the first field to `AfterPanel`, the first widget outside
        // the panel.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("RA") << "RA"
                            << "" << QStringList { "CBelge",  "CPrint",    "TSeriNo",   "TSiraNo",
                                                   "CCari",   "DBelge",    "DSevk",     "CBarkod",
                                                   "CSerial", "TAciklama", "TBarkod",   "TSerial",
                                                   "CStok",   "TMiktar",   "AfterPanel" };
        QTest::newRow("RB") << "RB"
                            << ""
                            << QStringList { "CBelge", "CPrint",    "TSeriNo",   "TSiraNo", "CCari",
                                             "DBelge", "DSevk",     "TIsk1",     "TIsk2",   "TIsk3",
                                             "CKdv",   "TAciklama", "AfterPanel" };
        QTest::newRow("RC") << "RC"
                            << ""
                            << QStringList { "CBelge",  "CPrint",    "TSeriNo", "TSiraNo",
                                             "CCari",   "DBelge",    "DSevk",   "TIsk1",
                                             "TIsk2",   "TIsk3",     "CKdv",    "CBarkod",
                                             "CSerial", "TAciklama", "TBarkod", "TSerial",
                                             "CStok",   "TMiktar",   "TFiyat",  "AfterPanel" };
        QTest::newRow("RX account statement")
            << "RX"
            << "0" << QStringList { "CCari", "BStok", "BTar1", "DTarA1", "DTarB1", "AfterPanel" };
        QTest::newRow("RX cheques")
            << "RX"
            << "7" << QStringList { "ODisarida", "BYeni", "BSil", "BKaydet", "AfterPanel" };
    }
    // Starts on the first name of the walk and presses Tab until as many names have been collected
    // as the row lists. Every row ends on `AfterPanel`, so the walk must leave the panel after its
    // last field.
    void tabOrder()
    {
        QFETCH(QString, panel);
        QFETCH(QString, page);
        QFETCH(QStringList, walk);
        HostedPanel host(progId(panel));
        if (!page.isEmpty())
            host.child<QLineEdit>("XTTab")->setText(page);
        host.child(("X" + walk.first()).toLatin1().constData())->setFocus();
        QStringList visited { host.focusedName() };
        // Presses Tab `walk.size() - 1` times. The RX cheques row has five names, so Tab is
        // pressed four times.
        while (visited.size() < walk.size()) {
            HostedPanel::press(Qt::Key_Tab);
            visited << host.focusedName();
        }
        // The whole sequence is compared, so a field that is skipped, repeated or out of order
        // fails the row.
        QCOMPARE(visited, walk);
    }

    // Whole text selected on focus, however the focus came; an empty field stays as it is.
    void selectAllOnFocus_data()
    {
        // Each row gives a line edit and the text to put in it. The empty barcode row checks that
        // focusing an empty field leaves no selection and does not misbehave.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("RA series") << "RA"
                                   << "XTSeriNo"
                                   << "A";
        QTest::newRow("RA quantity") << "RA"
                                     << "XTMiktar"
                                     << "1,5";
        QTest::newRow("RA empty barcode") << "RA"
                                          << "XTBarkod"
                                          << "";
        QTest::newRow("RB discount") << "RB"
                                     << "XTIsk2"
                                     << "10";
        QTest::newRow("RC price") << "RC"
                                  << "XTFiyat"
                                  << "12,50";
        QTest::newRow("RX up percent") << "RX"
                                       << "XTArti"
                                       << "0";
        QTest::newRow("RX down percent") << "RX"
                                         << "XTEksi"
                                         << "15";
    }
    // Checks that the whole text is selected when the focus arrives by `setFocus` and by mouse
    // clicks at several caret positions, and that typing then replaces it.
    void selectAllOnFocus()
    {
        QFETCH(QString, panel);
        QFETCH(QString, property);
        QFETCH(QString, text);
        HostedPanel host(progId(panel));
        // RX fields used here live on the page chosen by writing "1" to `XTTab`.
        if (panel == u"RX")
            host.child<QLineEdit>("XTTab")->setText("1");
        auto *field = host.child<QLineEdit>(property.toLatin1().constData());
        field->setText(text);
        // With the caret at the start and nothing selected, any selection seen later can only come
        // from the focus handling.
        field->setCursorPosition(0);
        // Moves the focus away first so the next `setFocus` is a real focus-in and not a call on a
        // widget that already has the focus.
        host.after->setFocus();
        field->setFocus();
        QCOMPARE(field->selectedText(), text);
        // For the empty row, `selectedText` is empty and `hasSelectedText` must be false. For
        // every other row it must be true.
        QCOMPARE(field->hasSelectedText(), !text.isEmpty());
        // A click anywhere in the text selects it too, so typing replaces it.
        for (const int cursor : { 0, int(text.size() / 2), int(text.size()) }) {
            // Clicks at the start, middle and end of the text; "1,5" gives positions 0, 1 and 3,
            // while an empty field gives 0 three times. Each click starts from a focus-in, since
            // the focus is moved away before it.
            host.after->setFocus();
            kxtest::clickAtCursor(field, cursor);
            QVERIFY(field->hasFocus());
            QCOMPARE(field->selectedText(), text);
        }
        // Because the text is fully selected, one typed "7" leaves exactly "7". In the empty row
        // it is simply inserted.
        kxtest::typeText(field, QStringLiteral("7"));
        QCOMPARE(field->text(), QStringLiteral("7"));
    }

    // A click beside the untouched zero of a quantity, a price or a percentage selects it, so
    // typing replaces it; in the other fields it puts the caret there, as before.
    void clickBesideZero_data()
    {
        // `zero` is the field's starting text and `after7` is the text expected after clicking
        // right of it and typing 7. The numeric rows expect "7" because the zero was selected; the
        // "as before" rows expect "07" because the caret went to the end.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("zero");
        QTest::addColumn<QString>("after7");
        QTest::newRow("RA quantity") << "RA"
                                     << "XTMiktar"
                                     << "0"
                                     << "7";
        QTest::newRow("RC quantity") << "RC"
                                     << "XTMiktar"
                                     << "0,000"
                                     << "7";
        QTest::newRow("RC price") << "RC"
                                  << "XTFiyat"
                                  << "0,00"
                                  << "7";
        QTest::newRow("RC discount") << "RC"
                                     << "XTIsk2"
                                     << "0"
                                     << "7";
        QTest::newRow("RB discount") << "RB"
                                     << "XTIsk3"
                                     << "0"
                                     << "7";
        QTest::newRow("RX up percent") << "RX"
                                       << "XTArti"
                                       << "0"
                                       << "7";
        QTest::newRow("RX down percent") << "RX"
                                         << "XTEksi"
                                         << "0"
                                         << "7";
        QTest::newRow("RA series, as before") << "RA"
                                              << "XTSeriNo"
                                              << "0"
                                              << "07";
        QTest::newRow("RC barcode, as before") << "RC"
                                               << "XTBarkod"
                                               << "0"
                                               << "07";
        QTest::newRow("RB number, as before") << "RB"
                                              << "XTSiraNo"
                                              << "0"
                                              << "07";
    }
    // Focuses the field by Tab reason, clicks on the empty space right of its text, types 7, and
    // compares the result with the row's expected text.
    void clickBesideZero()
    {
        QFETCH(QString, panel);
        QFETCH(QString, property);
        QFETCH(QString, zero);
        QFETCH(QString, after7);
        HostedPanel host(progId(panel));
        QVERIFY(host.ready);
        if (panel == u"RX")
            host.child<QLineEdit>("XTTab")->setText("1");
        auto *field = host.child<QLineEdit>(property.toLatin1().constData());
        field->setText(zero);
        host.after->setFocus();
        // With `Qt::TabFocusReason` the field behaves as if it had been reached by the tab walk,
        // and the whole zero must be selected then.
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(field->selectedText(), zero);
        // On the empty part right of the left-aligned text.
        const QPoint beside = kxtest::pointBesideText(field);
        // Confirms that the click point maps to the caret position after the last character, for
        // example 5 for "0,000". A layout that puts the point elsewhere would make the row test
        // the wrong case.
        QCOMPARE(field->cursorPositionAt(beside), int(zero.size()));
        // This click lands on a field that already has the focus, so it is the click itself, not
        // the focus-in, that must keep or drop the selection.
        QTest::mouseClick(field, Qt::LeftButton, {}, beside);
        kxtest::typeText(field, QStringLiteral("7"));
        QCOMPARE(field->text(), after7);
    }

    // A click on any part of a panel's date field, then a whole date typed, takes that date
    // at once; a year alone changes the year.
    void dateAfterAClick_data()
    {
        // `cursor` is the caret index inside the date's text where the click lands: 1 for the day,
        // 4 for the month, 8 for the year. `typed` is either a whole date or, in the last row,
        // only a year, which must show as the first day of the first month of that year.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("RA date, day") << "RA"
                                      << "XDBelge" << 1 << "15.01.2027"
                                      << "15.01.2027";
        QTest::newRow("RB date, month") << "RB"
                                        << "XDBelge" << 4 << "15.01.2027"
                                        << "15.01.2027";
        QTest::newRow("RC dispatch, year") << "RC"
                                           << "XDSevk" << 8 << "15.01.2027"
                                           << "15.01.2027";
        QTest::newRow("RX VAT range, year") << "RX"
                                            << "XDTarA5" << 8 << "10.12.2026"
                                            << "10.12.2026";
        QTest::newRow("RX VAT range, middle") << "RX"
                                              << "XDTarA5" << 5 << "10.12.2026"
                                              << "10.12.2026";
        QTest::newRow("RX VAT range, year alone") << "RX"
                                                  << "XDTarA5" << 8 << "2027"
                                                  << "01.01.2027";
    }
    // Sets a known date, clicks into the inner line edit at the row's position, types, and checks
    // that the shown date changes at once and is still the same after leaving by Tab.
    void dateAfterAClick()
    {
        QFETCH(QString, panel);
        QFETCH(QString, property);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        HostedPanel host(progId(panel));
        if (panel == u"RX")
            host.child<QLineEdit>("XTTab")->setText("4");
        auto *date = host.child<kx::DateField>(property.toLatin1().constData());
        QVERIFY(date && date->isVisible());
        // `setDateText` reports whether the text was accepted. A rejected start date would leave
        // nothing known to compare against.
        QVERIFY(date->setDateText(QStringLiteral("01.01.2026")));
        host.after->setFocus();
        // The click goes to the date field's inner edit because that is where the caret positions
        // live. The focus check after it is on the date field itself.
        kxtest::clickAtCursor(kxtest::innerEdit(date), cursor);
        QVERIFY(date->hasFocus());
        QTest::keyClicks(date, typed);
        // Checked before leaving, so the date must be taken while typing, not only on focus-out.
        QCOMPARE(date->DateText(), shown);
        // Leaving by Tab must neither undo nor change the date just typed.
        QTest::keyClick(date, Qt::Key_Tab);
        QVERIFY(!date->hasFocus());
        QCOMPARE(date->DateText(), shown);
    }

    // Coming back to the window from another program leaves the caret where it was: the next
    // key must not replace the whole text.
    void activationKeepsTheCaret_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("property");
        QTest::newRow("RA note") << "RA"
                                 << "XTAciklama";
        QTest::newRow("RB series") << "RB"
                                   << "XTSeriNo";
        QTest::newRow("RC price") << "RC"
                                  << "XTFiyat";
    }
    // Puts the caret at position 2 in a focused field, switches to another top-level window and
    // back, and requires the focus to return to that field with no selection and the caret still
    // at 2.
    void activationKeepsTheCaret()
    {
        QFETCH(QString, panel);
        QFETCH(QString, property);
        HostedPanel host(progId(panel));
        auto *field = host.child<QLineEdit>(property.toLatin1().constData());
        field->setText(QStringLiteral("12,50 TL"));
        field->setFocus();
        field->setCursorPosition(2);
        // A separate top-level widget stands in for another program's window. Waiting until it is
        // active makes sure the panel's window really lost activation.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        host.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
        QCOMPARE(QApplication::focusWidget(), field);
        // Shows that the select-all of `selectAllOnFocus` is not applied when the window itself is
        // activated again.
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 2);
    }

    // Enter in a combo's open list takes the highlighted entry with the combo's event, as a
    // click there does; the panel's Enter rule is for its fields, not for the list.
    void enterInTheOpenListChooses_data()
    {
        // Rows with an empty `event` (the RX combos) neither count events nor check one. The page
        // column opens the RX page holding the combo.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("event");
        QTest::newRow("RA account") << "RA"
                                    << ""
                                    << "XCCari"
                                    << "CCariCL";
        QTest::newRow("RA stock") << "RA"
                                  << ""
                                  << "XCStok"
                                  << "CStokCL";
        QTest::newRow("RA direction list") << "RA"
                                           << ""
                                           << "XCBelge"
                                           << "CBelgeCL";
        QTest::newRow("RB account") << "RB"
                                    << ""
                                    << "XCCari"
                                    << "CCariCL";
        QTest::newRow("RC stock") << "RC"
                                  << ""
                                  << "XCStok"
                                  << "CStokCL";
        QTest::newRow("RX account") << "RX"
                                    << "0"
                                    << "XCCari"
                                    << "";
        QTest::newRow("RX stock") << "RX"
                                  << "5"
                                  << "XCStok"
                                  << "";
    }
    // Opens a combo's list, moves one step down and presses Enter inside the list. The entry at
    // index 1 must be chosen, its event raised once, and the focus must stay on the combo.
    void enterInTheOpenListChooses()
    {
        QFETCH(QString, panel);
        QFETCH(QString, page);
        QFETCH(QString, property);
        QFETCH(QString, event);
        HostedPanel host(progId(panel));
        QVERIFY(host.ready);
        if (!page.isEmpty())
            host.child<QLineEdit>("XTTab")->setText(page);
        auto *combo = host.child<kx::ComboBox>(property.toLatin1().constData());
        // Only editable combos get the three sample entries; fixed lists such as the RA direction
        // list use the entries they already hold.
        if (combo->isEditable())
            combo->AddItems({ "ALFA (1)", "BETA (2)", "GAMA (3)" });
        if (!event.isEmpty())
            host.countEvents({ event });
        combo->setFocus();
        // Recorded before the list opens, so the final check shows that Enter in the list did not
        // start the field walk.
        const QString focusedBefore = host.focusedName();
        combo->showPopup();
        // `QTRY_VERIFY` polls until the view is visible or a timeout passes, because the popup may
        // not be shown at once.
        QTRY_VERIFY(combo->view()->isVisible());
        // The open list stands on its first entry; one step down is the second.
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // Waits for the list to close, which shows that the Enter in the view was taken as a
        // choice.
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->ListIndex(), 1);
        if (!event.isEmpty())
            QCOMPARE(host.raised.value(event), 1);
        // The choice only: the walk to the next field is Enter's in the field, not in the list.
        QCOMPARE(host.focusedName(), focusedBefore);
    }

    // A completed entry is chosen, with its event, before the Enter rule walks on: the host's
    // handler already reads the choice.
    void enterChoosesTheCompletedEntryFirst_data()
    {
        // `typed` is entered one letter at a time. `chosen` is the index the completion must
        // choose, with -1 when nothing matches, and `focusAfter` is where the Enter walk must end.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("RA account") << "RA"
                                    << "XCCari"
                                    << "CCariCL"
                                    << "be" << 1 << "DBelge";
        QTest::newRow("RB account, Turkish letters") << "RB"
                                                     << "XCCari"
                                                     << "CCariCL"
                                                     << "çi" << 3 << "DBelge";
        QTest::newRow("RC stock") << "RC"
                                  << "XCStok"
                                  << "CStokCL"
                                  << "ga" << 2 << "TMiktar";
        QTest::newRow("RA stock, no entry") << "RA"
                                            << "XCStok"
                                            << "CStokCL"
                                            << "x" << -1 << "TMiktar";
    }
    // Types a prefix into a combo, presses Enter, and checks that the completed entry is chosen
    // and its event raised before the focus walks on, with the handler already seeing the new
    // index.
    void enterChoosesTheCompletedEntryFirst()
    {
        QFETCH(QString, panel);
        QFETCH(QString, property);
        QFETCH(QString, event);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(QString, focusAfter);
        HostedPanel host(progId(panel));
        QVERIFY(host.ready);
        auto *combo = host.child<kx::ComboBox>(property.toLatin1().constData());
        // Four entries. In the first row "be" completes to "BETA (2)" at index 1, and "ga"
        // completes to "GAMA (3)" at index 2.
        combo->AddItems({ "ALFA (1)", "BETA (2)", "GAMA (3)", "Çini Ağa (4)" });
        QList<int> seen;
        // Records `ListIndex` at the moment the event fires. Seeing `chosen` here proves the
        // choice came before the handler ran, not after the walk.
        kx::ConnectPanelEvent(host.panel, event, host.window.get(),
                              [&] { seen << combo->ListIndex(); });
        combo->setFocus();
        for (const QChar character : typed)
            HostedPanel::type(QString(character));
        HostedPanel::press(Qt::Key_Return);
        QCOMPARE(combo->ListIndex(), chosen);
        // With no match (-1) the handler must not run at all, yet the walk still moves on, as the
        // "x" row expects with `TMiktar`.
        QCOMPARE(seen, chosen >= 0 ? QList<int> { chosen } : QList<int>());
        QCOMPARE(host.focusedName(), focusAfter);
    }

    void fold_data()
    {
        // Each row pairs one typed character with what the combo must show for it. Lowercase ASCII
        // and the Turkish letters become plain ASCII capitals, while digits, the blank and other
        // accented letters such as "ð" or "é" pass through unchanged.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("i") << "i"
                           << "I";
        QTest::newRow("dotless ı") << "ı"
                                   << "I";
        QTest::newRow("dotted İ") << "İ"
                                  << "I";
        QTest::newRow("ş") << "ş"
                           << "S";
        QTest::newRow("Ş") << "Ş"
                           << "S";
        QTest::newRow("ğ") << "ğ"
                           << "G";
        QTest::newRow("Ğ") << "Ğ"
                           << "G";
        QTest::newRow("ü") << "ü"
                           << "U";
        QTest::newRow("Ü") << "Ü"
                           << "U";
        QTest::newRow("ç") << "ç"
                           << "C";
        QTest::newRow("Ç") << "Ç"
                           << "C";
        QTest::newRow("ö") << "ö"
                           << "O";
        QTest::newRow("Ö") << "Ö"
                           << "O";
        QTest::newRow("a") << "a"
                           << "A";
        QTest::newRow("z") << "z"
                           << "Z";
        QTest::newRow("upper Q") << "Q"
                                 << "Q";
        QTest::newRow("digit") << "7"
                               << "7";
        QTest::newRow("blank") << " "
                               << " ";
        QTest::newRow("Latin-1 eth") << "ð"
                                     << "ð";
        QTest::newRow("Latin-1 y acute") << "ý"
                                         << "ý";
        QTest::newRow("Latin-1 thorn") << "þ"
                                       << "þ";
        QTest::newRow("e acute") << "é"
                                 << "é";
    }
    // Every account and stock combo of every panel folds what is typed into it.
    void fold()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Hosts a new panel for each listed combo, so every combo starts empty and a failure names
        // the panel and property that broke.
        for (const auto &[panel, property] : FoldingCombos) {
            HostedPanel host(progId(panel));
            kx::ComboBox *combo = focusedCombo(host, panel, property);
            HostedPanel::type(typed);
            // The character is typed twice so the check also requires the second one to be
            // appended rather than replacing the first: "i" then "i" must show "II".
            HostedPanel::type(typed);
            // `QVERIFY2` adds the panel and property to the failure message, since one row covers
            // seven combos.
            QVERIFY2(combo->Text() == shown + shown, qPrintable(panel + "." + property));
        }
    }

    // Text pasted into an account or stock combo, with Ctrl+V or by its context menu, comes
    // in folded as typed letters do.
    void pastedTextIsFolded_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+V") << false;
        QTest::newRow("context menu") << true;
    }
    // Pastes one clipboard text into each folding combo, by Ctrl+V or through the line edit's
    // context menu, and requires the folded form.
    void pastedTextIsFolded()
    {
        QFETCH(bool, byMenu);
        // The clipboard is set once before the loop and is the same for every combo.
        QApplication::clipboard()->setText(QStringLiteral("çağrı ltd. şti."));
        for (const auto &[panel, property] : FoldingCombos) {
            HostedPanel host(progId(panel));
            kx::ComboBox *combo = focusedCombo(host, panel, property);
            if (byMenu) {
                kxtest::pasteByContextMenu(combo->lineEdit(), 0);
            } else {
                HostedPanel::press(Qt::Key_V, Qt::ControlModifier);
            }
            // Expected fold of the clipboard text: "ç", "ğ", "ı" and "ş" become "C", "G", "I" and
            // "S", the other letters become capitals, and the dots and blanks stay.
            QVERIFY2(combo->Text() == QStringLiteral("CAGRI LTD. STI."),
                     qPrintable(panel + "." + property + ": " + combo->Text()));
        }
    }

    // The arrow keys move from the entry that the typed letters complete to, and choose it
    // with its event.
    void arrowKeysMoveFromTheCompletion_data()
    {
        // `keys` are the arrow presses after the typed prefix, and `chosen` is the index they must
        // end on.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("be, Down") << "be" << QList<int> { Qt::Key_Down } << 2;
        QTest::newRow("al, Down, Down") << "al" << QList<int> { Qt::Key_Down, Qt::Key_Down } << 2;
        QTest::newRow("ga, Up") << "ga" << QList<int> { Qt::Key_Up } << 2;
    }
    // Uses five entries at indices 0 to 4. "be" completes to index 1 and Down gives 2; "al"
    // completes to 0 and two Downs give 2; "ga" completes to 3 and Up gives 2.
    void arrowKeysMoveFromTheCompletion()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        HostedPanel host(progId("RA"));
        QVERIFY(host.ready);
        auto *combo = host.child<kx::ComboBox>("XCCari");
        combo->AddItems({ "ALFA TICARET (1)", "BETA LTD (2)", "CAGLAR INSAAT (4)", "GAMA AS (3)",
                          "ISIK GIDA (5)" });
        QList<int> seen;
        kx::ConnectPanelEvent(host.panel, "CCariCL", host.window.get(),
                              [&] { seen << combo->ListIndex(); });
        combo->setFocus();
        for (const QChar character : typed)
            HostedPanel::type(QString(character));
        for (int key : keys)
            HostedPanel::press(Qt::Key(key));
        QCOMPARE(combo->ListIndex(), chosen);
        // The combo's text must become the whole chosen entry, not the typed prefix.
        QCOMPARE(combo->Text(), combo->List(chosen));
        QVERIFY(!seen.isEmpty());
        // Only the last recorded event is checked, because earlier steps such as the completion
        // may also raise it. It must report the final index.
        QCOMPARE(seen.last(), chosen);
    }

    // Only the account and stock combos fold.
    void otherFieldsKeepWhatIsTyped()
    {
        // A plain description field must keep the letters as typed, unlike the combos in
        // `FoldingCombos`.
        HostedPanel host(progId("RC"));
        auto *description = host.child<QLineEdit>("XTAciklama");
        description->setFocus();
        for (const QString &letter :
             { QStringLiteral("ş"), QStringLiteral("i"), QStringLiteral("ç") })
            HostedPanel::type(letter);
        // Each letter is typed on its own, so the check also shows that the three keys were
        // appended in order.
        QCOMPARE(description->text(), QStringLiteral("şiç"));
    }

    // Leaving the document date always overwrites the dispatch date, also unchanged.
    void dispatchDateFollows_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("RA by Tab") << "RA" << false;
        QTest::newRow("RB by Enter") << "RB" << true;
        QTest::newRow("RC by Tab") << "RC" << false;
    }
    // Gives the document and dispatch dates different values, leaves the document date by Tab or
    // Enter, and requires the dispatch date to take the document date's value.
    void dispatchDateFollows()
    {
        QFETCH(QString, panel);
        QFETCH(bool, byEnter);
        HostedPanel host(progId(panel));
        auto *document = host.child<kx::DateField>("XDBelge");
        auto *dispatch = host.child<kx::DateField>("XDSevk");
        document->setDateText("01.02.2026");
        dispatch->setDateText("05.03.2026");
        document->setFocus();
        // The RB row leaves by Enter, so the copy must happen on leaving the field either way.
        HostedPanel::press(byEnter ? Qt::Key_Return : Qt::Key_Tab);
        QCOMPARE(dispatch->DateText(), QStringLiteral("01.02.2026"));
        // A dispatch date entered after it is overwritten on the next pass.
        dispatch->setDateText("09.09.2026");
        // Focusing the document date and then moving away without changing anything is enough for
        // the dispatch date to be overwritten again.
        document->setFocus();
        host.after->setFocus();
        QCOMPARE(dispatch->DateText(), QStringLiteral("01.02.2026"));
        // The document date itself must not change through the copy.
        QCOMPARE(document->DateText(), QStringLiteral("01.02.2026"));
    }

    // Which child raises which event; typing, focus walks and the fixed lists raise none.
    void childEvents_data()
    {
        // `action` selects how the child is changed: "key" presses Down, "code" sets the list
        // index, "clear" empties the combo, "type" types a digit, and "text" sets the text from
        // code. `event` is the only event expected, or empty for none.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("event");
        QTest::newRow("RA direction by key") << "RA"
                                             << "XCBelge"
                                             << "key"
                                             << "CBelgeCL";
        QTest::newRow("RA account by code") << "RA"
                                            << "XCCari"
                                            << "code"
                                            << "CCariCL";
        QTest::newRow("RA barcode switch by key") << "RA"
                                                  << "XCBarkod"
                                                  << "key"
                                                  << "CBarkodCL";
        QTest::newRow("RA serial switch by code") << "RA"
                                                  << "XCSerial"
                                                  << "code"
                                                  << "CSerialCL";
        QTest::newRow("RA stock by code") << "RA"
                                          << "XCStok"
                                          << "code"
                                          << "CStokCL";
        QTest::newRow("RA account typed") << "RA"
                                          << "XCCari"
                                          << "type"
                                          << "";
        QTest::newRow("RA account cleared") << "RA"
                                            << "XCCari"
                                            << "clear"
                                            << "";
        QTest::newRow("RB VAT by key") << "RB"
                                       << "XCKdv"
                                       << "key"
                                       << "CKdvCL";
        QTest::newRow("RB discount typed") << "RB"
                                           << "XTIsk1"
                                           << "type"
                                           << "TIsk1CH";
        QTest::newRow("RB discount by host") << "RB"
                                             << "XTIsk2"
                                             << "text"
                                             << "TIsk2CH";
        QTest::newRow("RB third discount by host") << "RB"
                                                   << "XTIsk3"
                                                   << "text"
                                                   << "TIsk3CH";
        QTest::newRow("RB description typed") << "RB"
                                              << "XTAciklama"
                                              << "type"
                                              << "";
        QTest::newRow("RC VAT by code") << "RC"
                                        << "XCKdv"
                                        << "code"
                                        << "CKdvCL";
        QTest::newRow("RC barcode switch by key") << "RC"
                                                  << "XCBarkod"
                                                  << "key"
                                                  << "CBarkodCL";
        QTest::newRow("RC stock by code") << "RC"
                                          << "XCStok"
                                          << "code"
                                          << "CStokCL";
        QTest::newRow("RC first discount typed") << "RC"
                                                 << "XTIsk1"
                                                 << "type"
                                                 << "TIsk1CH";
        QTest::newRow("RC price typed") << "RC"
                                        << "XTFiyat"
                                        << "type"
                                        << "";
        QTest::newRow("RC copies by key") << "RC"
                                          << "XCPrint"
                                          << "key"
                                          << "";
    }
    // Changes one child in the row's way and compares the full map of counted events with what the
    // row expects, so an event that fires in addition to, or instead of, the expected one fails.
    void childEvents()
    {
        QFETCH(QString, panel);
        QFETCH(QString, property);
        QFETCH(QString, action);
        QFETCH(QString, event);
        HostedPanel host(progId(panel));
        // Counting starts before the combo gets its entry and the focus, so events caused by those
        // steps are counted as well.
        host.countEvents(DocumentEvents);
        QWidget *child = host.child(property.toLatin1().constData());
        // The cast is null for line edits. The "code" and "clear" rows all name combos.
        auto *combo = qobject_cast<kx::ComboBox *>(child);
        // Editable combos get a single entry so that pressing Down or setting index 0 has
        // something to choose.
        if (combo && combo->isEditable())
            combo->AddItem("ACME TİCARET (120.01)");
        child->setFocus();
        if (action == u"key") {
            HostedPanel::press(Qt::Key_Down);
        } else if (action == u"code") {
            // `setListIndex` reports success. Index 0 is the entry just added for editable combos,
            // or the first fixed entry otherwise.
            QVERIFY(combo->setListIndex(0));
        } else if (action == u"clear") {
            combo->setListIndex(-1);
            combo->setText(QString());
        } else if (action == u"type") {
            HostedPanel::type("5");
        } else if (action == u"text") {
            // Sets the text from code, as a host would, and the discount rows still expect their
            // change event.
            qobject_cast<QLineEdit *>(child)->setText("10");
        }
        QMap<QString, int> expected;
        if (!event.isEmpty())
            expected.insert(event, 1);
        // `QMap` equality covers both the event names and their counts. Each row therefore needs
        // exactly one raise of its event and no other, or an empty map.
        QCOMPARE(host.raised, expected);
    }

private:
    // Owned by the test object, so the directory exists from `initTestCase` through the last slot
    // and is removed when the object is destroyed.
    QTemporaryDir configHome;
};

KX_TEST(TestPanelKeys)
#include "tst_panel_keys.moc"
