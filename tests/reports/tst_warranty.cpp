// The warranty lookup: what a serial finds and shows, and the service note it adds.
#include "app/main_window.h"
#include "app/ribbon_menu.h"
#include "core/messages.h"
#include "core/state.h"
#include "reports/warranty.h"
#include "tests/app/events_window.h"
#include "tests/support/builders.h"
#include "tests/support/fixture.h"
#include "tests/support/kxtest.h"

#include <QRegularExpression>
#include <QTest>

using namespace kxtest;

namespace {

// Popup shown when no line carries the serial; in shown(), every row with an empty expected text
// must raise exactly this popup and no question.
const QString NotFound = QStringLiteral("Aranan kayıt bulunamadı!");
// The question always closes the shown details. A row whose expected text ends with it is compared
// whole; any other row is compared by prefix only.
const QString Question = QStringLiteral("Yeni bir işlem açıklaması girmek istiyor musunuz?");
// Starts with CRLF, the form AddServiceNote writes (see noteLineForm), so a note appended after it
// reads as a second entry.
const QString EarlierLog = QStringLiteral("\r\n02.01.2026 10:00:00 - kutu açıldı");

void setLog(qint64 line, const QVariant &log)
{
    // Writes the islem column directly by line id, so init can give lines a log without going
    // through the lookup.
    kx::state().Conn->Execute(QStringLiteral("update \"1Belge\" set islem=? where id=?"),
                              { log, line });
}

QVariant logOf(qint64 line)
{
    kx::Recordset rs;
    rs.Open(QStringLiteral("select islem from \"1Belge\" where id=?"), *kx::state().Conn, { line });
    // Only the first row is read, since ids are unique; the tests read a NULL here as a line that
    // has never had a log.
    return rs.Fields(0);
}

// The expected log with "@" where the time of the new note stands.
bool logMatches(const QVariant &log, const QString &expected)
{
    // A null expected value requires the column to still be NULL, so even an empty string fails.
    if (expected.isNull())
        return log.isNull();
    // The whole expected text is escaped, so "@" is searched in its escaped form. For example,
    // "\r\n@ - pil" matches "\r\n05.03.2026 14:07:09 - pil".
    QString pattern = QRegularExpression::escape(expected);
    pattern.replace(QRegularExpression::escape(QStringLiteral("@")),
                    QStringLiteral("\\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}:\\d{2}"));
    // \A and \z anchor both ends, so any extra text before or after, even a trailing newline,
    // fails the match.
    return QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"))
        .match(log.toString())
        .hasMatch();
}

// Runs the lookup with the typed texts and Yes/No answers queued.
void runLookup(const QStringList &inputs, const QList<int> &answers = {})
{
    // Clearing shown means textsOf sees only this run's messages. Inputs are used in order (the
    // serial, then the note text), and answers reply to the questions.
    kx::messageScript().shown.clear();
    kx::messageScript().inputs = inputs;
    kx::messageScript().answers = answers;
    kx::WarrantyLookup();
}

} // namespace

class TestWarrantyLookup : public QObject
{
    Q_OBJECT
    std::unique_ptr<Fixture> fixture;
    // first and second both store "SN-2", otherCase stores "sn-2", and noSerial stores no serial;
    // shown() and note() check these four lines' logs.
    qint64 first = 0, second = 0, otherCase = 0, noSerial = 0;

private slots:
    void init()
    {
        // init runs before every data row, so each row starts from the same lines and logs.
        fixture = std::make_unique<Fixture>();
        fixture->login(1);
        const qint64 buyer = addAccount("120", "ALICI A.Ş.");
        // The D'1 row expects this account's name to still show, described there as a deleted
        // account.
        const qint64 gone = addAccount("121", "ESKİ MÜŞTERİ", {}, true);
        const qint64 tv = addStock("TV1", "TELEVIZYON", { { 12, "2 Yıl" } });
        const qint64 radio = addStock("RD1", "RADYO", { { 12, "Ömür Boyu" } }, true);

        // btarihi 20260115 appears as "İşlem Tarihi : 15.01.2026" in the first row.
        const qint64 sale = addDocument(
            { .bmod = 5, .gircik = 0, .cariid = buyer, .btarihi = 20260115, .kdvdh = 0 });
        // Price "1.250,00" and rate "18" appear as "1.250,00(%18 Kdv Dahil)".
        first = addLine(sale,
                        { .stokid = tv,
                          .stokadi = "TELEVIZYON",
                          .birimfiyat = "1.250,00",
                          .kdvoran = "18",
                          .serial = "SN-2" });
        // Shares the document with first but has no serial, so no lookup may find or change it.
        noSerial = addLine(sale, { .stokid = tv, .stokadi = "TELEVIZYON" });
        // A later sale of the same serial, and the serial again in small letters.
        const qint64 resale = addDocument(
            { .bmod = 5, .gircik = 2, .cariid = gone, .btarihi = 20260301, .kdvdh = 1 });
        // Same serial in a later document. The lookup shows only the first line, yet a note
        // reaches this line too.
        second = addLine(
            resale, { .stokid = radio, .birimfiyat = "99,90", .kdvoran = "8", .serial = "SN-2" });
        // The lower-case serial still matches, so this line also takes every note on "SN-2".
        otherCase = addLine(resale, { .stokid = tv, .serial = "sn-2" });
        setLog(first, EarlierLog);
        // A log unlike first's shows that each line appends the note to its own log.
        setLog(otherCase, QStringLiteral("başka ürün"));

        // The D'1 row describes this line as an unpriced delivery-note line. With no price, it
        // shows "Ürün Fiyatı : (% Kdv Hariç)".
        const qint64 note
            = addDocument({ .bmod = 3, .gircik = 0, .cariid = gone, .btarihi = 20260210 });
        addLine(note, { .stokid = radio, .serial = "D'1" });
        // Document 987654 and card 55555 are never created, so Cari, date and product show as
        // empty texts while the price still shows.
        addLine(987654,
                { .stokid = 55555, .birimfiyat = "5,00", .kdvoran = "1", .serial = "YETİM" });
        fixture->loadLists();
    }
    // Dropping the fixture after each row keeps one row's notes out of the next row.
    void cleanup() { fixture.reset(); }

    void shown_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("shown"); // the question's text; empty: not found

        const QString crlf = QStringLiteral("\r\n");
        // Four CRLFs put blank lines between the details and the question.
        const QString ask = crlf + crlf + crlf + crlf + Question;
        // The "Yapılan İşlemler" part appears because first has a log; the D'1 row's line has
        // none, and its text goes straight to the question.
        QTest::newRow("first of two lines, with its log")
            << "SN-2"
            << "Cari : ALICI A.Ş.\r\n\r\nİşlem Tarihi : 15.01.2026\r\n\r\nÜrün : TELEVIZYON\r\n"
               "Ürün Fiyatı : 1.250,00(%18 Kdv Dahil)\r\nStok Kartı Garanti Süresi : 2 Yıl"
               "\r\n\r\nYapılan İşlemler: \r\n\r\n"
                + EarlierLog + ask;
        QTest::newRow("unpriced delivery-note line, deleted account and card, apostrophe")
            << "D'1"
            << "Cari : ESKİ MÜŞTERİ\r\n\r\nİşlem Tarihi : 10.02.2026\r\n\r\nÜrün : RADYO\r\n"
               "Ürün Fiyatı : (% Kdv Hariç)\r\nStok Kartı Garanti Süresi : Ömür Boyu"
                + ask;
        QTest::newRow("missing document and card show empty texts")
            << "YETİM"
            << "Cari : \r\n\r\nİşlem Tarihi : \r\n\r\nÜrün : \r\nÜrün Fiyatı : 5,00(%1 Kdv "
               "Hariç)\r\nStok Kartı Garanti Süresi : "
                + ask;
        // Compared as the database compares the column: A to Z without case, the rest as
        // stored, never trimmed nor in part.
        const QString firstSale = QStringLiteral("Cari : ALICI A.Ş.");
        QTest::newRow("mixed case finds the first line") << "Sn-2" << firstSale;
        QTest::newRow("lower case finds the first line too") << "sn-2" << firstSale;
        // y, e, t and m match "YETİM" without case, but İ must match as stored; "Cari : \r\n"
        // confirms the line without a document was found.
        QTest::newRow("A to Z folded, İ as stored") << "yetİm"
                                                    << "Cari : \r\n";
        // ASCII i is not folded to İ, so this serial is not found.
        QTest::newRow("i is not İ") << "yetim" << QString();
        QTest::newRow("not found") << "SN-3" << QString();
        QTest::newRow("a part is not found") << "SN-" << QString();
        QTest::newRow("leading blank is not trimmed") << " SN-2" << QString();
        QTest::newRow("trailing blank is not trimmed") << "SN-2 " << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("blank") << "   " << QString();
    }
    void shown()
    {
        QFETCH(QString, serial);
        QFETCH(QString, shown);

        // Answering No stops before any note text is asked for, so one input is enough.
        runLookup({ serial }, { kx::AnswerNo });
        const QStringList questions = kx::messageScript().textsOf(QStringLiteral("question"));
        const QStringList popups = kx::messageScript().textsOf(QStringLiteral("popup"));
        if (shown.isEmpty()) {
            QCOMPARE(questions, QStringList());
            QCOMPARE(popups, QStringList { NotFound });
        } else {
            QCOMPARE(popups, QStringList());
            QCOMPARE(questions.size(), 1);
            if (shown.endsWith(Question))
                QCOMPARE(questions.first(), shown);
            else
                QVERIFY2(questions.first().startsWith(shown), qPrintable(questions.first()));
        }
        // Only a note changes a log.
        QVERIFY(logMatches(logOf(first), EarlierLog));
        // second and noSerial started NULL, and a lookup without a note must leave them NULL.
        QVERIFY(logMatches(logOf(second), QString()));
        QVERIFY(logMatches(logOf(noSerial), QString()));
    }

    void note_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("firstLog");
        QTest::addColumn<QString>("secondLog");
        QTest::addColumn<QString>("otherCaseLog");

        const QList<int> yes { kx::AnswerYes };
        const QString other = QStringLiteral("başka ürün");
        // Every line of the serial, whatever the case it was stored in, takes the note.
        QTest::newRow("each line keeps its own log")
            << QStringList { "SN-2", "ekran değişti" } << yes
            << EarlierLog + "\r\n@ - ekran değişti"
            << "\r\n@ - ekran değişti" << other + "\r\n@ - ekran değişti";
        QTest::newRow("looked up in lower case")
            << QStringList { "sn-2", "kart değişti" } << yes << EarlierLog + "\r\n@ - kart değişti"
            << "\r\n@ - kart değişti" << other + "\r\n@ - kart değişti";
        QTest::newRow("apostrophes round-trip")
            << QStringList { "SN-2", "Ali'nin notu: 'tamam'" } << yes
            << EarlierLog + "\r\n@ - Ali'nin notu: 'tamam'"
            << "\r\n@ - Ali'nin notu: 'tamam'" << other + "\r\n@ - Ali'nin notu: 'tamam'";
        // Only the serial is queued, since No asks for no note text.
        QTest::newRow("No keeps the logs") << QStringList { "SN-2" } << QList<int> { kx::AnswerNo }
                                           << EarlierLog << QString() << other;
        // Cancelling the note text must leave every log as it was.
        QTest::newRow("cancelled note keeps the logs")
            << QStringList { "SN-2", "CancelX" } << yes << EarlierLog << QString() << other;
        // Cancelling the serial ends the lookup; the queued Yes goes unused, and note() checks
        // that no question was asked.
        QTest::newRow("cancelled serial asks nothing more")
            << QStringList { "CancelX" } << yes << EarlierLog << QString() << other;
    }
    void note()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, answers);
        QFETCH(QString, firstLog);
        QFETCH(QString, secondLog);
        QFETCH(QString, otherCaseLog);

        runLookup(inputs, answers);
        QVERIFY2(logMatches(logOf(first), firstLog), qPrintable(logOf(first).toString()));
        QVERIFY2(logMatches(logOf(second), secondLog), qPrintable(logOf(second).toString()));
        QVERIFY2(logMatches(logOf(otherCase), otherCaseLog),
                 qPrintable(logOf(otherCase).toString()));
        // Lines of other serials, and those stored without one, are never touched.
        QVERIFY(logOf(noSerial).isNull());
        // Every row either finds the serial or is cancelled, so no not-found popup may appear.
        QCOMPARE(kx::messageScript().textsOf(QStringLiteral("popup")), QStringList());
        // Every queued input must be consumed; a leftover note text would mean a prompt was
        // skipped.
        QVERIFY(kx::messageScript().inputs.isEmpty());
        if (inputs.first() == QLatin1String("CancelX"))
            QCOMPARE(kx::messageScript().textsOf(QStringLiteral("question")), QStringList());
    }

    void noteLineForm()
    {
        // Only one line stores "D'1", so the record holds one id.
        const kx::WarrantyRecord record = kx::FindSerial(QStringLiteral("D'1"));
        QCOMPARE(record.lineIds.size(), 1);
        // Expected to return 1, the one line in the record, for a fixed time.
        QCOMPARE(kx::AddServiceNote(record, QStringLiteral("pil"),
                                    QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
                 1);
        // The line had no log, so the note alone is stored: CRLF, the time as dd.MM.yyyy hh:mm:ss,
        // " - ", then the text.
        QCOMPARE(logOf(record.lineIds.first()).toString(),
                 QStringLiteral("\r\n05.03.2026 14:07:09 - pil"));
    }
};

KX_TEST(TestWarrantyLookup)

class TestWarrantyCommand : public QObject
{
    Q_OBJECT

private slots:
    // "Garanti Takibi" on the ribbon asks for the serial, on any page.
    void ribbonAsksForTheSerial()
    {
        EventsWindow env;
        kx::FMain &w = env.start();
        // Starting on the delivery-note page shows the command does not need a warranty page.
        w.ShowPage(kx::Page::DeliveryNote);
        kx::messageScript().shown.clear();
        // Cancelling at the serial prompt ends the lookup right after the input is recorded.
        kx::messageScript().inputs = { QStringLiteral("CancelX") };
        w.CMBar_Execute(kx::Command::WarrantyLookup);
        QCOMPARE(kx::messageScript().textsOf(QStringLiteral("input")),
                 QStringList { QStringLiteral("Garanti durumunu sorgulamak istediğiniz ürünün seri "
                                              "numarasını giriniz...") });
        // The prompt's title is read from the shared state after the input is shown.
        QCOMPARE(kx::state().InputTitle, QStringLiteral("Garanti Takibi"));
    }
};

KX_TEST(TestWarrantyCommand)

#include "tst_warranty.moc"
