// Command dispatch of the main window: the rights of other computers and the page-bound commands.
#include "app/card_editor.h"
#include "app/main_window.h"
#include "app/panel_loader.h"
#include "app/ribbon_menu.h"
#include "core/document_panels.h"
#include "core/messages.h"
#include "core/rights.h"
#include "core/state.h"
#include "core/version_check.h"
#include "platform/combo_box.h"
#include "platform/date_field.h"
#include "platform/grid.h"
#include "platform/ribbon.h"
#include "platform/zip.h"
#include "tests/app/events_window.h"
#include "tests/core/document_view.h"
#include "tests/support/builders.h"
#include "tests/support/clicking.h"
#include "tests/support/fixture.h"
#include "tests/support/kxtest.h"
#include "tests/support/page_server.h"
#include "tests/support/report_checks.h"
#include "tests/support/typing.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace kxtest;

namespace {

const QString NoPermissionText
    = QStringLiteral("Kantarix'nin kurulu olduğu ana bilgisayardaki ayarlara göre;\r\n"
                     "bu menüye erişim izniniz bulunmamaktadır!");

// Counts the recorded messages whose text equals the refusal notice exactly, line break included;
// other messages are ignored. The tests compare the result with 0 or 1 to tell whether a right
// check refused.
int noPermissionNotices()
{
    int count = 0;
    for (const kx::MessageRecord &record : kx::messageScript().shown)
        count += record.text == NoPermissionText ? 1 : 0;
    return count;
}

// Every row of the documents table, read back: what a refused path must leave.
QStringList documentRows()
{
    // The query orders by id, so two reads compare equal as lists only when the same rows hold the
    // same values in the same order. This is how a refused path is shown to have written or
    // deleted nothing.
    kx::Recordset rs;
    rs.Open(QStringLiteral("select id, bmod, belgeid, serino, sirano, nakit, yekun, stokid from "
                           "\"1Belge\" order by id"),
            *kx::state().Conn);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList row;
        // The bound of 8 matches the eight columns selected above. Each row is joined with '|'
        // into one string, so the whole table becomes one comparable list.
        for (int c = 0; c < 8; ++c)
            row << rs.Fields(c).toString();
        rows << row.join(u'|');
    }
    return rows;
}

// Takes a snapshot of nine visible fields of the payment form in a fixed order, so a before list
// and an after list compare field by field. guardedPaths uses it to prove that a refused save
// leaves the form exactly as it was.
QStringList paymentFields(const kx::FOdeme &form)
{
    return { form.CBelge->Text(), form.TSerino->text(),    form.TSirano->text(),
             form.CCari->Text(),  form.DBelge->DateText(), form.TNakit->text(),
             form.TCek->text(),   form.TYekun->text(),     form.TAciklama->text() };
}

} // namespace

// Checks the two right lookups against the settings row with id 53, where column aN holds the
// stored value for right N.
class TestRights : public QObject
{
    Q_OBJECT

private slots:
    // On the main computer the rows grant even a stored "0" or an empty value. On other computers,
    // "1", "2,5" and " 1" grant, while "0", "0.0", an empty value and a word refuse.
    void rightOfColumn_data()
    {
        QTest::addColumn<bool>("mainComputer");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("granted");

        QTest::newRow("main computer ignores 0")
            << true << int(kx::RightSaveDocument) << "0" << true;
        QTest::newRow("main computer ignores empty")
            << true << int(kx::RightSettings) << "" << true;
        QTest::newRow("one grants") << false << int(kx::RightNewStock) << "1" << true;
        QTest::newRow("other number grants") << false << int(kx::RightEditCari) << "2,5" << true;
        QTest::newRow("leading blank") << false << int(kx::RightDeleteStock) << " 1" << true;
        QTest::newRow("zero refuses") << false << int(kx::RightSaveDocument) << "0" << false;
        QTest::newRow("zero point zero") << false << int(kx::RightSavedDocuments) << "0.0" << false;
        QTest::newRow("empty refuses") << false << int(kx::RightSettings) << "" << false;
        QTest::newRow("word refuses") << false << int(kx::RightDeleteCari) << "evet" << false;
    }
    void rightOfColumn()
    {
        QFETCH(bool, mainComputer);
        QFETCH(int, column);
        QFETCH(QString, stored);
        QFETCH(bool, granted);

        // Each row gets a fresh fixture, so the value written to row 53 cannot leak into the next
        // row.
        Fixture fixture;
        fixture.login(1);
        // The value is written before loadLists, so the loaded settings carry it. MainComputer is
        // set after loading, so the flag the row chooses is the one in force during the checks.
        kx::state().Conn->Execute(
            QStringLiteral("update \"1Ayar\" set a%1=? where id=53").arg(column), { stored });
        fixture.loadLists();
        kx::state().MainComputer = mainComputer;

        // HasRight answers silently and CheckRight gives the same answer, but shows the notice
        // once when it refuses. For the "zero refuses" row: HasRight is false with 0 notices, then
        // CheckRight is false and the count becomes 1.
        QCOMPARE(kx::HasRight(column), granted);
        QCOMPARE(noPermissionNotices(), 0);
        QCOMPARE(kx::CheckRight(column), granted);
        QCOMPARE(noPermissionNotices(), granted ? 0 : 1);
    }

    // Each column guards only itself: refusing one leaves its neighbours granted.
    void columnsAreSeparate()
    {
        Fixture fixture;
        fixture.login(1);
        // a7 is the only '0' written. The loop below therefore assumes that RightSaveDocument is
        // column 7 and that RightNewStock through RightSettings covers a1 to a9.
        kx::state().Conn->Execute(
            QStringLiteral("update \"1Ayar\" set a1='1',a2='1',a3='1',a4='1',a5='1',a6='1',"
                           "a7='0',a8='1',a9='1' where id=53"));
        fixture.loadLists();
        kx::state().MainComputer = false;
        for (int column = kx::RightNewStock; column <= kx::RightSettings; ++column)
            QCOMPARE(kx::HasRight(column), column != kx::RightSaveDocument);
    }
};

KX_TEST(TestRights)

// Receives the addresses that the program opens with the desktop services.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Collects every address handed to the handler, in the order they were opened.
    // helpOpensTheProductPage expects exactly one.
    QList<QUrl> opened;
public slots:
    // The slot name must match the "open" passed to QDesktopServices::setUrlHandler, because the
    // desktop services call the handler by that method name.
    void open(const QUrl &url) { opened << url; }
};

// Each test starts its own EventsWindow, adds the cards it needs, and only then starts the main
// window, so the lists and panels load those cards. Modal windows opened by a command are handled
// from a zero-delay timer queued before the command runs. The tests then check the recorded
// messages, the state, and the tables.
class TestCommandDispatch : public QObject
{
    Q_OBJECT

    QStringList accounts = { "ALI", "BEKIR", "CEMAL", "DURSUN", "ERKAN" };

    // Adds accounts numbered 1 up to accountCount, named from accounts in order, plus the two
    // stock cards VIDA and SOMUN. accountCount must not exceed the five names in accounts.
    void addCards(int accountCount = 5)
    {
        for (int i = 0; i < accountCount; ++i)
            addAccount(QString::number(i + 1), accounts.at(i));
        addStock("1", "VIDA");
        addStock("2", "SOMUN");
    }
    // Returns the number of records a query finds. Callers select ids under a where clause, so
    // this counts the matching rows.
    static int countWhere(const QString &sql)
    {
        kx::Recordset rs;
        rs.Open(sql, *kx::state().Conn);
        return rs.RecordCount();
    }
    // Collects the XCCari list of each of the four panels. qobject_cast yields null when the field
    // is not a ComboBox, which softDeleteAccount checks before using an entry.
    static QList<kx::ComboBox *> accountLists(kx::FMain &w)
    {
        QList<kx::ComboBox *> lists;
        for (QObject *panel : { static_cast<QObject *>(w.RA1), static_cast<QObject *>(w.RB1),
                                static_cast<QObject *>(w.RC1), static_cast<QObject *>(w.RX1) })
            lists << qobject_cast<kx::ComboBox *>(kx::panelField(panel, "XCCari"));
        return lists;
    }

    // The ribbon's new-card command, the editor filled with the name and saved, no further card.
    static void saveNewCard(kx::FMain &w, int command, const QString &name)
    {
        // Only command 121 is taken as a stock card; every other command is treated as an account.
        // The two kinds fill different editor text fields: 1 for stock, 19 for an account.
        const bool stock = command == 121;
        kx::messageScript().answers = { kx::AnswerNo };
        // CMBar_Execute does not return while the modal editor is open. The zero-delay timer
        // therefore runs inside the editor's event loop. If no editor is up, it does nothing and
        // the later checks fail.
        QTimer::singleShot(0, [name, stock] {
            auto *editor = qobject_cast<kx::F1Pop *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            editor->Text1(stock ? 1 : 19)->setText(name);
            editor->Btn1C_Click();
        });
        w.CMBar_Execute(command);
    }
    // The panels with a stock list, or with an account list.
    static QList<QObject *> panelsListing(kx::FMain &w, bool stock)
    {
        // Stock lists sit in three panels. Account lists sit in those three and also in RB1, which
        // matches accountLists.
        QList<QObject *> panels = { w.RA1, w.RC1, w.RX1 };
        if (!stock)
            panels << w.RB1;
        return panels;
    }

private slots:
    // Runs before every test function, so recorded messages and scripted answers from an earlier
    // test never count.
    void init() { kx::messageScript().clear(); }

    // Each guarded command, refused when its own column is 0 and run when it is 1 (all other
    // columns then 0), off the main computer.
    void rights_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("editorKind"); // the card editor's kind when granted, else 0

        // The same command can be guarded by different columns depending on the page. For example,
        // 141 checks column 1 on page 1 and column 4 on page 2. editorKind is the PopKind expected
        // once the editor has opened: 1 for stock, 2 for an account.
        QTest::newRow("121 new stock on the account list") << 121 << 2 << 1 << 1;
        QTest::newRow("122 new account on the stock list") << 122 << 1 << 4 << 2;
        QTest::newRow("141 new on the stock list") << 141 << 1 << 1 << 1;
        QTest::newRow("141 new on the account list") << 141 << 2 << 4 << 2;
        QTest::newRow("142 edit stock") << 142 << 1 << 2 << 1;
        QTest::newRow("142 edit account") << 142 << 2 << 5 << 2;
        QTest::newRow("143 delete stock") << 143 << 1 << 3 << 0;
        QTest::newRow("143 delete account") << 143 << 2 << 6 << 0;
        QTest::newRow("151 save a delivery note") << 151 << 3 << 7 << 0;
        QTest::newRow("151 save an invoice") << 151 << 5 << 7 << 0;
        QTest::newRow("153 saved documents") << 153 << 4 << 8 << 0;
        QTest::newRow("108 settings") << 108 << 1 << 9 << 0;
    }
    void rights()
    {
        QFETCH(int, command);
        QFETCH(int, page);
        QFETCH(int, column);
        QFETCH(int, editorKind);
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(page);
        const int liveAccounts = countWhere("select id from \"1Cari\" where silindi=0");
        const int liveStock = countWhere("select id from \"1Stok\" where silindi=0");

        // Refused: the notice and nothing else; no question, no window, nothing written.
        env.setRights({ column });
        // answers holds one Yes and PopKind is reset to 0. After a refusal, one answer still left
        // proves no question was asked, and a PopKind of 0 proves no editor opened.
        kx::messageScript().clear();
        kx::messageScript().answers = { kx::AnswerYes };
        kx::state().PopKind = 0;
        // closeOpenedWindows returns the names of windows opened during the call. An empty join
        // means the refused command opened none.
        QCOMPARE(env.closeOpenedWindows([&] { w.CMBar_Execute(command); }).join(u','), QString());
        QCOMPARE(env.shownTexts(), QStringList { NoPermissionText });
        QCOMPARE(kx::messageScript().answers.size(), 1);
        QCOMPARE(kx::state().PopKind, 0);
        // The live card counts are unchanged and the documents table is still empty, so the
        // refusal wrote nothing.
        QCOMPARE(countWhere("select id from \"1Cari\" where silindi=0"), liveAccounts);
        QCOMPARE(countWhere("select id from \"1Stok\" where silindi=0"), liveStock);
        QCOMPARE(countWhere("select id from \"1Belge\""), 0);

        // Granted by its own column alone.
        QList<int> others;
        // setRights takes the columns to store as 0. Passing every column except this one sets
        // only this column to 1, so the command can pass on its own column alone.
        for (int c = 1; c <= 9; ++c)
            if (c != column)
                others << c;
        env.setRights(others);
        kx::messageScript().clear();
        kx::messageScript().answers = { kx::AnswerNo };
        // The card editor, the settings and the saved documents are modal windows.
        if (editorKind || command == 108 || command == 153)
            env.closeNextModal();
        // No notice may appear, and PopKind shows whether the card editor of the expected kind
        // opened. For the non-editor commands it stays 0.
        w.CMBar_Execute(command);
        QCOMPARE(noPermissionNotices(), 0);
        QCOMPARE(kx::state().PopKind, editorKind);
    }

    // The other ways to the saved documents and to saving or removing a document ask the same
    // rights as the commands: refused, only the notice, with the report, the form or the list
    // left as they were and nothing stored or deleted; granted, the path works.
    void guardedPaths_data()
    {
        // Column 8 marks the three report drill-downs. Column 7 marks the payment and cancel
        // paths, which store or delete a document.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("column");

        QTest::newRow("drill-down, account statement") << "statement" << 8;
        QTest::newRow("drill-down, VAT report") << "vat" << 8;
        QTest::newRow("drill-down, stock movements") << "movements" << 8;
        QTest::newRow("payment form, new, same number as a stored one") << "payment" << 7;
        QTest::newRow("payment form, a saved payment") << "saved payment" << 7;
        QTest::newRow("İptal Et in Kayıtlı Belgeler") << "cancel" << 7;
    }
    void guardedPaths()
    {
        QFETCH(QString, path);
        QFETCH(int, column);
        EventsWindow env;
        // The invoice (bmod 5) gets two lines, and the payment (bmod 6) stores cash as "10"
        // unformatted. Both belong to the only account, ALICI, so index 0 in any account list
        // picks it.
        const qint64 stock = addStock("1", "VIDA");
        const qint64 account = addAccount("1", "ALICI");
        const qint64 invoice = addDocument({ .bmod = 5,
                                             .cariid = account,
                                             .serino = "F",
                                             .sirano = "7",
                                             .kdv1 = "69,15",
                                             .yekun = "414,90" });
        for (const char *price : { "100,00", "245,75" })
            addLine(invoice, { .stokid = stock, .stokadi = "VIDA", .birimfiyat = price });
        // As another program may have stored it: the form shows it unformatted.
        const qint64 payment = addDocument({ .bmod = 6,
                                             .cariid = account,
                                             .serino = "T",
                                             .sirano = "1",
                                             .yekun = "10",
                                             .nakit = "10",
                                             .cek = "0,00" });
        // Grid rows are keyed in column 0 by the document kind digit followed by the id. If the
        // invoice's id is 1, for example, its key is "51".
        const QString invoiceKey = QStringLiteral("5") + QString::number(invoice);
        kx::FMain &w = env.start();

        // Only the report paths use column 8, so the choice of drill-down follows from the column
        // alone.
        const bool drillDown = column == kx::RightSavedDocuments;
        // Paths other than "payment" and the reports switch to the delivery note page.
        // pageBoundOffTheirPage shows that the saved-documents command does nothing on a page it
        // is not bound to.
        if (path == QLatin1String("statement")) {
            w.ShowPage(kx::Page::AccountStatement);
            combo(w.RX1, "XCCari")->setListIndex(0);
        } else if (path == QLatin1String("vat")) {
            w.ShowPage(kx::Page::VatReport);
        } else if (path == QLatin1String("movements")) {
            w.ShowPage(kx::Page::StockMovements);
            combo(w.RX1, "XCStok")->setListIndex(0);
        } else if (path != QLatin1String("payment")) {
            w.ShowPage(kx::Page::DeliveryNote);
        }
        // The report is built once, before both phases, so the refused and granted phases
        // double-click the same row.
        if (drillDown)
            w.CMBar_Execute(kx::Command::ShowReport);
        const int page = kx::state().CurrentPage;
        int reportRow = -1;
        // The scan starts at row 1 and keeps the last row whose key matches the invoice. A report
        // without that row leaves -1 and fails the check below.
        for (int r = 1; drillDown && r < w.Grid1->Rows(); ++r)
            if (w.Grid1->Cell(r, 0).Text() == invoiceKey)
                reportRow = r;
        QVERIFY(!drillDown || reportRow > 0);

        // The refused phase runs first, on purpose. Because it must change nothing, the granted
        // phase then works on the original data.
        for (const bool granted : { false, true }) {
            env.setRights(granted ? QList<int>() : QList<int> { column });
            kx::messageScript().clear();
            kx::messageScript().answers = { kx::AnswerYes };
            // Snapshots of the documents table and the grid, taken before each phase. The -1
            // values tell whether the timer callbacks ever reached their measurements.
            const QStringList rowsBefore = documentRows();
            const QStringList gridBefore = gridTexts(w.Grid1);
            QStringList opened;
            QStringList formBefore, formAfter;
            bool formOpenAfter = false;
            int listRowsBefore = -1, listRowsAfter = -1;
            int panelAccount = -1;

            // In the payment form once it is up: its fields, Kaydet clicked, its fields.
            const auto saveInForm = [&] {
                // The inner lambda captures by reference. This works because the command below
                // does not return until the modal form it waits for has closed.
                QTimer::singleShot(0, [&] {
                    auto *form = qobject_cast<kx::FOdeme *>(QApplication::activeModalWidget());
                    if (!form)
                        return;
                    opened << QStringLiteral("FOdeme");
                    // An editedId of 0 means a new payment. It gets the only account, serial T and
                    // number 1 (the same as the stored payment) and cash 25. This sets up a clash
                    // with the stored number.
                    if (form->editedId() == 0) {
                        form->CCari->setListIndex(0);
                        form->TSerino->setFocus(Qt::TabFocusReason);
                        form->TSerino->selectAll();
                        typeText(form->TSerino, QStringLiteral("T"));
                        QTest::keyClick(form->TSerino, Qt::Key_Tab);
                        form->TSirano->selectAll();
                        typeText(form->TSirano, QStringLiteral("1"));
                        form->TNakit->setFocus(Qt::TabFocusReason);
                        form->TNakit->selectAll();
                        typeText(form->TNakit, QStringLiteral("25"));
                        QTest::keyClick(form->TNakit, Qt::Key_Tab);
                    }
                    // The fields are read both before and after the Kaydet click. formOpenAfter
                    // records whether saving closed the form. A form still open is closed here, so
                    // the modal call can return.
                    formBefore = paymentFields(*form);
                    QTest::mouseClick(form->BKaydet, Qt::LeftButton);
                    formOpenAfter = form->isVisible();
                    formAfter = paymentFields(*form);
                    if (formOpenAfter)
                        form->close();
                });
            };

            if (drillDown) {
                // Double-clicking column 2 of the invoice row is the drill-down into the saved
                // documents. Any window it opens is closed and named in opened.
                opened = env.closeOpenedWindows([&] { doubleClickCell(w.Grid1, reportRow, 2); });
            } else if (path == QLatin1String("payment")) {
                saveInForm();
                w.CMBar_Execute(kx::Command::Payment);
            } else {
                QTimer::singleShot(0, [&] {
                    auto *list = qobject_cast<kx::FKayitli *>(QApplication::activeModalWidget());
                    if (!list)
                        return;
                    // Picks the first, and only, account so the list shows that account's
                    // documents. The row is then found by key, exactly as in the report.
                    list->CCariX->setListIndex(0);
                    const QString key = path == QLatin1String("cancel")
                        ? invoiceKey
                        : QStringLiteral("6") + QString::number(payment);
                    int row = -1;
                    for (int r = 1; r < list->Grid1->Rows(); ++r)
                        if (list->Grid1->Cell(r, 0).Text() == key)
                            row = r;
                    // For a saved payment, the form handler is queued before the row click, so it
                    // runs once the payment's form comes up modally.
                    if (path == QLatin1String("saved payment"))
                        saveInForm();
                    clickCell(list->Grid1, row, 2);
                    if (path == QLatin1String("cancel")) {
                        // The row count is read on both sides of the delete button. panelAccount
                        // records which account the RC1 panel holds afterwards.
                        listRowsBefore = list->Grid1->Rows();
                        QTest::mouseClick(list->BDel, Qt::LeftButton);
                        listRowsAfter = list->Grid1->Rows();
                        panelAccount = kx::fieldIndex(w.RC1, "XCCari");
                    }
                    list->close();
                });
                w.CMBar_Execute(kx::Command::SavedDocuments);
            }

            // The questions are read here, but only the granted checks use them.
            const QStringList questions = kx::messageScript().textsOf(QStringLiteral("question"));
            if (!granted) {
                QCOMPARE(env.shownTexts(), QStringList { NoPermissionText });
                QCOMPARE(kx::messageScript().answers.size(), 1);
                QCOMPARE(documentRows(), rowsBefore);
                // An empty PendingDocKey shows that the refused path left no document waiting to
                // be opened.
                QVERIFY(kx::state().PendingDocKey.isEmpty());
                if (drillDown) {
                    QVERIFY(opened.isEmpty());
                    QCOMPARE(kx::state().CurrentPage, page);
                    QCOMPARE(gridTexts(w.Grid1), gridBefore);
                } else if (path == QLatin1String("cancel")) {
                    QCOMPARE(listRowsAfter, listRowsBefore);
                    // A panelAccount of 0 shows that index 0, the invoice's account, is still
                    // chosen.
                    QCOMPARE(panelAccount, 0); // the picked invoice stays in its panel
                } else {
                    // On the payment paths the form does open, but the refused Kaydet leaves it
                    // open with every field unchanged.
                    QCOMPARE(opened, QStringList { "FOdeme" });
                    QVERIFY(formOpenAfter);
                    QCOMPARE(formAfter, formBefore);
                }
                continue;
            }

            QCOMPARE(noPermissionNotices(), 0);
            if (drillDown) {
                QCOMPARE(opened, QStringList { "FKayitli " + invoiceKey });
            } else if (path == QLatin1String("cancel")) {
                // Cancelling asks one question and removes the row from the list. It deletes the
                // invoice, and the rows pointing to it through belgeid, which here are its two
                // lines.
                QCOMPARE(questions,
                         QStringList { "Seçili belgeyi iptal etmek istediğinize emin misiniz?" });
                QCOMPARE(listRowsAfter, listRowsBefore - 1);
                QCOMPARE(countWhere(QStringLiteral("select id from \"1Belge\" where id=%1 or "
                                                   "belgeid=%1")
                                        .arg(invoice)),
                         0);
            } else {
                QCOMPARE(kx::messageScript().lastPopupText(),
                         QStringLiteral("Belge kaydedildi..."));
                // The new payment took the stored one's number and replaced it, after the
                // question; the edited one is written anew and its form closes.
                const bool edited = path == QLatin1String("saved payment");
                // The new payment asks one question because its number clashes with the stored
                // one. The edited payment asks none, and its form closes while the new one's stays
                // open.
                QCOMPARE(questions.size(), edited ? 0 : 1);
                QCOMPARE(formOpenAfter, !edited);
                // In both cases the stored payment's id is gone. Exactly one payment remains, with
                // its cash written formatted: "10" becomes "10,00", and the typed 25 becomes
                // "25,00".
                QCOMPARE(countWhere(
                             QStringLiteral("select id from \"1Belge\" where id=%1").arg(payment)),
                         0);
                QCOMPARE(countWhere(QStringLiteral("select id from \"1Belge\" where bmod=6 and "
                                                   "nakit='%1'")
                                        .arg(edited ? "10,00" : "25,00")),
                         1);
            }
        }
    }

    // "Döviz Kuru / Yeni Sürüm Kontrol" with the rate file missing on the web host: online, the
    // report names the failure and the rate pane keeps its placeholder; offline, nothing.
    void rateCheckCommand_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void rateCheckCommand()
    {
        QFETCH(bool, online);
        EventsWindow env;
        kx::FMain &w = env.start();
        PageServer server;
        // Only the version page is served. The rate file is not, so the rate request fails. Both
        // hosts point at the local server, so no request leaves the machine.
        server.setPage(QStringLiteral("/kx3/kxver.html"), "un = a/un pw = b/pw vrs = 0!");
        qputenv("KANTARIX_WEB_HOST", server.host().toUtf8());
        qputenv("KANTARIX_RATE_HOST", server.host().toUtf8());
        kx::messageScript().clear();
        // Notices are suppressed, so the failure report is the only shown text checked below.
        kx::messageScript().suppressNotices = true;
        // Forces the online answer for this one command. Resetting it right after keeps later
        // tests from inheriting the forced value.
        kx::onlineOverride() = online;
        w.CMBar_Execute(kx::Command::CheckRatesAndVersion);
        kx::onlineOverride().reset();
        QCOMPARE(env.shownTexts(),
                 online
                     ? QStringList { "Döviz bilgileri alınamadı!\r\nEn güncel sürüm kullanımda..." }
                     : QStringList());
        // The rate file is asked for exactly once when online and never when offline. Afterwards
        // the pane keeps its placeholder and the buy rate stays empty.
        QCOMPARE(server.requests(QStringLiteral("/kurlar/today.xml")), online ? 1 : 0);
        QCOMPARE(w.findChild<kx::RibbonStatusBar *>()->PaneText(1), kx::RatePlaceholder);
        QVERIFY(kx::state().RateUsdBuy.isEmpty());
    }

    // Record, document and report commands off their own page do nothing and say nothing,
    // rights not even asked.
    void pageBoundOffTheirPage_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("page");

        QTest::newRow("141 on a delivery note") << 141 << 3;
        QTest::newRow("142 on a report") << 142 << 6;
        QTest::newRow("143 on an invoice") << 143 << 4;
        QTest::newRow("143 on the cheques") << 143 << 13;
        QTest::newRow("151 on the stock list") << 151 << 1;
        QTest::newRow("151 on a report") << 151 << 9;
        QTest::newRow("152 on the account list") << 152 << 2;
        QTest::newRow("153 on the stock list") << 153 << 1;
        QTest::newRow("161 on a delivery note") << 161 << 3;
        QTest::newRow("163 on the account list") << 163 << 2;
    }
    void pageBoundOffTheirPage()
    {
        QFETCH(int, command);
        QFETCH(int, page);
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(page);
        // Every column is set to 0, so any right check would show the notice. An empty shown list
        // therefore proves that the command returned before asking for rights.
        env.setRights({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
        kx::messageScript().clear();
        kx::messageScript().answers = { kx::AnswerYes };
        kx::state().PopKind = 0;
        // The grid's row count is taken as a snapshot, so the check can show the command did not
        // reload or change the grid.
        const int rows = w.Grid1->Rows();

        w.CMBar_Execute(command);
        QVERIFY(kx::messageScript().shown.isEmpty());
        QCOMPARE(kx::messageScript().answers.size(), 1);
        QCOMPARE(kx::state().PopKind, 0);
        QCOMPARE(kx::state().CurrentPage, page);
        QCOMPARE(w.Grid1->Rows(), rows);
    }

    // The tabs follow the page: a tab clicked by hand is put back, so a delete on the account
    // list cannot reach another table, and a delivery note's commands stay off the list.
    void tabClickedByHand()
    {
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(kx::Page::DeliveryNote);
        QTabBar *tabs = w.TabX->tabBar();
        // Clicking tab 0 on the delivery note page is undone, and the tab returns to index 1.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(w.TabX->currentIndex(), 1);
        kx::messageScript().answers = { kx::AnswerYes };
        // With one answer left and no account marked deleted, the delete asked nothing and removed
        // nothing.
        w.CMBar_Execute(kx::Command::DeleteCard);
        QCOMPARE(kx::messageScript().answers.size(), 1);
        QCOMPARE(countWhere("select id from \"1Cari\" where silindi=1"), 0);

        w.ShowPage(kx::Page::AccountList);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(w.TabX->currentIndex(), 0);
        // A change made in code is undone too, not only a click.
        w.TabX->setCurrentIndex(4);
        QCOMPARE(w.TabX->currentIndex(), 0);
        kx::messageScript().clear();
        w.CMBar_Execute(kx::Command::SaveDocument);
        QVERIFY(kx::messageScript().shown.isEmpty());
    }

    // Ctrl+S on the account list: the chosen account is soft-deleted and leaves the grid and
    // the four panels' account lists at the same place; the stock lists stay.
    void softDeleteAccount_data()
    {
        QTest::addColumn<int>("accountCount");
        QTest::addColumn<int>("row");

        QTest::newRow("third of five") << 5 << 3;
        QTest::newRow("fifth of five, the last row") << 5 << 5;
        QTest::newRow("first of five") << 5 << 1;
        QTest::newRow("the only account") << 1 << 1;
    }
    void softDeleteAccount()
    {
        QFETCH(int, accountCount);
        QFETCH(int, row);
        EventsWindow env;
        addCards(accountCount);
        kx::FMain &w = env.start();
        w.ShowPage(kx::Page::AccountList);
        // Selects the whole row across columns 0 to 18, so the current row is the chosen account.
        w.Grid1->Range(row, 0, row, 18).RangeSelect();
        const QString id = w.Grid1->Cell(row, 0).Text();
        QCOMPARE(w.Grid1->Cell(row, 2).Text(), accounts.at(row - 1));
        const int stockEntries = kx::fieldCount(w.RA1, "XCStok");
        kx::messageScript().clear();
        kx::messageScript().answers = { kx::AnswerYes };

        // The key goes to the grid itself. On the account list this is the delete path, answered
        // Yes by the script.
        QTest::keyClick(w.Grid1, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(kx::messageScript().shown.first().text,
                 QStringLiteral("Bu kaydı silmek istediğinize emin misiniz?"));
        QCOMPARE(kx::messageScript().lastPopupText(), QStringLiteral("Kayıt silindi!"));
        QCOMPARE(countWhere("select id from \"1Cari\" where silindi=1 and id=" + id), 1);
        // The names left, in order, are those added less the deleted one, found with a negative
        // lookahead. The names hold no regex special characters. For "third of five" the result is
        // ALI, BEKIR, DURSUN, ERKAN.
        const QStringList left
            = accounts.mid(0, accountCount)
                  .filter(QRegularExpression("^(?!" + accounts.at(row - 1) + "$)"));
        // The grid keeps a header row, so accountCount rows means accountCount - 1 accounts
        // remain.
        QCOMPARE(w.Grid1->Rows(), accountCount);
        QCOMPARE(w.LabTotal->text(),
                 QStringLiteral("Toplam Kayıt Sayısı : ") + QString::number(accountCount - 1));
        for (int r = 1; r < w.Grid1->Rows(); ++r)
            QCOMPARE(w.Grid1->Cell(r, 2).Text(), left.at(r - 1));
        for (kx::ComboBox *list : accountLists(w)) {
            QVERIFY(list);
            QCOMPARE(list->ListCount(), accountCount - 1);
            for (int i = 0; i < list->ListCount(); ++i)
                QVERIFY(list->List(i).startsWith(left.at(i) + " ("));
        }
        QCOMPARE(kx::fieldCount(w.RA1, "XCStok"), stockEntries);
        // The cursor stays on the same row number, or on the new last row. For the fifth of five
        // this is qMin(5, 4) = 4. With the only account gone there is no row to check.
        if (accountCount > 1)
            QCOMPARE(w.Grid1->CurrentCell().Row(), qMin(row, accountCount - 1));
    }

    // An account made meanwhile on another computer moves the reloaded rows: after the delete
    // every panel's entry i is still row i, the account that choosing it takes.
    void softDeleteAfterCardMadeElsewhere()
    {
        EventsWindow env;
        addCards(3);
        kx::FMain &w = env.start();
        w.ShowPage(kx::Page::AccountList);
        // Row 2 is BEKIR. "AAA YENI" is added after the window has loaded, so only the reload
        // during the delete can bring it in.
        w.Grid1->Range(2, 0, 2, 18).RangeSelect();
        addAccount("9", "AAA YENI");
        kx::messageScript().answers = { kx::AnswerYes };

        QTest::keyClick(w.Grid1, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(kx::messageScript().lastPopupText(), QStringLiteral("Kayıt silindi!"));
        const QStringList entries = kx::cardEntries(kx::state().CariRows);
        // There were three accounts, one was added and one deleted, leaving three. "AAA YENI"
        // sorts first.
        QCOMPARE(entries.size(), 3);
        QVERIFY(entries.first().startsWith("AAA YENI"));
        for (kx::ComboBox *list : accountLists(w)) {
            QStringList shown;
            for (int i = 0; i < list->ListCount(); ++i)
                shown << list->List(i);
            QCOMPARE(shown, entries);
        }
        // One header row plus the three remaining accounts.
        QCOMPARE(w.Grid1->Rows(), 4);
    }

    void deleteAnsweredNo()
    {
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(kx::Page::StockList);
        w.Grid1->Range(2, 0, 2, 18).RangeSelect();
        kx::messageScript().answers = { kx::AnswerNo };
        w.CMBar_Execute(kx::Command::DeleteCard);
        QCOMPARE(countWhere("select id from \"1Stok\" where silindi=1"), 0);
        // With No answered, the grid keeps its header and both stock cards, and RC1 still lists
        // both.
        QCOMPARE(w.Grid1->Rows(), 3);
        QCOMPARE(kx::fieldCount(w.RC1, "XCStok"), 2);
    }

    // A new card saved from the editor lands in the list page and in every panel list at its
    // place in name order, so that choosing an entry still picks the card it names.
    void newCardFollowsIntoListsAndPanels_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("place");

        // place is the zero-based list index in name order. "AAA FIRMA" sorts before ALI at 0.
        // "CAN" falls after ALI and BEKIR at 2. "PUL" sorts before SOMUN and VIDA at 0.
        QTest::newRow("account sorting first") << 122 << 2 << "AAA FIRMA" << 0;
        QTest::newRow("account sorting in between") << 141 << 2 << "CAN" << 2;
        QTest::newRow("stock from the account list") << 121 << 2 << "PUL" << 0;
    }
    void newCardFollowsIntoListsAndPanels()
    {
        QFETCH(int, command);
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, place);
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(page);
        const bool stock = command == 121;
        const int rowsBefore = w.Grid1->Rows();
        saveNewCard(w, command, name);

        QCOMPARE(kx::messageScript().lastPopupText(), QStringLiteral("Kayıt oluşturuldu..."));
        const char *property = stock ? "XCStok" : "XCCari";
        const QList<QObject *> panels = panelsListing(w, stock);
        const kx::RowArray &rows = stock ? kx::state().StokRows : kx::state().CariRows;
        for (QObject *panel : panels) {
            // Every panel list must match the reloaded rows entry by entry, with the name from
            // column 2. Matching entry by entry means choosing index i still picks row i.
            QCOMPARE(kx::fieldCount(panel, property), rows.recordCount());
            QVERIFY(kx::fieldItem(panel, property, place).startsWith(name + " ("));
            for (int i = 0; i < rows.recordCount(); ++i)
                QVERIFY(kx::fieldItem(panel, property, i).startsWith(rows.text(2, i) + " ("));
        }
        // The account list on screen grows only by an account.
        QCOMPARE(w.Grid1->Rows(), rowsBefore + (stock ? 0 : 1));
        QCOMPARE(w.LabTotal->text(),
                 QStringLiteral("Toplam Kayıt Sayısı : ") + QString::number(w.Grid1->Rows() - 1));
        if (!stock)
            QCOMPARE(w.Grid1->Cell(place + 1, 2).Text(), name);
    }

    // An account renamed through the ribbon's edit moves to its new place in name order: the
    // list page and every panel list follow, and the count stays.
    void editedCardFollowsIntoListsAndPanels()
    {
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(kx::Page::AccountList);
        // Row 1 is ALI. Once renamed to ZEKI it sorts last, so BEKIR moves up to row 1.
        w.Grid1->Range(1, 0, 1, 18).RangeSelect();
        const QString total = w.LabTotal->text();
        QTimer::singleShot(0, [] {
            auto *editor = qobject_cast<kx::F1Pop *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            editor->Text1(19)->setText(QStringLiteral("ZEKI"));
            editor->Btn1C_Click();
        });
        w.CMBar_Execute(kx::Command::EditCard);

        QCOMPARE(kx::messageScript().lastPopupText(),
                 QStringLiteral("Değişiklikler kaydedildi..."));
        // The editor's instance slot is cleared once the editor has closed.
        QVERIFY(kx::state().F1Pop.isNull());
        const int last = w.Grid1->Rows() - 1;
        QCOMPARE(last, accounts.size());
        QCOMPARE(w.Grid1->Cell(1, 2).Text(), QStringLiteral("BEKIR"));
        QCOMPARE(w.Grid1->Cell(last, 2).Text(), QStringLiteral("ZEKI"));
        QCOMPARE(w.LabTotal->text(), total);
        for (kx::ComboBox *list : accountLists(w)) {
            QCOMPARE(list->ListCount(), accounts.size());
            // The number in the parentheses stays 1 for ZEKI, so the renamed entry still refers to
            // the card first added as ALI.
            QCOMPARE(list->List(0), QStringLiteral("BEKIR (2)"));
            QCOMPARE(list->List(last - 1), QStringLiteral("ZEKI (1)"));
        }
    }

    // Edit and delete need a chosen row: without one they say so and change nothing.
    void editOrDeleteWithoutARow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<QString>("message");
        const QString edit = QStringLiteral("Önce listeden düzenlemek istediğiniz kaydı seçiniz!");
        const QString remove = QStringLiteral("Önce listeden silmek istediğiniz kaydı seçiniz!");
        QTest::newRow("edit, no stock card at all") << 142 << 1 << true << edit;
        QTest::newRow("edit, no account row chosen") << 142 << 2 << false << edit;
        QTest::newRow("delete, no stock card at all") << 143 << 1 << true << remove;
        QTest::newRow("delete, no account row chosen") << 143 << 2 << false << remove;
    }
    void editOrDeleteWithoutARow()
    {
        QFETCH(int, command);
        QFETCH(int, page);
        QFETCH(bool, emptyList);
        QFETCH(QString, message);
        EventsWindow env;
        if (!emptyList)
            addCards();
        kx::FMain &w = env.start();
        w.ShowPage(page);
        // With the selection cleared, the current row reads 0, the header, which counts as no
        // chosen row. An empty list gives the same result.
        w.Grid1->selectionModel()->clear();
        QCOMPARE(w.Grid1->CurrentCell().Row(), 0);
        const int rows = w.Grid1->Rows();
        kx::messageScript().clear();
        kx::messageScript().answers = { kx::AnswerYes };
        kx::state().PopKind = 0;
        w.CMBar_Execute(command);
        QCOMPARE(env.shownTexts(), QStringList { message });
        // The message must be shown as an error, and the scripted answer must stay unused.
        QCOMPARE(kx::messageScript().shown.first().icon, int(kx::IconError));
        QCOMPARE(kx::messageScript().answers.size(), 1);
        QCOMPARE(kx::state().PopKind, 0);
        QCOMPARE(w.Grid1->Rows(), rows);
        QCOMPARE(countWhere("select id from \"1Cari\" where silindi=1"), 0);
        QCOMPARE(countWhere("select id from \"1Stok\" where silindi=1"), 0);
    }

    // A card saved from the ribbon while a document or report page is open: the refilled
    // panel lists keep their chosen cards (found again by id), and a typed text with no choice,
    // without raising their events again.
    void newCardKeepsThePanelsChoices_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("account sorting first, on a delivery note") << 3 << 122 << "AAA";
        QTest::newRow("account sorting in between, on an invoice") << 4 << 122 << "CAN";
        QTest::newRow("stock sorting first, on an invoice with lines") << 5 << 121 << "AHSAP";
        QTest::newRow("stock, on the stock movements report") << 11 << 121 << "ZIMBA";
    }
    void newCardKeepsThePanelsChoices()
    {
        QFETCH(int, page);
        QFETCH(int, command);
        QFETCH(QString, name);
        EventsWindow env;
        addCards();
        kx::FMain &w = env.start();
        w.ShowPage(page);
        const bool stock = command == 121;
        const char *property = stock ? "XCStok" : "XCCari";
        const QList<QObject *> panels = panelsListing(w, stock);
        const kx::RowArray &before = stock ? kx::state().StokRows : kx::state().CariRows;
        // Every list chooses another card; RA's list holds a typed text instead.
        QMap<QObject *, qint64> chosen;
        for (int i = 0; i < panels.size(); ++i) {
            auto *list = qobject_cast<kx::ComboBox *>(kx::panelField(panels.at(i), property));
            if (panels.at(i) == w.RA1) {
                list->setText(QStringLiteral("YAZILAN"));
                continue;
            }
            // (i + 1) % count gives each panel its own index. With five accounts, RC1 takes 2, RX1
            // takes 3 and RB1 takes 4. With the two stock cards, RC1 takes 0 and RX1 takes 1.
            const int record = (i + 1) % list->ListCount();
            list->setListIndex(record);
            // The chosen card's id, from column 0, is stored rather than its index, because the
            // new card can shift every index.
            chosen.insert(panels.at(i), before.value(0, record).toLongLong());
        }
        int events = 0;
        // The counters are connected only after the choices are made, so only events raised by the
        // refill would count, and events must stay 0.
        for (QObject *panel : panels)
            kx::ConnectPanelEvent(panel, stock ? "CStokCL" : "CCariCL", &w, [&] { ++events; });
        saveNewCard(w, command, name);

        QCOMPARE(kx::messageScript().lastPopupText(), QStringLiteral("Kayıt oluşturuldu..."));
        const kx::RowArray &after = stock ? kx::state().StokRows : kx::state().CariRows;
        for (QObject *panel : panels) {
            auto *list = qobject_cast<kx::ComboBox *>(kx::panelField(panel, property));
            QCOMPARE(list->ListCount(), after.recordCount());
            if (panel == w.RA1) {
                // The typed text survives the refill with no entry chosen.
                QCOMPARE(list->ListIndex(), -1);
                QCOMPARE(list->Text(), QStringLiteral("YAZILAN"));
                continue;
            }
            QVERIFY(list->ListIndex() >= 0);
            // The list's new index must point to the same card id, and its text must be that
            // entry.
            QCOMPARE(after.value(0, list->ListIndex()).toLongLong(), chosen.value(panel));
            QCOMPARE(list->Text(), list->List(list->ListIndex()));
        }
        QCOMPARE(events, 0);
    }

    // Closing the main window with the backup drive present writes the exit backup of the
    // closed database; a backup that fails is told, on a window that takes no more commands.
    void closingMakesTheExitBackup_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("drive present") << false;
        QTest::newRow("backup folder blocked") << true;
    }
    void closingMakesTheExitBackup()
    {
        QFETCH(bool, blocked);
        EventsWindow env;
        addCards();
        QTemporaryDir drive;
        QVERIFY(drive.isValid());
        if (blocked) {
            // A file named Yedekler takes the folder's name, so the backup cannot create its
            // folder there.
            QFile file(drive.filePath(QStringLiteral("Yedekler")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        kx::FMain &w = env.start();
        // Backup volumes are replaced by the temporary folder labelled KANTARIX, so the close
        // looks for the backup there.
        w.backupVolumes = [&drive] {
            return QList<kx::Volume> { { drive.path(), QStringLiteral("KANTARIX") } };
        };
        kx::messageScript().clear();
        w.close();
        // The connection is closed whether or not the backup succeeds.
        QVERIFY(!kx::state().Conn->IsOpen());
        const QStringList archives
            = QDir(drive.filePath(QStringLiteral("Yedekler"))).entryList({ "*.zip" }, QDir::Files);
        if (blocked) {
            QVERIFY(archives.isEmpty());
            QCOMPARE(kx::messageScript().shown.size(), 1);
            QCOMPARE(kx::messageScript().shown.first().icon, int(kx::IconError));
            // On failure, one error message is shown and the window is disabled.
            QVERIFY(!w.isEnabled());
            return;
        }
        QCOMPARE(archives.size(), 1);
        QVERIFY(kx::messageScript().shown.isEmpty());
        // The single archive must hold Data.mdb.
        QVERIFY(kx::zipEntryNames(drive.filePath("Yedekler/" + archives.first()))
                    .contains(QStringLiteral("Data.mdb")));
    }

    // Closing the main window closes the connection; without a backup drive nothing is shown.
    void closingTheWindow()
    {
        EventsWindow env;
        kx::FMain &w = env.start();
        QVERIFY(kx::state().Conn->IsOpen());
        w.close();
        QVERIFY(!kx::state().Conn->IsOpen());
        QVERIFY(kx::messageScript().shown.isEmpty());
    }

    void helpOpensTheProductPage()
    {
        EventsWindow env;
        kx::FMain &w = env.start();
        UrlCatcher catcher;
        // Both schemes are sent to the catcher so no browser opens. They are unset afterwards so
        // later code gets the default handlers.
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        w.CMBar_Execute(kx::Command::Help);
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first().path(), QStringLiteral("/yardim.asp"));
        QCOMPARE(catcher.opened.first().host(), QStringLiteral("127.0.0.1"));
    }

    // Settings and about come up modally into their instance slots; the command returns once
    // they have closed.
    void settingsAndAboutWindows_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("window");

        QTest::newRow("108 settings") << 108 << "kx::FAyar";
        QTest::newRow("110 about") << 110 << "kx::FHakkinda";
    }
    void settingsAndAboutWindows()
    {
        QFETCH(int, command);
        QFETCH(QString, window);
        EventsWindow env;
        kx::FMain &w = env.start();
        QString shown;
        bool inSlot = false;
        // The timer reads the modal window's class name and checks that it is the object kept in
        // its state slot, then closes it so the command can return.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            inSlot = modal == kx::state().FAyar || modal == kx::state().FHakkinda;
            modal->close();
        });
        w.CMBar_Execute(command);
        QCOMPARE(shown, window);
        QVERIFY(inSlot);
        // QTRY_VERIFY keeps processing events until both slots are empty, or until it times out.
        QTRY_VERIFY(!kx::state().FAyar && !kx::state().FHakkinda);
    }
};

KX_TEST(TestCommandDispatch)

#include "tst_commands.moc"
