// The account statement, price list, cash report and debts and credits on small companies
// whose whole expected grids are written out.
#include "core/document_kinds.h"
#include "core/document_panels.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "reports/report.h"
#include "reports/report_pages.h"
#include "tests/support/builders.h"
#include "tests/support/fixture.h"
#include "tests/support/kxtest.h"

#include <QHash>
#include <QTest>

using namespace kxtest;
using kx::ReportRowKind;

namespace {

// A row as "kind: col0|col1|...", the kinds as one letter: D data, G goods line, O opening,
// T total; trailing empty cells dropped.
QStringList shown(const kx::Report &report)
{
    // Each row becomes one string, so QCOMPARE can report exactly which row and cell differ.
    QStringList rows;
    for (const kx::ReportRow &row : report.rows) {
        QStringList cells = row.cells;
        // Only trailing empty cells are dropped; a leading empty cell stays, which is why most
        // expected rows start with "|".
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        // The string is indexed by the enum value of row.kind, so its letters must follow
        // ReportRowKind's order; index 0 gives "-".
        const char *kinds = "-DGOTF";
        rows << QString(QLatin1Char(kinds[int(row.kind)])) + QStringLiteral(": ")
                + cells.join(u'|');
    }
    return rows;
}

// Replaces {name} with a document key or id from the table.
QStringList filled(QStringList rows, const QHash<QString, QString> &names)
{
    // Replaces every key in every row. A placeholder with no entry in the table is left as written
    // and so fails the comparison.
    for (QString &row : rows) {
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            row.replace(u'{' + it.key() + u'}', it.value());
    }
    return rows;
}

// Runs at the start of every test function: it sets up the document columns and resets the price
// format to two decimals, which undoes any format that priceList leaves behind.
void prepare()
{
    kx::SetDocumentColumns();
    kx::state().PriceFormat = QStringLiteral("#,##0.00");
}

// Builds one goods line for addLine. takenBy goes into stokinftr and defaults to 0. In
// accountStatement it holds the cash invoice's id, which makes the delivery note's line show up
// under that invoice.
Line goods(qint64 stock, const QString &name, double quantity, const QString &price,
           qint64 takenBy = 0)
{
    Line line;
    line.stokid = stock;
    line.stokadi = name;
    line.miktar = quantity;
    line.birimfiyat = price;
    line.stokinftr = takenBy;
    return line;
}

} // namespace

// Each test builds its own small company in a fresh Fixture, runs one report through kx, and
// compares the rows as text, with document ids filled in afterwards. Some tests also check
// colours, heights, merges and styles.
class TestMoneyReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fixture;
    // Maps placeholder names to the ids a test creates, so filled can turn {name} in the expected
    // rows into real keys. init clears it so nothing carries over from the previous data row.
    QHash<QString, QString> m_names;

private slots:
    void init()
    {
        // Each test function, and each data row of one, gets a new Fixture, so records added by
        // one never reach the next; login(1) runs before prepare.
        m_fixture = std::make_unique<Fixture>();
        m_fixture->login(1);
        prepare();
        m_names.clear();
    }
    // Resetting the fixture after each test function tears down the company that init built for
    // it.
    void cleanup() { m_fixture.reset(); }

    // One account's statement: opening values of the card, a sale on account with its own
    // lines, a cash sale over a delivery note (both columns), a collection and a payment out;
    // delivery notes and another account's documents stay out.
    void accountStatement_data()
    {
        QTest::addColumn<bool>("stockDetail");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QStringList>("rows");

        // The card's opening debit of 100,00 starts the running balance. Later rows list debit,
        // credit, balance and a fourth figure that stays 0,00 here.
        const QString opening = "O: |------|(Dönem Açılışı)|100,00|0,00|100,00|0,00";
        const QString sale = "D: {sale}|05.01.2024|A1 - A. İrs. Fatura (Çıkış) - ilk|250,00|0,00|"
                             "350,00|0,00";
        // A cash sale shows 80,00 in both columns, so the balance stays at 350,00.
        const QString cash = "D: {cash}|10.01.2024|B7 - K. Fatura (Çıkış) - |80,00|80,00|350,00|"
                             "0,00";
        const QString collection = "D: {collection}|12.01.2024|A3 - Tahsilat - |0,00|50,00|"
                                   "300,00|0,00";
        const QString paidOut = "D: {paidOut}|01.02.2024|A4 - Tediye - kira|30,00|0,00|330,00|"
                                "0,00";
        // Totals: debit 100+250+80+30 = 460, credit 80+50 = 130, and 460−130 = 330 with the Borçlu
        // suffix.
        QTest::newRow("all dates")
            << false << false
            << QStringList { opening,    sale,    cash,
                             collection, paidOut, "T: |||460,00|130,00|330,00 Borçlu" };
        // With stock detail each invoice is followed by its goods lines. The quantity 2.5 prints
        // as "2,5", and the delivery note's line appears under the cash invoice that took it.
        QTest::newRow("goods lines") << true << false
                                     << QStringList { opening,
                                                      sale,
                                                      "G: |5 X |VIDA|2,50|------|------|------",
                                                      "G: |2,5 X |SOMUN|4,00|------|------|------",
                                                      cash,
                                                      "G: |3 X |VIDA|2,50|------|------|------",
                                                      collection,
                                                      paidOut,
                                                      "T: |||460,00|130,00|330,00 Borçlu" };
        // From 10.01.2024: the opening and the sale of the 5th are carried over, the cash sale
        // of the first day itself is listed.
        QTest::newRow("date range")
            << false << true
            << QStringList { "O: |------|Devir|350,00|0,00|350,00|0,00", cash, collection,
                             "T: |||430,00|130,00|300,00 Borçlu" };
    }
    void accountStatement()
    {
        // stockDetail and range come from the data row. The from and to dates further down only
        // matter when range is true.
        QFETCH(bool, stockDetail);
        QFETCH(bool, range);
        QFETCH(QStringList, rows);
        const qint64 vida = addStock("1", "VIDA");
        const qint64 somun = addStock("2", "SOMUN");
        // The account opens with 100,00 under field 10, which the statement shows as its opening
        // debit.
        const qint64 account = addAccount("10", "ALICI", { { 10, "100,00" } });
        const qint64 other = addAccount("11", "BAŞKA");
        m_fixture->loadLists();

        // A sale on account, whose expected key below is "5" followed by its id.
        const qint64 sale = addDocument(5, 0, account, 20240105, "250,00", "1", "ilk");
        addLine(sale, goods(vida, "VIDA", 5, "2,50"));
        addLine(sale, goods(somun, "SOMUN", 2.5, "4,00"));
        // The cash invoice is built field by field because it needs series "B" and a different
        // gircik; it shows as "B7" in the statement.
        Header cashHeader;
        cashHeader.bmod = 4;
        cashHeader.gircik = 2;
        cashHeader.cariid = account;
        cashHeader.serino = "B";
        cashHeader.sirano = "7";
        cashHeader.btarihi = 20240110;
        cashHeader.yekun = "80,00";
        const qint64 cash = addDocument(cashHeader);
        // This delivery note has no total and never gets its own row; only its line, taken by the
        // cash invoice, is listed.
        const qint64 note = addDocument(3, 0, account, 20240109, {}, "2");
        addLine(note, goods(vida, "VIDA", 3, "2,50", cash));
        const qint64 collection = addDocument(6, 0, account, 20240112, "50,00", "3");
        const qint64 paidOut = addDocument(6, 1, account, 20240201, "30,00", "4", "kira");
        // A sale of 999,00 for the other account, which must not reach ALICI's statement.
        addDocument(5, 0, other, 20240105, "999,00", "5");
        // Each key is the document's bmod digit followed by its id, matching the first cell the
        // statement prints.
        m_names = { { "sale", "5" + QString::number(sale) },
                    { "cash", "4" + QString::number(cash) },
                    { "collection", "6" + QString::number(collection) },
                    { "paidOut", "6" + QString::number(paidOut) } };

        kx::ReportOptions options;
        options.account = 0; // ALICI before BAŞKA
        options.stockDetail = stockDetail;
        options.statementRange = range;
        // With the range set, everything before 10.01 folds into the Devir row (100+250 = 350),
        // and the payment of 01.02 falls after the 31.01 end.
        options.statementFrom = 20240110;
        options.statementTo = 20240131;
        const kx::Report report = kx::AccountStatement(options);
        QCOMPARE(shown(report), filled(rows, m_names));
        // Goods lines: light yellow, 17 high, right-aligned quantity; the totals row yellow
        // with its two merges and the bordered, centred balance.
        for (const kx::ReportRow &row : report.rows) {
            if (row.kind == ReportRowKind::GoodsLine) {
                QCOMPARE(row.height, 17);
                QCOMPARE(row.backColor, QColor(255, 255, 192));
                // The alignment values are compared as plain numbers; only the first style of a
                // goods line is checked.
                QCOMPARE(row.styles.at(0).alignment, 14);
            } else {
                QCOMPARE(row.height, 0);
            }
        }
        // The totals row is always last; its second style sits on column 5, the balance cell.
        const kx::ReportRow &total = report.rows.last();
        QCOMPARE(total.backColor, QColor(255, 255, 0));
        QCOMPARE(total.merges.size(), 2);
        QCOMPARE(total.merges.at(1).first, 5);
        QCOMPARE(total.styles.at(1).col, 5);
        QVERIFY(total.styles.at(1).border);
        QCOMPARE(total.styles.at(1).alignment, 10);
    }

    // The totals row's balance: owed, owing, and even without a suffix; an account without
    // movements still gets its opening and totals rows; no account is a message.
    void statementTotals_data()
    {
        QTest::addColumn<QString>("openingDebit");
        QTest::addColumn<QString>("openingCredit");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("balance");
        // Opening credit 20 plus a purchase of 100 on the credit side gives a 120,00 balance with
        // the Alacaklı suffix.
        QTest::newRow("owing") << ""
                               << "20,00"
                               << "100,00"
                               << "120,00 Alacaklı";
        // Opening debit 100 and a purchase of 100 cancel out; a zero balance shows "0,00" with no
        // suffix.
        QTest::newRow("even") << "100,00"
                              << ""
                              << "100,00"
                              << "0,00";
        QTest::newRow("no movement") << ""
                                     << ""
                                     << ""
                                     << "0,00";
    }
    void statementTotals()
    {
        QFETCH(QString, openingDebit);
        QFETCH(QString, openingCredit);
        QFETCH(QString, purchase);
        QFETCH(QString, balance);
        // An empty string for either opening field is stored as given and counts as zero.
        const qint64 account
            = addAccount("1", "SATICI", { { 10, openingDebit }, { 11, openingCredit } });
        m_fixture->loadLists();
        // Without a purchase the report has only the opening and totals rows.
        if (!purchase.isEmpty())
            addDocument(4, 1, account, 20240105, purchase, "1");
        kx::ReportOptions options;
        options.account = 0;
        const kx::Report report = kx::AccountStatement(options);
        QCOMPARE(report.rows.size(), purchase.isEmpty() ? 2 : 3);
        // Cell 5 of the totals row holds the balance together with its suffix.
        QCOMPARE(report.rows.last().cells.at(5), balance);
        if (purchase.isEmpty())
            QCOMPARE(shown(report).first(),
                     QStringLiteral("O: |------|(Dönem Açılışı)|0,00|0,00|0,00|0,00"));

        // An index of -1 means no account is chosen. The report then has no rows, only a message
        // and the name of the field to focus.
        options.account = -1;
        const kx::Report missing = kx::AccountStatement(options);
        QVERIFY(missing.rows.isEmpty());
        QCOMPARE(missing.missing, QStringLiteral("Görüntülemek istediğiniz cariyi seçiniz!"));
        QCOMPARE(missing.missingField, QByteArray("XCCari"));
    }

    // The price list: live cards in name order, base price from the purchase or the sale
    // price, the ticked percentages side by side, in the price format.
    void priceList_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<bool>("raise");
        QTest::addColumn<QString>("raiseText");
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<QString>("reduceText");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("prices"); // ALFA, BETA

        // The base price here is the sale price: ALFA 100,00 and BETA 12,345, which rounds to
        // 12,35.
        QTest::newRow("sale price") << false << false << "10" << false << "10"
                                    << "#,##0.00" << QStringList { "100,00", "12,35" };
        // A 10% raise gives ALFA 110,00 and BETA 12,345 × 1,1 = 13,5795, shown as 13,58.
        QTest::newRow("raised 10") << false << true << "10" << false << "0"
                                   << "#,##0.00" << QStringList { "110,00", "13,58" };
        // A 10% raise and a 10% reduction together give back the base price (100,00, not 99,00),
        // so the two are not applied one after the other.
        QTest::newRow("raised and reduced") << false << true << "10" << true << "10"
                                            << "#,##0.00" << QStringList { "100,00", "12,35" };
        // A 12,5% reduction gives 100 × 0,875 = 87,50 and 12,345 × 0,875 = 10,80.
        QTest::newRow("reduced 12,5") << false << false << "" << true << "12,5"
                                      << "#,##0.00" << QStringList { "87,50", "10,80" };
        // A negative raise lowers the price: 12,345 × 0,95 = 11,72775, shown as 11,73.
        QTest::newRow("negative raise") << false << true << "-5" << false << ""
                                        << "#,##0.00" << QStringList { "95,00", "11,73" };
        // The raise text "abc" counts as no change. BETA has no value under field 4, so its
        // purchase-based price is 0,00.
        QTest::newRow("purchase price") << true << true << "abc" << false << ""
                                        << "#,##0.00" << QStringList { "80,00", "0,00" };
        QTest::newRow("three decimals") << false << true << "10" << false << ""
                                        << "#,##0.000" << QStringList { "110,000", "13,580" };
    }
    void priceList()
    {
        QFETCH(bool, purchase);
        QFETCH(bool, raise);
        QFETCH(QString, raiseText);
        QFETCH(bool, reduce);
        QFETCH(QString, reduceText);
        QFETCH(QString, format);
        QFETCH(QStringList, prices);
        // BETA is added before ALFA, so the expected order can only come from sorting by name.
        addStock("K2", "BETA", { { 6, "12,345" }, { 7, "USD" }, { 8, "Kutu" } });
        addStock("K1", "ALFA", { { 4, "80,00" }, { 6, "100,00" }, { 7, "TL" }, { 8, "Adet" } });
        // The deleted card would sort first by name but must not be listed.
        addStock("K3", "AAA SİLİNMİŞ", { { 6, "1,00" } }, true);
        m_fixture->loadLists();
        // The format is set after the lists are loaded and is read when PriceList builds its rows.
        kx::state().PriceFormat = format;

        kx::ReportOptions options;
        options.purchasePrice = purchase;
        options.raise = raise;
        options.raiseText = raiseText;
        options.reduce = reduce;
        options.reduceText = reduceText;
        // The columns are code, name, the field 8 value, the field 7 value, then the price.
        QCOMPARE(shown(kx::PriceList(options)),
                 (QStringList { "D: |K1|ALFA|Adet|TL|" + prices.at(0),
                                "D: |K2|BETA|Kutu|USD|" + prices.at(1) }));
    }

    void priceListWithoutCards()
    {
        // With no cards at all, the price list has no rows, not even a totals row.
        m_fixture->loadLists();
        QVERIFY(kx::PriceList(kx::ReportOptions()).rows.isEmpty());
    }

    // The cash report in its three modes. Money comes in through a cash sale and a
    // collection, goes out through a cash purchase and a payment out; open invoices and
    // delivery notes never count. The company's cash is 1.500,00.
    void cashReport_data()
    {
        QTest::addColumn<int>("mode"); // 0 monthly, 1 daily, 2 day detail
        QTest::addColumn<QString>("month");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("rows");

        // Starting from 1.500,00: December's collection of 10 gives 1.510. January brings 100+40+5
        // in and 30+5 out, ending at 1.620. February's 25,50 out gives 1.594,50.
        QTest::newRow("by month") << 0 << "" << QDate(2024, 2, 10)
                                  << QStringList { "O: |-----|Devir|1.500,00|0,00|1.500,00",
                                                   "D: |Aralık 2023||10,00|0,00|1.510,00",
                                                   "D: |Ocak 2024||145,00|35,00|1.620,00",
                                                   "D: |Şubat 2024||0,00|25,50|1.594,50" };
        // Today is the 6th of the month: days after it are not listed. The collection of 31
        // December is carried over.
        const QString dashes = "------------";
        // Only 5 January has movement: 145 in and 5 out, giving 1.650. The purchase of 20 January
        // lies past today and is not shown.
        QTest::newRow("by day, this month")
            << 1 << "Ocak 2024" << QDate(2024, 1, 6)
            << QStringList { "O: |-----|Devir|1.510,00|0,00|1.510,00",
                             "D: |01 Ocak 2024|" + dashes + "|0,00|0,00|1.510,00",
                             "D: |02 Ocak 2024|" + dashes + "|0,00|0,00|1.510,00",
                             "D: |03 Ocak 2024|" + dashes + "|0,00|0,00|1.510,00",
                             "D: |04 Ocak 2024|" + dashes + "|0,00|0,00|1.510,00",
                             "D: |05 Ocak 2024|" + dashes + "|145,00|5,00|1.650,00",
                             "D: |06 Ocak 2024|" + dashes + "|0,00|0,00|1.650,00" };
        // The carry-over runs up to the chosen day itself; rows in stored order; a deleted
        // account keeps its name, a missing one shows none.
        QTest::newRow("one day")
            << 2 << "Aralık 2023" << QDate(2024, 2, 10)
            << QStringList { "O: |-----|Devir|1.510,00|0,00|1.510,00",
                             "D: |05.01.2024|A1 - K. İrs. Fatura (Çıkış) -  - ALICI|100,00|0,00|"
                             "1.610,00",
                             "D: |05.01.2024|A2 - Tahsilat - avans - ESKİ|40,00|0,00|1.650,00",
                             "D: |05.01.2024|A9 - Tediye -  - |0,00|5,00|1.645,00",
                             "D: |05.01.2024|A10 - Tahsilat -  - ALICI|5,00|0,00|1.650,00" };
    }
    void cashReport()
    {
        QFETCH(int, mode);
        QFETCH(QString, month);
        QFETCH(QDate, today);
        QFETCH(QStringList, rows);
        // ESKİ is a deleted account, yet its collection still counts toward the cash.
        const qint64 alici = addAccount("1", "ALICI");
        const qint64 gone = addAccount("2", "ESKİ", {}, true);
        m_fixture->loadLists();
        // KasaAmount is the cash the company starts from, shown in the opening Devir row.
        kx::state().KasaAmount = 1500;

        // This and the next four documents move cash. The sale on account, the purchase on account
        // and the delivery note further down never do.
        addDocument(5, 2, alici, 20240105, "100,00", "1");
        addDocument(6, 0, gone, 20240105, "40,00", "2", "avans");
        addDocument(4, 3, alici, 20240120, "30,00", "3");
        addDocument(6, 1, alici, 20240202, "25,50", "4");
        addDocument(6, 0, alici, 20231231, "10,00", "5");
        addDocument(5, 0, alici, 20240105, "999,00", "6");
        addDocument(4, 1, alici, 20240105, "888,00", "7");
        addDocument(3, 0, alici, 20240105, "777,00", "8");
        // Account 999 does not exist; its payment still counts and shows an empty name.
        addDocument(6, 1, 999, 20240105, "5,00", "9");
        addDocument(6, 0, alici, 20240105, "5,00", "10");

        kx::ReportOptions options;
        options.today = today;
        options.cashMonthly = mode == 0;
        options.cashDaily = mode == 1;
        options.cashDayDetail = mode == 2;
        // Only monthly mode walks this list; the daily and day-detail modes take their month or
        // day from the options below.
        options.cashMonths = QStringList { "Aralık 2023", "Ocak 2024", "Şubat 2024" };
        options.cashMonth = month;
        options.cashDay = 20240105;
        QCOMPARE(shown(kx::CashReport(options)), rows);
    }

    // Days of a month come from the calendar; today's month stops at today, whatever the
    // month list holds.
    void cashDaysFromCalendar_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("days");
        // 2024 is a leap year, so February has 29 days.
        QTest::newRow("leap February") << "Şubat 2024" << QDate(2025, 1, 1) << 29;
        QTest::newRow("February") << "Şubat 2023" << QDate(2025, 1, 1) << 28;
        QTest::newRow("April") << "Nisan 2023" << QDate(2025, 1, 1) << 30;
        QTest::newRow("December") << "Aralık 2023" << QDate(2025, 1, 1) << 31;
        // In today's own month the days stop at today: 17 March gives 17 day rows.
        QTest::newRow("today's month") << "Mart 2024" << QDate(2024, 3, 17) << 17;
        QTest::newRow("last month, once today moved on") << "Mart 2024" << QDate(2024, 4, 2) << 31;
        // "Mars" is not in the month names, so only the opening row is left.
        QTest::newRow("no month name") << "Mars 2024" << QDate(2025, 1, 1) << 0;
    }
    void cashDaysFromCalendar()
    {
        QFETCH(QString, month);
        QFETCH(QDate, today);
        QFETCH(int, days);
        kx::ReportOptions options;
        options.today = today;
        options.cashDaily = true;
        // The list holds only March, so the other months prove that the days come from the
        // calendar, not from this list.
        options.cashMonths = QStringList { "Mart 2024" };
        options.cashMonth = month;
        const kx::Report report = kx::CashReport(options);
        // One extra row for the opening Devir.
        QCOMPARE(report.rows.size(), days + 1);
        if (days > 0)
            QCOMPARE(report.rows.last().cells.at(1),
                     QStringLiteral("%1 ").arg(days, 2, 10, QLatin1Char('0')) + month);
    }

    // A negative cash amount opens on the Alacak side; with no mode chosen only the opening
    // row stands.
    void cashOpeningSides_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<QString>("opening");
        // A negative amount goes to the second column as its absolute value, while the balance
        // keeps the minus sign.
        QTest::newRow("negative") << -200.0 << "O: |-----|Devir|0,00|200,00|-200,00";
        QTest::newRow("zero") << 0.0 << "O: |-----|Devir|0,00|0,00|0,00";
        QTest::newRow("positive") << 1234.5 << "O: |-----|Devir|1.234,50|0,00|1.234,50";
    }
    void cashOpeningSides()
    {
        QFETCH(double, cash);
        QFETCH(QString, opening);
        kx::state().KasaAmount = cash;
        // With no mode set in the default options, only the opening row is produced.
        QCOMPARE(shown(kx::CashReport(kx::ReportOptions())), QStringList { opening });
    }

    // Debts and credits: live accounts in name order, each balance on its side, the filter,
    // and the three totals with a difference that is never negative.
    void debtsAndCredits_data()
    {
        QTest::addColumn<int>("filter"); // 0 all, 1 debtors, 2 creditors, 3 with a balance
        QTest::addColumn<QStringList>("rows");
        // Each row holds the account id, "name (code)", then the debit and credit balance.
        const QString alfa = "D: {ALFA}|ALFA (A)|1.000,00|0,00";
        const QString beta = "D: {BETA}|BETA (B)|0,00|1.500,00";
        const QString ceylan = "D: {CEYLAN}|CEYLAN (C)|0,00|0,00";
        const QString efe = "D: {EFE}|EFE (E)|0,00|1.234,50";
        // The difference is the absolute value: |1.000,00 − 2.734,50| = 1.734,50.
        const QString both = "T: |Toplam Borçlular : 1.000,00 / Toplam Alacaklılar : 2.734,50 "
                             "/ Fark : 1.734,50";
        QTest::newRow("all") << 0 << QStringList { alfa, beta, ceylan, efe, both };
        QTest::newRow("debtors")
            << 1
            << QStringList { alfa,
                             "T: |Toplam Borçlular : 1.000,00 / Toplam Alacaklılar : 0,00 "
                             "/ Fark : 1.000,00" };
        QTest::newRow("creditors")
            << 2
            << QStringList { beta, efe,
                             "T: |Toplam Borçlular : 0,00 / Toplam Alacaklılar : 2.734,50 / "
                             "Fark : 2.734,50" };
        // CEYLAN's zero balance drops out, while the totals stay the same as for all accounts.
        QTest::newRow("with a balance") << 3 << QStringList { alfa, beta, efe, both };
    }
    void debtsAndCredits()
    {
        QFETCH(int, filter);
        QFETCH(QStringList, rows);
        // EFE's 1.234,50 under field 11 becomes a credit balance. Its cash invoice 5/3 of 99,00
        // adds nothing to it.
        const qint64 efe = addAccount("E", "EFE", { { 11, "1.234,50" } });
        // ALFA ends at 1.000,00 debit from its sale; the delivery note of 55,00 is left out.
        const qint64 alfa = addAccount("A", "ALFA", { { 10, "0" } });
        const qint64 beta = addAccount("B", "BETA");
        // CEYLAN's opening 50,00 and its collection of 50,00 cancel to zero.
        const qint64 ceylan = addAccount("C", "CEYLAN", { { 10, "50,00" } });
        // DELTA is deleted, so its 300,00 sale appears in no row and no total.
        const qint64 delta = addAccount("D", "DELTA", {}, true);
        m_fixture->loadLists();
        addDocument(5, 0, alfa, 20240105, "1.000,00", "1");
        addDocument(3, 0, alfa, 20240105, "55,00", "2");
        addDocument(4, 1, beta, 20240105, "1.500,00", "3");
        addDocument(6, 0, ceylan, 20240105, "50,00", "4");
        addDocument(5, 0, delta, 20240105, "300,00", "5");
        addDocument(5, 3, efe, 20240105, "99,00", "6");
        m_names = { { "ALFA", QString::number(alfa) },
                    { "BETA", QString::number(beta) },
                    { "CEYLAN", QString::number(ceylan) },
                    { "EFE", QString::number(efe) } };

        kx::ReportOptions options;
        options.allAccounts = filter == 0;
        options.debtorsOnly = filter == 1;
        options.creditorsOnly = filter == 2;
        options.withBalanceOnly = filter == 3;
        const kx::Report report = kx::DebtsAndCredits(options);
        QCOMPARE(shown(report), filled(rows, m_names));
        // The totals row must be bold and yellow under every filter.
        QVERIFY(report.rows.last().bold);
        QCOMPARE(report.rows.last().backColor, QColor(255, 255, 0));
    }

    // One account's documents, each "kind/direction/total", summed into its balance as the
    // account balance rules and SQL's whole-millionth sums have it; a sum past 64 bits fails
    // the report.
    void debtsOfOneAccount_data()
    {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("balance"); // the row's debit and credit cells, or "fails"
        // Kinds 4 and 5 with directions 2 and 3 leave the balance untouched.
        QTest::newRow("cash invoices only")
            << QStringList { "5/2/100,00", "4/3/40,00" } << "0,00|0,00";
        // A payment out (6/1) of 30 adds to the debit and a collection (6/0) of 5 to the credit,
        // leaving a net debit of 25,00.
        QTest::newRow("a payment out is debit, a collection credit")
            << QStringList { "6/1/30,00", "6/0/5,00" } << "25,00|0,00";
        // "₺ 1.234,5 TL" reads as 1.234,5 and "abc" as 0. "-%18" reads as −18 on the credit side,
        // which adds 18 to the debit: 1.234,5 + 18 = 1.252,50.
        QTest::newRow("totals of odd text")
            << QStringList { "5/0/₺ 1.234,5 TL", "5/1/-%18", "5/0/abc" } << "1.252,50|0,00";
        // 10^14 is 10^20 millionths, beyond the 64-bit maximum of about 9,22 × 10^18, so it is cut
        // at that maximum, shown as 9.223.372.036.854,78.
        QTest::newRow("a total past whole millionths stops at the end of 64 bits")
            << QStringList { "5/0/100.000.000.000.000,00" } << "9.223.372.036.854,78|0,00";
        // Two totals both cut at the maximum and both on the debit side overflow when summed, so
        // the report throws.
        QTest::newRow("a sum past 64 bits")
            << QStringList { "5/0/100.000.000.000.000,00", "6/1/100.000.000.000.000,00" }
            << "fails";
    }
    void debtsOfOneAccount()
    {
        QFETCH(QStringList, documents);
        QFETCH(QString, balance);
        const qint64 account = addAccount("A", "ALFA");
        m_fixture->loadLists();
        for (const QString &document : documents) {
            const QStringList parts = document.split(u'/');
            // Everything after the second slash is joined back together, so a total containing "/"
            // would survive the split.
            addDocument(parts.at(0).toInt(), parts.at(1).toInt(), account, 20240105,
                        parts.mid(2).join(u'/'));
        }
        kx::ReportOptions options;
        options.allAccounts = true;
        // A failing case must raise kx::DatabaseError; the test then ends without checking rows.
        if (balance == QLatin1String("fails")) {
            QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, kx::DebtsAndCredits(options));
            return;
        }
        const QStringList rows = shown(kx::DebtsAndCredits(options));
        // One account row plus the totals row.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first(), QStringLiteral("D: %1|ALFA (A)|").arg(account) + balance);
    }

    // The debts report and the account status count the same documents on the same sides:
    // each document "cariid/kind/direction/total", where cariid "A" is the account's id, "A.6"
    // that id and six tenths, "Ax" the id followed by a letter; a direction "N" is Null.
    void debtsAgreeWithAccountStatus_data()
    {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("balance"); // the debts row's two cells, or "fails"
        QTest::addColumn<QString>("status");
        // For kinds 4 and 5, direction 0 counts as debit, 1 as credit, and 2 and 3 not at all. The
        // sum is 100 − 30 − 20 + 5 = 55,00.
        QTest::newRow("the four kinds of invoice and the two payments")
            << QStringList { "A/4/0/100,00", "A/5/1/30,00", "A/4/2/7,00",
                             "A/5/3/9,00",   "A/6/0/20,00", "A/6/1/5,00" }
            << "55,00|0,00"
            << "55,00 borçludur";
        // A cariid of the id plus 0,6, or the id followed by "x", matches no account, so only the
        // 10,00 counts.
        QTest::newRow("an account id stored as no whole number belongs to no account")
            << QStringList { "A/5/0/10,00", "A.6/5/0/100,00", "Ax/5/0/1.000,00" } << "10,00|0,00"
            << "10,00 borçludur";
        // "1a" and Null both read as direction 0, giving 100 + 20 debit and 50 credit: 70,00.
        QTest::newRow("a direction of text or Null reads 0")
            << QStringList { "A/5/1a/100,00", "A/5/N/20,00", "A/6/1a/50,00" } << "70,00|0,00"
            << "70,00 borçludur";
        QTest::newRow("a total past nine trillion stops at the end of 64 bits")
            << QStringList { "A/5/0/100.000.000.000.000,00" } << "9.223.372.036.854,78|0,00"
            << "9.223.372.036.854,78 borçludur";
        // −10^14 is cut at the negative end and lands on the credit side with the same digits.
        QTest::newRow("a negative one at its other end")
            << QStringList { "A/5/0/-100.000.000.000.000,00" } << "0,00|9.223.372.036.854,78"
            << "9.223.372.036.854,78 alacaklıdır";
        QTest::newRow("a sum past 64 bits fails")
            << QStringList { "A/5/0/100.000.000.000.000,00", "A/6/1/100.000.000.000.000,00" }
            << "fails"
            << "fails";
        // The debit is cut at the top and the credit at the bottom; their difference overflows
        // even though neither sum does.
        QTest::newRow("so does a balance past 64 bits")
            << QStringList { "A/5/0/100.000.000.000.000,00", "A/5/1/-100.000.000.000.000,00" }
            << "fails"
            << "fails";
    }
    void debtsAgreeWithAccountStatus()
    {
        QFETCH(QStringList, documents);
        QFETCH(QString, balance);
        QFETCH(QString, status);
        // Documents in this test are written with raw SQL, so cariid and gircik can hold values
        // that addDocument would not take.
        const qint64 account = addAccount("A", "ALFA");
        m_fixture->loadLists();
        kx::ModuleState &s = kx::state();
        for (const QString &document : documents) {
            const QStringList parts = document.split(u'/');
            const QString id = parts.at(0);
            // cariid defaults to the account's id, a double for "A.6" or text for "Ax".
            QVariant cariid = account;
            if (id == QLatin1String("A.6"))
                cariid = double(account) + 0.6;
            else if (id == QLatin1String("Ax"))
                cariid = QString::number(account) + u'x';
            const QString direction = parts.at(2);
            // "N" binds a null string, so the gircik column gets SQL Null. Any other text is bound
            // as written.
            const QVariant gircik = direction == QLatin1String("N")
                ? QVariant(QMetaType(QMetaType::QString))
                : QVariant(direction);
            // The four values bind in order to cariid, bmod, gircik and yekun, with the date
            // written into the statement.
            s.Conn->Execute(QStringLiteral("insert into ") + kx::sqlTable(s.TblBelge)
                                + QStringLiteral(" (cariid, bmod, gircik, btarihi, yekun) "
                                                 "values (?, ?, ?, 20240105, ?)"),
                            { cariid, parts.at(1).toInt(), gircik, parts.mid(3).join(u'/') });
        }
        kx::ReportOptions options;
        options.allAccounts = true;
        if (balance == QLatin1String("fails")) {
            QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, kx::DebtsAndCredits(options));
        } else {
            const QStringList rows = shown(kx::DebtsAndCredits(options));
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.first(), QStringLiteral("D: %1|ALFA (A)|").arg(account) + balance);
        }
        // Both reports must agree: the same balance, and a DatabaseError from both in the same
        // cases.
        if (status == QLatin1String("fails"))
            QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, kx::AccountStatusText(account));
        else
            QCOMPARE(kx::AccountStatusText(account),
                     QStringLiteral("Cari Hesap Durumu : ") + status);
    }

    // With no accounts, only a totals row remains, all three figures 0,00.
    void debtsWithoutAccounts()
    {
        m_fixture->loadLists();
        kx::ReportOptions options;
        options.allAccounts = true;
        QCOMPARE(shown(kx::DebtsAndCredits(options)),
                 QStringList { "T: |Toplam Borçlular : 0,00 / Toplam Alacaklılar : 0,00 / Fark "
                               ": 0,00" });
    }
};

KX_TEST(TestMoneyReports)

#include "tst_money_reports.moc"
