// Figures of the VAT report, stock movements, the four inventory valuations and the cheques.
#include "bench/bench_stock_reports.h"
#include "bench/bench_floors.h"
#include "bench/bench_reports.h"
#include "bench/bench_support.h"
#include "bench/generator_documents.h"

#include "app/main_window.h"
#include "core/conversions.h"
#include "core/lists.h"
#include "core/panel_fields.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/grid.h"

#include <QDate>
#include <QRandomGenerator>

namespace kxbench {

namespace {

// A stock card moved by 5,000 lines: notes in and out and invoices with lines over the
// generated years, five lines of the card each.
qint64 addBusyStock()
{
    kx::ModuleState &s = kx::state();
    kx::Connection &conn = *s.Conn;
    // The third live stock card id; QList::value gives 0 when fewer than three stock cards exist.
    const qint64 card = liveCardIds(s.TblStok).value(2);
    const QList<qint64> accounts = liveCardIds(s.TblCari);
    const QString table = kx::sqlTable(s.TblBelge);
    // A fixed seed, so every run writes the same documents, dates, directions and quantities.
    QRandomGenerator random(13);
    // All 6,000 inserts (1,000 headers and their lines) go in one transaction.
    conn.BeginTrans();
    for (int i = 0; i < 1000; ++i) {
        const int date = randomDocumentDate(random);
        // Odd i gives kind 5 and even i kind 3, so 500 invoices with lines and 500 delivery notes.
        const int kind = i % 2 ? 5 : 3;
        // Invoices draw directions 0 to 3 and notes 0 to 1, the same pairs that DocumentKindName
        // labels.
        const int direction = random.bounded(kind == 5 ? 4 : 2);
        // Only invoices carry a total; a delivery note's yekun stays Null. Numbers run 1 to 1,000
        // under series "S".
        conn.Execute("insert into " + table
                         + " (cariid,bmod,gircik,serino,sirano,btarihi,aciklama,yekun) "
                           "values (?,?,?,?,?,?,?,?)",
                     { accounts.at(random.bounded(int(accounts.size()))), kind, direction,
                       QStringLiteral("S"), QString::number(i + 1), date, QString(),
                       kind == 5 ? QVariant(QStringLiteral("100,00")) : QVariant() });
        // The header's new id becomes the belgeid of its five lines.
        const qint64 owner = conn.LastInsertId();
        // An odd direction makes the line "i" and an even one "o", as stockDirection does:
        // direction 3 gives 3 % 2 = 1, so "i".
        for (int n = 0; n < 5; ++n)
            conn.Execute("insert into " + table
                             + " (belgeid,stokid,stokadi,miktar,birimfiyat,inout) "
                               "values (?,?,?,?,?,?)",
                         { owner, card, QStringLiteral("YOGUN"), double(1 + random.bounded(10)),
                           kind == 5 ? QVariant(QStringLiteral("12,50")) : QVariant(),
                           direction % 2 ? QStringLiteral("i") : QStringLiteral("o") });
    }
    conn.CommitTrans();
    return card;
}

// 5,000 cheques of every status, due over three years around today.
void addCheques()
{
    kx::ModuleState &s = kx::state();
    kx::Connection &conn = *s.Conn;
    const char *const statuses[]
        = { "Kasada", "Dışarıda", "Ciro Edildi", "Tahsil Edildi", "Ödendi" };
    // Due dates are stored as yyyyMMdd whole numbers. Counting from two years back over 1,095 days
    // places them on both sides of today.
    const QDate start = QDate::currentDate().addYears(-2);
    QRandomGenerator random(17);
    conn.BeginTrans();
    // Cheque numbers 100000 to 104999 are all distinct. Amounts run from 0 to 99,999.99 and are
    // stored as text: 1234567 / 100 becomes "12.345,67".
    for (int i = 0; i < 5000; ++i)
        conn.Execute("insert into " + kx::sqlTable(s.TblCek)
                         + " (vade,cekno,banka,veren,alan,tutar,cdurum) values (?,?,?,?,?,?,?)",
                     { start.addDays(random.bounded(1095)).toString("yyyyMMdd").toInt(),
                       QString::number(100000 + i), QStringLiteral("BANKA / ŞUBE"),
                       QStringLiteral("VEREN"), QStringLiteral("ALAN"),
                       kx::FormatNumber(random.bounded(10000000) / 100.0, "#,##0.00"),
                       QString::fromUtf8(statuses[random.bounded(5)]) });
    conn.CommitTrans();
}

} // namespace

void runStockReportFigures(int runs, const std::function<void(const char *, double)> &print)
{
    // The rows go in before the window starts, so every report below runs over them.
    const qint64 card = addBusyStock();
    addCheques();
    kx::FMain &window = benchMainWindow();
    window.startAfterLogin();
    // RX1 holds the option fields that the choose steps set by name.
    QObject *options = window.RX1;

    // Every report shares the one window, run count and printer; only the name, page and chosen
    // options change.
    const auto figure = [&](const char *name, int page, const std::function<void()> &choose) {
        printReportFigure(window, runs, name, page, choose, print);
    };

    kx::ModuleState &s = kx::state();
    // The floors run on their own handle to the same database file and document table.
    Floors floors(s.Conn->path(), kx::sqlTable(s.TblBelge));
    // A floor is timed like a report and printed under its own name as the median of the runs.
    const auto floor = [&](const char *name, const std::function<void()> &step) {
        print(name, medianMs(runs, step));
    };

    figure("report_vat_year", 10, [&] {
        kx::setFieldValue(options, "XOTumu5", 1);
        kx::setFieldValue(options, "XBTar5", 1);
        kx::setFieldDate(options, "XDTarA5", QStringLiteral("01.01.2023"));
        kx::setFieldDate(options, "XDTarB5", QStringLiteral("31.12.2023"));
    });
    // The floor covers the same year as report_vat_year, given as date keys.
    floor("floor_vat_year", [&] { floors.vatYear(20230101, 20231231); });
    figure("report_stock_movements", 11,
           [&] { kx::setFieldIndex(options, "XCStok", kx::stockRecordById(card, false)); });
    // All four valuations run on page 12 and differ only in the one option set to 1.
    const auto inventory = [&](const char *name, const char *option) {
        figure(name, 12, [&] { kx::setFieldValue(options, option, 1); });
    };
    inventory("report_inventory_purchase", "XOAlis");
    inventory("report_inventory_sale", "XOSatis");
    // This floor is placed after both price-based valuations, purchase and sale.
    floor("floor_inventory_price", [&] { floors.onHand(); });
    inventory("report_inventory_last", "XOMaliyet");
    floor("floor_inventory_last", [&] { floors.inventoryLast(); });
    inventory("report_inventory_average", "XOOrtMal");
    floor("floor_inventory_average", [&] { floors.inventoryAverage(); });
    figure("report_cheques", 13, [&] { kx::setFieldValue(options, "XOTumu8", 1); });
}

} // namespace kxbench
