// The VAT report, stock movements and stock inventory on small companies whose grids are
// written out in full.
#include "core/document_panels.h"
#include "core/lists.h"
#include "core/pages.h"
#include "core/state.h"
#include "platform/grid.h"
#include "reports/report.h"
#include "tests/support/builders.h"
#include "tests/support/fixture.h"
#include "tests/support/kxtest.h"
#include "tests/support/report_checks.h"

#include <QTest>

using namespace kxtest;
using kx::ReportOptions;
using kx::ReportRowKind;

namespace {

// The report of page as the main grid shows it, with the page's column count.
QStringList shown(int page, int cols, const ReportOptions &options, kx::Grid &grid)
{
    // The grid is set to the page's column count and one row before WriteReportRows writes the
    // rows BuildReport makes for page, so nothing from an earlier call is left in it;
    // reportGridTexts then reads the texts back for comparison.
    grid.setCols(cols);
    grid.setRows(1);
    kx::WriteReportRows(&grid, kx::BuildReport(page, options).rows);
    return reportGridTexts(grid);
}

// Joins the two numbers with no separator, so key(5, 12) gives "512". The checks pass these to
// withKeys, which fills the %1, %2 … placeholders of the expected rows in the order given.
QString key(int bmod, qint64 id)
{
    return QString::number(bmod) + QString::number(id);
}

// vat must hold at least three entries, because at(0), at(1) and at(2) fill kdv1 to kdv3. The
// returned id is the one used later to build that row's key.
qint64 invoice(int bmod, int gircik, qint64 account, int date, const QString &sirano,
               const QString &note, const QStringList &vat, const QString &total)
{
    Header h;
    h.bmod = bmod;
    h.gircik = gircik;
    h.cariid = account;
    h.btarihi = date;
    h.sirano = sirano;
    h.aciklama = note;
    h.kdv1 = vat.at(0);
    h.kdv2 = vat.at(1);
    h.kdv3 = vat.at(2);
    h.yekun = total;
    return addDocument(h);
}

// Builds a header without VAT amounts or total. The serial number is the day of the month taken
// from the date, so 20250131 gives "31", which is the "A31" of the movement rows.
qint64 document(int bmod, int gircik, qint64 account, int date, const QString &note = {})
{
    Header h;
    h.bmod = bmod;
    h.gircik = gircik;
    h.cariid = account;
    h.btarihi = date;
    h.sirano = QString::number(date % 100);
    h.aciklama = note;
    return addDocument(h);
}

// Every line gets the same stock name "KART"; the price stays empty unless one is given. The
// document id is passed straight to addLine, so a line can point at a document that does not
// exist.
qint64 line(qint64 document, qint64 stock, double quantity, const QString &inout,
            const QString &price = {})
{
    Line l;
    l.stokid = stock;
    l.stokadi = QStringLiteral("KART");
    l.miktar = quantity;
    l.inout = inout;
    l.birimfiyat = price;
    return addLine(document, l);
}

} // namespace

// Each test function, and each data row of a data-driven one, runs on a fixture of its own.
class TestVatAndStockReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fixture;

private slots:
    // The fixture is created and logged in, and the document columns are set, before any report is
    // built, so no data from another test or row leaks in.
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_fixture->login(1);
        kx::SetDocumentColumns();
    }
    // Destroying the fixture here keeps each test's data out of the next one.
    void cleanup() { m_fixture.reset(); }

    // A small year of invoices: purchases on the left, sales on the right, each with its
    // amount before VAT; the column sums and the summary line under them. Notes, payments and
    // invoices outside the range never enter.
    void vatReportOfAYear_data()
    {
        QTest::addColumn<int>("option"); // 0 all, 1 sales, 2 purchases
        QTest::addColumn<bool>("range");
        QTest::addColumn<QStringList>("expected");

        // Used only for the backwards-range row, where all eight amount columns are zero.
        const QString z = QStringLiteral("0,00");
        // The eight amount columns are, going by these rows, purchase VAT in three slots, sale VAT
        // in three slots, then the purchase and sale amounts before VAT. The before-VAT amount is
        // the total less the VAT: 118,00 − 18,00 = 100,00.
        const QString purchase = QStringLiteral("%1|10.01.2025|A1 - alış|18,00|0,00|0,00|0,00|"
                                                "0,00|0,00|100,00|0,00");
        // A sale with kdv2 = 8,00 lands in the fifth amount column; its 108,00 − 8,00 = 100,00
        // goes in the last column.
        const QString sale = QStringLiteral("%2|15.02.2025|A2 - |0,00|0,00|0,00|0,00|8,00|0,00|"
                                            "0,00|100,00");
        // The cash document's kdv1 of 180,00 goes to the first sale VAT slot, and 1.180,00 −
        // 180,00 = 1.000,00 goes to the sales amount.
        const QString cashSale = QStringLiteral("%3|15.02.2025|B7 - peşin|0,00|0,00|0,00|180,00|"
                                                "0,00|0,00|0,00|1.000,00");
        // bmod 4 with gircik 3 is counted as a purchase: kdv3 of 1,00 sits in the third purchase
        // slot, and 2,00 − 1,00 = 1,00.
        const QString cashPurchase = QStringLiteral("%4|20.12.2025|A9 - |0,00|0,00|1,00|0,00|"
                                                    "0,00|0,00|1,00|0,00");
        // Dated the day before the range starts, so it shows only in the no-range row.
        const QString before = QStringLiteral("%5|31.12.2024|A3 - geçen yıl|0,00|0,00|0,00|"
                                              "36,00|0,00|0,00|0,00|200,00");
        // Dated the day after the range ends: 50,00 − 5,00 = 45,00 on the purchase side.
        const QString after = QStringLiteral("%6|01.01.2026|A4 - |5,00|0,00|0,00|0,00|0,00|0,00|"
                                             "45,00|0,00");
        // The sums add each column: 18+0+1 and 180+8. The summary shows Giriş 19 = 18+0+1, Çıkış
        // 188 = 180+8 and Fark 169 = 188−19.
        QTest::newRow("all, 2025")
            << 0 << true
            << QStringList { purchase,
                             sale,
                             cashSale,
                             cashPurchase,
                             "|||18,00|0,00|1,00|180,00|8,00|0,00|101,00|1.100,00",
                             "|Toplam Giriş : 19,00 / Toplam Çıkış : 188,00 / Fark : 169,00|||||"
                             "||||" };
        QTest::newRow("sales, 2025")
            << 1 << true
            << QStringList { sale, cashSale, "|||0,00|0,00|0,00|180,00|8,00|0,00|0,00|1.100,00",
                             "|Toplam Giriş : 0,00 / Toplam Çıkış : 188,00 / Fark : 188,00|||||"
                             "||||" };
        // With only purchases, Fark shows 19,00 and not −19,00, so it is the difference without
        // its sign.
        QTest::newRow("purchases, 2025")
            << 2 << true
            << QStringList { purchase, cashPurchase,
                             "|||18,00|0,00|1,00|0,00|0,00|0,00|101,00|0,00",
                             "|Toplam Giriş : 19,00 / Toplam Çıkış : 0,00 / Fark : 19,00|||||"
                             "||||" };
        // Adding the two out-of-range invoices gives 18+5 = 23, 180+36 = 216 and 101+45 = 146. The
        // Fark is 224 − 24 = 200.
        QTest::newRow("all, no range: the dates are ignored")
            << 0 << false
            << QStringList { before,
                             purchase,
                             sale,
                             cashSale,
                             cashPurchase,
                             after,
                             "|||23,00|0,00|1,00|216,00|8,00|0,00|146,00|1.300,00",
                             "|Toplam Giriş : 24,00 / Toplam Çıkış : 224,00 / Fark : 200,00|||||"
                             "||||" };
        // From 31.12.2025 to 01.01.2025 no date can match, so no data row is made, yet the sums
        // row and the summary row still come, all zero.
        QTest::newRow("a range that ends before it starts: only the footers")
            << 0 << true
            << QStringList { "|||" + QStringList(8, z).join(u'|'),
                             "|Toplam Giriş : 0,00 / Toplam Çıkış : 0,00 / Fark : 0,00|||||||||" };
    }
    void vatReportOfAYear()
    {
        QFETCH(int, option);
        QFETCH(bool, range);
        QFETCH(QStringList, expected);
        // All invoices share one account, so only type, direction and date decide what is shown.
        const qint64 account = addAccount("1", "ALICI");
        // Made out of date order; the two of 15.02 in the order they were made.
        const qint64 after
            = invoice(5, 1, account, 20260101, "4", {}, { "5,00", "0,00", "0,00" }, "50,00");
        // Made before the purchase dated 10.01, yet it is expected after it, so rows follow the
        // date and not the order of creation.
        const qint64 sale
            = invoice(4, 0, account, 20250215, "2", {}, { "0,00", "8,00", "0,00" }, "108,00");
        const qint64 purchase
            = invoice(5, 1, account, 20250110, "1", "alış", { "18,00", "0,00", "0,00" }, "118,00");
        // Built by hand to set the series "B", which gives "B7". kdv2 and kdv3 are left unset and
        // are expected to show as 0,00.
        Header cash;
        cash.bmod = 5;
        cash.gircik = 2;
        cash.cariid = account;
        cash.btarihi = 20250215;
        cash.serino = "B";
        cash.sirano = "7";
        cash.aciklama = "peşin";
        cash.kdv1 = "180,00";
        cash.yekun = "1.180,00";
        const qint64 cashSale = addDocument(cash);
        // Dated 20.12, so it comes after both February rows even though it is made after them.
        const qint64 cashPurchase
            = invoice(4, 3, account, 20251220, "9", {}, { "0,00", "0,00", "1,00" }, "2,00");
        const qint64 before = invoice(4, 2, account, 20241231, "3", "geçen yıl",
                                      { "36,00", "0,00", "0,00" }, "236,00");
        // A document with no VAT fields; it must not appear in any row.
        document(3, 0, account, 20250301);
        // A header with bmod 6 and a total but no VAT; it must not appear either.
        Header payment;
        payment.bmod = 6;
        payment.cariid = account;
        payment.btarihi = 20250301;
        payment.yekun = "500,00";
        addDocument(payment);

        // Exactly one of the three type flags is true in each data row.
        ReportOptions o;
        o.vatAll = option == 0;
        o.vatOutgoing = option == 1;
        o.vatIncoming = option == 2;
        o.vatRange = range;
        // Only the backwards row swaps the bounds; every other row uses the calendar year 2025.
        const bool backwards = QString(QTest::currentDataTag()).contains("before it starts");
        o.vatFrom = backwards ? 20251231 : 20250101;
        o.vatTo = backwards ? 20250101 : 20251231;
        // The keys are listed in the placeholder order %1 to %6. Rows that lack some placeholders,
        // such as sales only, use just the ones they contain.
        const QStringList want = withKeys(expected,
                                          { key(5, purchase), key(4, sale), key(5, cashSale),
                                            key(4, cashPurchase), key(4, before), key(5, after) });
        kx::Grid grid;
        // Page 10 is laid out in 11 columns.
        QCOMPARE(shown(10, 11, o, grid), want);
        // The two footer rows are yellow from column 1; the summary spans columns 1 to 9 and
        // is bold and centred; neither leads anywhere.
        const int sums = grid.Rows() - 2;
        // The summary is always the last row and the sums the one above it, whether or not data
        // rows came before them.
        const int summary = grid.Rows() - 1;
        QCOMPARE(kx::reportRowKind(&grid, sums), ReportRowKind::Total);
        QCOMPARE(kx::reportRowKind(&grid, summary), ReportRowKind::Footer);
        // Column 10 of the sums row is checked for the yellow background, as well as column 1 of
        // the summary.
        QCOMPARE(grid.Cell(sums, 10).BackColor(), QColor(255, 255, 0));
        QCOMPARE(grid.Cell(summary, 1).BackColor(), QColor(255, 255, 0));
        QCOMPARE(grid.columnSpan(summary - 1, 1), 9);
        QVERIFY(grid.Cell(summary, 1).FontBold());
        QCOMPARE(grid.Cell(summary, 1).CellAlignment(), 10);
        QCOMPARE(grid.Cell(summary, 1).Border(0), 0);
        // Row 0 is left out, so every row from 1 up to the sums row must be a data row.
        for (int r = 1; r < sums; ++r)
            QCOMPARE(kx::reportRowKind(&grid, r), ReportRowKind::Data);
    }

    // One card's lines by date, lines of one date by the order they were made, the range's
    // outsiders hidden but kept, the sums by the documents' direction: a purchase whose note
    // says "(Çıkış)" still counts as incoming. A line whose document is gone shows empty texts
    // and comes first; a document whose account is gone shows no account.
    void stockMovementsWithARange_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        // The line whose document is gone: no date, document or account text, quantity 7 and price
        // 0,00.
        const QString orphan = "||||7|0,00";
        // A "(h)" prefix in the expected rows marks a row that is hidden but still in the grid.
        const QString lastYear = "%1|31.12.2024|A31 - İrsaliye (Çıkış) - |ALICI|1|0,00";
        const QString noteIn = "%2|05.01.2025|A5 - İrsaliye (Giriş) - ilk|BAYI|10|0,00";
        // This document's own note contains "(Çıkış)", yet its 4 counts toward Giriş, because the
        // document's direction decides.
        const QString secondOfDay = "%3|20.01.2025|A20 - A. İrs. Fatura (Giriş) - (Çıkış) yazılı "
                                    "alış|BAYI|4|12,50";
        const QString firstOfDay = "%4|20.01.2025|A20 - A. İrs. Fatura (Çıkış) - |ALICI|3|15,00";
        const QString noteOut = "%5|31.01.2025|A31 - İrsaliye (Çıkış) - |ALICI|2,5|0,00";
        const QString cashSale = "%6|01.02.2025|A1 - K. İrs. Fatura (Çıkış) - ||1|15,00";
        // Hidden rows do not enter the sums. Giriş is 10 + 4 = 14, leaving out the orphan's 7, and
        // Çıkış is 3 + 2,5 = 5,5.
        QTest::newRow("January")
            << true << 20250101 << 20250131
            << QStringList {
                   "(h)" + orphan,   "(h)" + lastYear,
                   noteIn,           secondOfDay,
                   firstOfDay,       noteOut,
                   "(h)" + cashSale, "|Toplam Giriş : 14                    Toplam Çıkış : 5,5||||"
               };
        // With no range every line counts: Giriş 7+10+4 = 21 and Çıkış 1+3+2,5+1 = 7,5.
        QTest::newRow("no range")
            << false << 20250101 << 20250131
            << QStringList {
                   orphan,     lastYear,
                   noteIn,     secondOfDay,
                   firstOfDay, noteOut,
                   cashSale,   "|Toplam Giriş : 21                    Toplam Çıkış : 7,5||||"
               };
        // A range in 2030 hides every row, and the totals row still shows zeros.
        QTest::newRow("every row hidden: the totals row still comes")
            << true << 20300101 << 20301231
            << QStringList {
                   "(h)" + orphan,     "(h)" + lastYear,
                   "(h)" + noteIn,     "(h)" + secondOfDay,
                   "(h)" + firstOfDay, "(h)" + noteOut,
                   "(h)" + cashSale,   "|Toplam Giriş : 0                    Toplam Çıkış : 0||||"
               };
    }
    void stockMovementsWithARange()
    {
        QFETCH(bool, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        const qint64 card = addStock("V1", "VIDA");
        const qint64 other = addStock("S2", "SOMUN");
        const qint64 alici = addAccount("1", "ALICI");
        const qint64 bayi = addAccount("2", "BAYI");
        // Made out of date order.
        const qint64 cashSale = document(5, 2, 888888, 20250201);
        line(cashSale, card, 1, "o", "15,00");
        const qint64 noteOut = document(3, 0, alici, 20250131);
        line(noteOut, card, 2.5, "o");
        const qint64 firstOfDay = document(5, 0, alici, 20250120);
        const qint64 secondOfDay = document(5, 1, bayi, 20250120, "(Çıkış) yazılı alış");
        // The second document of 20.01 gets its line first, so its row is expected before the
        // first document's row.
        line(secondOfDay, card, 4, "i", "12,50");
        line(firstOfDay, card, 3, "o", "15,00");
        // A line for another card in the same document, which must not appear or enter the sums.
        line(firstOfDay, other, 100, "o", "1,00");
        const qint64 noteIn = document(3, 1, bayi, 20250105, "ilk");
        line(noteIn, card, 10, "i");
        const qint64 lastYear = document(3, 0, alici, 20241231);
        line(lastYear, card, 1, "o");
        // Document 999999 does not exist; this is the orphan row, expected before every dated row.
        line(999999, card, 7, "i");
        // The lists are loaded after all the data is in place, so that stockRecordById can find
        // the card.
        m_fixture->loadLists();

        ReportOptions o;
        o.stock = kx::stockRecordById(card, false);
        o.movementRange = range;
        o.movementFrom = from;
        o.movementTo = to;
        // The orphan row has no placeholder, so the keys start with the last-year row.
        const QStringList want
            = withKeys(expected,
                       { key(3, lastYear), key(3, noteIn), key(5, secondOfDay), key(5, firstOfDay),
                         key(3, noteOut), key(5, cashSale) });
        kx::Grid grid;
        // Page 11 is laid out in 6 columns, and its last row is the totals row.
        QCOMPARE(shown(11, 6, o, grid), want);
        QCOMPARE(kx::reportRowKind(&grid, grid.Rows() - 1), ReportRowKind::Total);
    }

    // Without a card chosen the report says which choice is missing and builds nothing; a card
    // without lines gives no row at all, not even a totals row.
    void stockMovementsWithoutLinesOrCard()
    {
        addStock("V1", "VIDA");
        m_fixture->loadLists();
        ReportOptions o;
        // With no stock set, missing holds the text asking for a stock code and no rows are built.
        const kx::Report none = kx::BuildReport(kx::Page::StockMovements, o);
        QCOMPARE(none.missing, QStringLiteral("Görüntülemek istediğiniz stoğu kodunu seçiniz!"));
        QVERIFY(none.rows.isEmpty());
        // Setting stock, even to 0, clears the missing text; a stock with no lines then gives an
        // empty row list, with no totals row.
        o.stock = 0;
        const kx::Report empty = kx::BuildReport(kx::Page::StockMovements, o);
        QVERIFY(empty.missing.isEmpty());
        QVERIFY(empty.rows.isEmpty());
    }

    // Every live card by name, valued four ways. ALFA follows the worked example (newest
    // purchase without a price, average 115 / 12); BETA has no warning level and still gets
    // its quantity; the "BARKOD" card holds none; GAMA's purchases cancel out, so its average
    // falls back to the purchase price, and of its two purchases of one date the one made
    // last is its last cost. A deleted card never shows.
    void inventoryByEveryValuation_data()
    {
        QTest::addColumn<int>("mode"); // 0 purchase, 1 sale, 2 last cost, 3 average cost
        QTest::addColumn<QStringList>("expected");
        // Each value is the quantity times the price shown, for example 10 × 10,00 = 100,00. The
        // total is 100 + 0 + 2.469 + 3 = 2.572,00.
        QTest::newRow("purchase price")
            << 0
            << QStringList { "%1|ALFA|10|10,00|100,00", "%2|BARKOD|0|1,00|0,00",
                             "%3|BETA|2|1.234,50|2.469,00", "%4|GAMA|1|3,00|3,00",
                             "|Toplam Değer : 2.572,00|||" };
        // 150 + 0 + 4.000 + 4 = 4.154,00.
        QTest::newRow("sale price")
            << 1
            << QStringList { "%1|ALFA|10|15,00|150,00", "%2|BARKOD|0|2,00|0,00",
                             "%3|BETA|2|2.000,00|4.000,00", "%4|GAMA|1|4,00|4,00",
                             "|Toplam Değer : 4.154,00|||" };
        // ALFA's latest purchase, dated 01.03, has no price, so its last cost is 0,00. The sale on
        // 10.03 is outgoing and does not count. GAMA's two lines of 01.01 resolve to the one made
        // last, priced 6,00.
        QTest::newRow("last cost")
            << 2
            << QStringList { "%1|ALFA|10|0,00|0,00", "%2|BARKOD|0|1,00|0,00",
                             "%3|BETA|2|1.234,50|2.469,00", "%4|GAMA|1|6,00|6,00",
                             "|Toplam Değer : 2.475,00|||" };
        // ALFA's average is (4×10 + 2×0 + 6×12,50) / 12 = 115 / 12 ≈ 9,58. Its value 95,80 is the
        // rounded price times 10. GAMA's quantities sum to 0, so it falls back to its purchase
        // price of 3,00.
        QTest::newRow("average cost")
            << 3
            << QStringList { "%1|ALFA|10|9,58|95,80", "%2|BARKOD|0|1,00|0,00",
                             "%3|BETA|2|1.234,50|2.469,00", "%4|GAMA|1|3,00|3,00",
                             "|Toplam Değer : 2.567,80|||" };
    }
    void inventoryByEveryValuation()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        // Set before building, so prices and values come out with two decimals and thousands
        // separators.
        kx::state().PriceFormat = QStringLiteral("#,##0.00");
        const qint64 gama = addStock("G", "GAMA", { { 4, "3,00" }, { 6, "4,00" }, { 9, "1" } });
        const qint64 alfa
            = addStock("A", "ALFA", { { 4, "10,00" }, { 5, "5" }, { 6, "15,00" }, { 9, "3" } });
        const qint64 beta
            = addStock("B", "BETA", { { 4, "1.234,50" }, { 6, "2.000,00" }, { 9, "2" } });
        const qint64 barcode = addStock("BARKOD", "BARKOD",
                                        { { 4, "1,00" }, { 5, "0" }, { 6, "2,00" }, { 9, "7" } });
        // The card flagged true gets a purchase line below, yet never shows in any valuation.
        const qint64 gone = addStock("D", "DELTA", { { 4, "9,00" }, { 9, "5" } }, true);
        const qint64 supplier = addAccount("1", "BAYI");
        const qint64 january = document(5, 1, supplier, 20250101);
        line(january, alfa, 4, "i", "10,00");
        line(january, barcode, 3, "i", "1,00");
        line(january, gone, 3, "i", "1,00");
        line(january, gama, 4, "i", "5,00");
        // A negative line that cancels the one above, leaving GAMA with a summed purchase quantity
        // of zero.
        line(january, gama, -4, "i", "6,00");
        const qint64 march = document(3, 1, supplier, 20250301);
        // The latest purchase of ALFA, in a document with bmod 3 and no price, which sets its last
        // cost to 0,00.
        line(march, alfa, 2, "i");
        const qint64 february = document(5, 1, supplier, 20250201);
        line(february, alfa, 6, "i", "12,50");
        // An outgoing line; it changes no price in any valuation.
        const qint64 sale = document(5, 0, supplier, 20250310);
        line(sale, alfa, 5, "o", "20,00");
        m_fixture->loadLists();

        ReportOptions o;
        o.byPurchasePrice = mode == 0;
        o.bySalePrice = mode == 1;
        o.byLastCost = mode == 2;
        o.byAverageCost = mode == 3;
        // The keys follow the name order ALFA, BARKOD, BETA, GAMA, not the order the cards were
        // made.
        const QStringList want = withKeys(expected,
                                          { QString::number(alfa), QString::number(barcode),
                                            QString::number(beta), QString::number(gama) });
        kx::Grid grid;
        QCOMPARE(shown(12, 5, o, grid), want);
        QCOMPARE(kx::reportRowKind(&grid, grid.Rows() - 1), ReportRowKind::Total);
    }

    // The last cost is the price of the purchase line made last on the latest date, whatever
    // the order of the documents it came with; an older date loses even when made later.
    void lastCostIsTheLineMadeLast()
    {
        kx::state().PriceFormat = QStringLiteral("#,##0.00");
        const qint64 card = addStock("K", "KALEM", { { 4, "1,00" }, { 9, "1" } });
        const qint64 supplier = addAccount("1", "BAYI");
        // Three documents share one date. Their lines are made in the order first, third, second,
        // so the line of second, at 2,00, is the one made last.
        const qint64 first = document(5, 1, supplier, 20250301);
        const qint64 second = document(5, 1, supplier, 20250301);
        const qint64 third = document(5, 1, supplier, 20250301);
        line(first, card, 1, "i", "1,00");
        line(third, card, 1, "i", "3,00");
        line(second, card, 1, "i", "2,00");
        // This line is made after the others but is dated 01.02, so its 9,00 loses to the later
        // date.
        line(document(5, 1, supplier, 20250201), card, 1, "i", "9,00");
        m_fixture->loadLists();

        ReportOptions o;
        o.byLastCost = true;
        kx::Grid grid;
        // The value is the quantity times the last cost: 5 × 2,00 = 10,00.
        QCOMPARE(shown(12, 5, o, grid),
                 withKeys({ "%1|KALEM|5|2,00|10,00", "|Toplam Değer : 10,00|||" },
                          { QString::number(card) }));
    }
};

KX_TEST(TestVatAndStockReports)

#include "tst_vat_and_stock_reports.moc"
