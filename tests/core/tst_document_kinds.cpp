// Document kind labels, the sides of an account they count on, and the month names both ways.
#include "core/document_kinds.h"
#include "platform/grid.h"
#include "tests/support/kxtest.h"

#include <QTest>

// Data-driven QtTest class: each `_data` slot adds named columns and rows, and the slot of the
// same name without `_data` runs once per row, reading the row's values with QFETCH by column
// name.
class TestDocumentKinds : public QObject
{
    Q_OBJECT
private slots:
    void kindName_data()
    {
        QTest::addColumn<QVariant>("bmod");
        QTest::addColumn<QVariant>("gircik");
        QTest::addColumn<QString>("label");
        // `labels[i]` belongs to `pairs[i]`, so both arrays must keep the same order and length.
        // The loop below walks exactly 12 entries of each.
        const char *labels[] = { "İrsaliye (Çıkış)",
                                 "İrsaliye (Giriş)",
                                 "A. Fatura (Çıkış)",
                                 "A. Fatura (Giriş)",
                                 "K. Fatura (Çıkış)",
                                 "K. Fatura (Giriş)",
                                 "A. İrs. Fatura (Çıkış)",
                                 "A. İrs. Fatura (Giriş)",
                                 "K. İrs. Fatura (Çıkış)",
                                 "K. İrs. Fatura (Giriş)",
                                 "Tahsilat",
                                 "Tediye" };
        // Each pair is a kind and a direction. Kind 3 takes directions 0 and 1, kinds 4 and 5 take
        // 0 to 3, and kind 6 takes 0 and 1. For example, `pairs[4]` = {4, 2} expects `labels[4]`,
        // "K. Fatura (Çıkış)".
        const int pairs[][2] = { { 3, 0 }, { 3, 1 }, { 4, 0 }, { 4, 1 }, { 4, 2 }, { 4, 3 },
                                 { 5, 0 }, { 5, 1 }, { 5, 2 }, { 5, 3 }, { 6, 0 }, { 6, 1 } };
        // Each row is named after its pair, e.g. "5,3", so a failure report points at the kind and
        // direction that broke.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("%d,%d", pairs[i][0], pairs[i][1])
                << QVariant(pairs[i][0]) << QVariant(pairs[i][1]) << QString::fromUtf8(labels[i]);
        // The same kind and direction as the row "5,3", given as text, must give the same label.
        // So DocumentKindName converts its QVariant arguments rather than needing ints.
        QTest::newRow("numbers as text")
            << QVariant("5") << QVariant("3") << QStringLiteral("K. İrs. Fatura (Giriş)");
        // Direction 2 is valid for kinds 4 and 5 but not for 3 or 6, so these two rows expect an
        // empty label.
        QTest::newRow("note with a cash direction") << QVariant(3) << QVariant(2) << QString();
        QTest::newRow("payment with a cash direction") << QVariant(6) << QVariant(2) << QString();
        QTest::newRow("no kind") << QVariant(0) << QVariant(0) << QString();
        // A QVariant made from a bare QMetaType is null but typed as int. The row {4, 0} has a
        // label, so an empty result here shows that a null direction is not read as 0.
        QTest::newRow("null direction")
            << QVariant(4) << QVariant(QMetaType(QMetaType::Int)) << QString();
    }
    void kindName()
    {
        QFETCH(QVariant, bmod);
        QFETCH(QVariant, gircik);
        QFETCH(QString, label);
        // Comparing QStrings treats a null string and an empty one as equal, so the empty-label
        // rows pass either way.
        QCOMPARE(kx::DocumentKindName(bmod, gircik), label);
    }

    // The one rule of an account's sides: "D" debit, "C" credit, "DC" both, "" neither.
    void accountSides_data()
    {
        QTest::addColumn<int>("kind");
        // Each expected string joins four results with "|", one per direction 0 to 3. Each result
        // is "D", "C", "DC" or empty.
        QTest::addColumn<QString>("sides"); // for directions 0, 1, 2, 3
        QTest::newRow("invoice over delivery notes") << 4 << "D|C|DC|DC";
        QTest::newRow("invoice with its own lines") << 5 << "D|C|DC|DC";
        // A payment counts on the opposite side to the invoices: direction 0 is credit and
        // direction 1 is debit. Directions 2 and 3 count on neither side.
        QTest::newRow("payment") << 6 << "C|D||";
        QTest::newRow("delivery note") << 3 << "|||";
    }
    void accountSides()
    {
        QFETCH(int, kind);
        QFETCH(QString, sides);
        QStringList got;
        for (int direction = 0; direction <= 3; ++direction) {
            const kx::AccountSides counted = kx::accountSides(kind, direction);
            // Debit is written before credit, so both sides give "DC" and never "CD". Kind 4
            // builds "D", "C", "DC", "DC", which joins to "D|C|DC|DC".
            got << QString(counted.debit ? "D" : "") + (counted.credit ? "C" : "");
        }
        QCOMPARE(got.join(u'|'), sides);
        // Direction -1 is below the range tried above and must count on neither side for every
        // kind row.
        QCOMPARE(kx::accountSides(kind, -1).debit || kx::accountSides(kind, -1).credit, false);
    }

    void monthName_data()
    {
        QTest::addColumn<QVariant>("month");
        QTest::addColumn<QVariant>("name");
        QTest::newRow("1") << QVariant(1) << QVariant(QStringLiteral("Ocak"));
        // The text "03" must be read as month 3, leading zero and all.
        QTest::newRow("text with a leading zero") << QVariant("03") << QVariant("Mart");
        QTest::newRow("8") << QVariant(8) << QVariant(QStringLiteral("Ağustos"));
        QTest::newRow("12") << QVariant(12) << QVariant(QStringLiteral("Aralık"));
        // Month numbers outside 1 to 12, and text that is not a number, expect an invalid QVariant
        // rather than an empty string.
        QTest::newRow("0") << QVariant(0) << QVariant();
        QTest::newRow("13") << QVariant(13) << QVariant();
        QTest::newRow("not a number") << QVariant("Mart") << QVariant();
    }
    void monthName()
    {
        QFETCH(QVariant, month);
        QFETCH(QVariant, name);
        QCOMPARE(kx::MonthName(month), name);
    }

    void monthNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("number");
        // The number comes back as two-digit text, "01" rather than 1, which is why the column
        // holds QVariant text.
        QTest::newRow("Ocak") << QStringLiteral("Ocak") << QVariant("01");
        QTest::newRow("Ağustos") << QStringLiteral("Ağustos") << QVariant("08");
        QTest::newRow("Aralık") << QStringLiteral("Aralık") << QVariant("12");
        // Matching is exact: a lower-case first letter, a trailing blank or an empty name each
        // give an invalid QVariant.
        QTest::newRow("lower-case first letter") << QStringLiteral("ağustos") << QVariant();
        QTest::newRow("trailing blank") << QStringLiteral("Mart ") << QVariant();
        QTest::newRow("empty") << QString() << QVariant();
    }
    void monthNumber()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, number);
        QCOMPARE(kx::MonthNumber(name), number);
    }

    void columnSum_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("sum");
        // Rows 1 to 3 of column 2 hold "1.234,50", "-10,00" and "": 1234.5 + (-10) + 0 = 1224.5.
        // The amounts use a dot for thousands and a comma for decimals.
        QTest::newRow("amounts, a negative and an empty cell") << 1 << 3 << 1224.5;
        QTest::newRow("one row") << 2 << 2 << -10.0;
        QTest::newRow("first after last") << 3 << 1 << 0.0;
        // Rows 3 and 4 are the empty cell and "yok"; both count 0, so the sum is 0.0.
        QTest::newRow("text without digits counts 0") << 3 << 4 << 0.0;
    }
    void columnSum()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(double, sum);
        kx::Grid grid;
        grid.setCols(3);
        grid.setRows(5);
        const QStringList texts { "1.234,50", "-10,00", "", "yok" };
        for (int r = 1; r <= 4; ++r) {
            grid.Cell(r, 2).setText(texts[r - 1]);
            // Column 1 holds 999 on every filled row, so summing the wrong column would show in
            // the total.
            grid.Cell(r, 1).setText("999");
        }
        QCOMPARE(kx::SumGridColumn(&grid, 2, first, last), sum);
    }

    // Every name goes back to its own number.
    void roundTrip()
    {
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(kx::MonthNumber(kx::MonthName(m)).toInt(), m);
    }
};

KX_TEST(TestDocumentKinds)
#include "tst_document_kinds.moc"
