// Tests of the backup page against a real FTP server and a version page on 127.0.0.1.
#include "core/database.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/version_check.h"
#include "platform/ftp_client.h"
#include "platform/zip.h"
#include "settings/backup.h"
#include "settings/backup_page.h"
#include "settings/settings_window.h"
#include "tests/app/events_window.h"
#include "tests/settings/backup_support.h"
#include "tests/support/builders.h"
#include "tests/support/files.h"
#include "tests/support/fixture.h"
#include "tests/support/ftp_server.h"
#include "tests/support/kxtest.h"
#include "tests/support/page_server.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace kx;
using namespace kxtest;

namespace {

// Drives the settings window's backup page through its four operations (local archive, upload,
// restore from a chosen file, restore by code) against a local FTP server and a local version
// page, then checks files, shown messages and the live database. Each test starts from init, which
// builds a fresh fixture, a temporary outside folder holding the FTP root, and a page server
// serving the version page, and points the program at them through environment variables. cleanup
// tears everything down, window first. Tests queue dialog answers, chosen files and typed codes in
// messageScript before run, then read what the program showed back from messageScript().shown. A
// second class repeats a file restore in a child process to check how the whole program ends.
const QString User = QStringLiteral("yedekci");
const QString Password = QStringLiteral("s1fre");
const QString VersionPath = QStringLiteral("/kx3/kxver.html");

// Puts the user between "un = " and "/un" and the password between "pw = " and "/pw". For example,
// versionPage(User, Password) gives "<html>un = yedekci/un pw = s1fre/pw vrs = 239!</html>".
// uploadRefused changes only the password, or drops the marks, to show that the page decides the
// credentials.
QByteArray versionPage(const QString &user, const QString &password)
{
    return ("<html>un = " + user + "/un pw = " + password + "/pw vrs = 239!</html>").toUtf8();
}

// The exact error box text after a failed upload or a failed restore by code. It is compared
// whole, CR LF line breaks included, so any change to the program's wording must be mirrored here.
QString errorBoxText()
{
    return QStringLiteral("Hata oluştu!\r\nMuhtemel sebepler;\r\n*)Sunucudan yedek dosyanızı "
                          "almak için hatalı indirme kodu girdiniz,\r\n*)İnternet bağlantınızda "
                          "problem var...");
}

// Collects the text of every recorded message of one kind ("notice", "question", "popup", "file")
// in the order shown. It returns an empty list when none was shown, which several tests compare
// against.
QStringList shown(const QString &kind)
{
    QStringList texts;
    for (const MessageRecord &record : messageScript().shown) {
        if (record.kind == kind)
            texts << record.text;
    }
    return texts;
}

// A successful upload's notice is exactly this prefix followed directly by the code, with nothing
// after it, as uploadThenRestoreByCode compares.
QString codeNoticeStart()
{
    return QStringLiteral(
        "Yedekleme dosyanız sunucuya gönderildi...\r\nBu dosyanın yükleme kodu : ");
}

} // namespace

// Each slot gets a fresh fixture, servers and window from init. Operations run synchronously
// through run, and a QTimer watcher inspects or interrupts the page while an operation's own event
// loop is spinning.
class TestBackupPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fixture;
    // Temporary folder outside the program folder. Its "ftp" subfolder is the FTP root, and
    // archives meant to be chosen from disk are made here.
    std::unique_ptr<QTemporaryDir> m_outside;
    std::unique_ptr<PageServer> m_web;
    // Set only by startFtp; tests that must not reach a server use m_listener instead.
    std::unique_ptr<FtpServer> m_ftp;
    std::unique_ptr<QTcpServer> m_listener;
    // Owned here so that a reset destroys the window, and with it the page, in the middle of an
    // operation.
    std::unique_ptr<FAyar> m_window;
    // Borrowed from m_window and dangling after m_window.reset(), which is why the destroy tests
    // watch it through a QPointer.
    BackupPage *m_page = nullptr;
    // Counts calls of the page's endProgram hook. It becomes 1 after a successful restore and
    // stays 0 when nothing was restored.
    int m_ended = 0;

    // Files placed here are what the FTP server offers for download, and uploads land here, as
    // uploadThenRestoreByCode checks by listing and hashing them.
    QString serverFolder() const { return m_outside->filePath(QStringLiteral("ftp/KXUserFiles")); }
    // The database file the program runs on; a restore replaces its contents.
    QString live() const { return m_fixture->databasePath(); }

    // A non-zero throttle is passed to the server by the two slow-upload tests, so the transfer
    // lasts long enough for the watcher to see progress. A failing QVERIFY here only leaves this
    // helper; the failure is still recorded.
    void startFtp(int throttle = 0)
    {
        m_ftp = std::make_unique<FtpServer>(m_outside->filePath(QStringLiteral("ftp")), User,
                                            Password, throttle);
        QVERIFY(m_ftp->isRunning());
        // Must be set before openPage, because the page takes the server address when it is made.
        qputenv("KANTARIX_FTP_HOST", m_ftp->host().toUtf8());
    }

    // A port that only listens, for the cases that must not reach the server at all.
    void listenInsteadOfFtp()
    {
        // Listens on a free localhost port but never accepts, so any connection attempt stays
        // pending and can be counted.
        m_listener = std::make_unique<QTcpServer>();
        QVERIFY(m_listener->listen(QHostAddress::LocalHost));
        qputenv("KANTARIX_FTP_HOST",
                QByteArray("127.0.0.1:") + QByteArray::number(m_listener->serverPort()));
    }
    // Waits 50 ms so that a connection attempt made just before can arrive, then reports whether
    // any did, without accepting it.
    bool ftpContacted()
    {
        QTest::qWait(50);
        return m_listener->hasPendingConnections();
    }

    // The settings window on its "Yedekleme" page, made after the servers so that the page
    // takes their address.
    void openPage()
    {
        m_window = std::make_unique<FAyar>();
        m_page = m_window->findChild<BackupPage *>();
        QVERIFY(m_page);
        // The found page must sit directly in the window's backup page slot, not be some other
        // BackupPage elsewhere in the child tree.
        QCOMPARE(m_page->parentWidget(), m_window->backupPage());
        // Replaces the real program end so that a restore only bumps the counter instead of ending
        // the test process.
        m_page->endProgram = [this] { ++m_ended; };
        m_window->Tab1->setCurrentIndex(2);
        m_window->show();
    }

    // The option index picks the operation as the tests use it: 0 local archive, 1 upload, 2
    // restore from a file, 3 restore by code. The click returns only once the operation is over,
    // which is why tests check results right after it and why watcher timers fire during it.
    void run(int option)
    {
        m_page->Option1[option]->setChecked(true);
        QTest::mouseClick(m_page->BYedek, Qt::LeftButton);
    }

    // Only zip files directly in the program folder; downloads kept there also match, which
    // uploadThenRestoreByCode avoids by calling this before restoring.
    QStringList programZips() const
    {
        return QDir(m_fixture->folder()).entryList({ QStringLiteral("*.zip") }, QDir::Files);
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_fixture->login(1);
        m_fixture->loadLists();
        // Set before the window is made, like every other state the page may read when built.
        state().MainComputer = true;
        installBackupPage();
        m_outside = std::make_unique<QTemporaryDir>();
        QDir().mkpath(serverFolder());
        m_web = std::make_unique<PageServer>();
        // The version page carries the same credentials the FTP server accepts, so an upload that
        // reads them can log in.
        m_web->setPage(VersionPath, versionPage(User, Password));
        qputenv("KANTARIX_WEB_HOST", m_web->host().toUtf8());
        // Makes the program treat itself as online; offlineKeepsTheArchive sets false instead, and
        // cleanup clears the override.
        onlineOverride() = true;
        m_ended = 0;
    }
    void cleanup()
    {
        // The window goes first so that no page still uses a server or the fixture while those are
        // destroyed.
        m_window.reset();
        m_ftp.reset();
        m_listener.reset();
        m_web.reset();
        m_fixture.reset();
        m_outside.reset();
        onlineOverride().reset();
        // Clears the page builder that installBackupPage set in init, and the environment
        // variables, so the next test's init starts over.
        FAyar::setBackupPageBuilder({});
        qunsetenv("KANTARIX_WEB_HOST");
        qunsetenv("KANTARIX_FTP_HOST");
    }

    void localArchive()
    {
        // Option 0 must make exactly one zip, named after the company and holding only Data.mdb.
        // The notice gives its native path, and the connection stays open since nothing was
        // replaced.
        openPage();
        run(0);
        const QStringList zips = programZips();
        QCOMPARE(zips.size(), 1);
        QVERIFY(zips.first().startsWith(QStringLiteral("Birinci_Firma_")));
        const QString archive = m_fixture->folder() + u'/' + zips.first();
        QCOMPARE(zipEntryNames(archive), QStringList { "Data.mdb" });
        const MessageRecord notice = messageScript().shown.last();
        QCOMPARE(notice.kind, QStringLiteral("notice"));
        QCOMPARE(notice.title, QStringLiteral("Yedekleme"));
        QCOMPARE(notice.text,
                 QStringLiteral("Yedek dosyanız oluşturuldu...\r\nDosya adresi : ")
                     + QDir::toNativeSeparators(archive));
        QVERIFY(state().Conn->IsOpen());
    }

    // While the archive is made the page is in the running state of a transfer: the window
    // answers, cannot be closed or saved, and says what is going on. A lock held by another
    // connection makes the snapshot wait until the watcher has seen it all.
    void runningWhileTheArchiveIsMade()
    {
        // A second connection takes an exclusive lock on the live file, so the archive's snapshot
        // has to wait. This holds the page in its running state until the watcher has seen it and
        // rolls back.
        const QString lockName = QStringLiteral("tst_archive_lock");
        QSqlDatabase lockDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
        // Drops the handle before removeDatabase, because Qt warns about removing a connection
        // that is still referenced.
        const auto removeLock = qScopeGuard([&] {
            lockDb = QSqlDatabase();
            QSqlDatabase::removeDatabase(lockName);
        });
        lockDb.setDatabaseName(live());
        QVERIFY(lockDb.open());
        QSqlQuery lock(lockDb);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        openPage();
        bool seen = false;
        bool buttonsDisabled = false;
        bool stayedOpen = false;
        int messagesMeanwhile = -1;
        QTimer watch;
        // Acts once, on the first tick that shows the archive status text. It records the buttons,
        // then tries closing, Escape, saving and a second click, all of which the running page
        // must refuse without showing a message, and finally releases the lock so the snapshot can
        // finish.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (seen
                || m_page->LabDurum->text()
                    != QStringLiteral("Yedek dosyanız oluşturuluyor, bekleyiniz..."))
                return;
            seen = true;
            buttonsDisabled = !m_page->BYedek->isEnabled() && !m_window->BKaydet->isEnabled();
            m_window->close();
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
            m_window->BKaydet_Click();
            QTest::mouseClick(m_page->BYedek, Qt::LeftButton);
            stayedOpen = m_window->isVisible() && m_page->transferRunning();
            messagesMeanwhile = int(messageScript().shown.size());
            lock.exec(QStringLiteral("ROLLBACK"));
        });
        // A 20 ms tick; run(0) spins an event loop, so the timer fires while the archive is
        // pending.
        watch.start(20);
        run(0);
        watch.stop();

        QVERIFY(seen);
        QVERIFY(buttonsDisabled);
        QVERIFY(stayedOpen);
        QCOMPARE(messagesMeanwhile, 0);
        // Still only one archive and one notice: the second click during the run started nothing.
        QCOMPARE(programZips().size(), 1);
        QCOMPARE(shown(QStringLiteral("notice")).size(), 1);
        QVERIFY(shown(QStringLiteral("notice"))
                    .first()
                    .startsWith(QStringLiteral("Yedek dosyanız oluşturuldu...")));
        QCOMPARE(m_page->LabDurum->text(), QString());
        QVERIFY(m_page->BYedek->isEnabled());
        QVERIFY(m_window->BKaydet->isEnabled());
        // Once the operation is over, closing is allowed again.
        QVERIFY(m_window->close());
    }

    // The window going away while the archive is made waits for it; nothing is shown after.
    void pageDestroyedWhileTheArchiveIsMade()
    {
        openPage();
        QPointer<BackupPage> page(m_page);
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            // With a zero interval this checks on every event loop pass and destroys the window,
            // and the page with it, at the first sign of a running transfer.
            if (page && page->transferRunning())
                m_window.reset();
        });
        watch.start(0);
        m_page->Option1[0]->setChecked(true);
        // Called directly on the page; the call must come back even though its object is destroyed
        // during it.
        m_page->BYedek_Click();
        watch.stop();
        QVERIFY(!page);
        // Not even the archive notice may appear after the page is gone.
        QCOMPARE(messageScript().shown.size(), 0);
    }

    // A restore keeps the live file's mode and group, whichever way the archive came; the
    // download kept in the program folder has the folder's usual mode for a new file.
    void restoreKeepsPermissions_data()
    {
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<int>("mode");
        // Two live file modes, crossed with the two ways the archive can arrive.
        QTest::newRow("from a file, 0664") << false << 0664;
        QTest::newRow("by code, 0664") << true << 0664;
        QTest::newRow("from a file, 0644") << false << 0644;
        QTest::newRow("by code, 0644") << true << 0644;
    }
    void restoreKeepsPermissions()
    {
        QFETCH(bool, byCode);
        QFETCH(int, mode);
        // One card goes in before the archive and one after. Finding only the first card after the
        // restore proves that the archive's data replaced the live file.
        addStock(QStringLiteral("1001"), QStringLiteral("YEDEKTEKİ KART"));
        const QString archive = CreateBackupArchive(
            live(), byCode ? serverFolder() : m_outside->path(), state().FirmaAdi);
        QVERIFY(!archive.isEmpty());
        addStock(QStringLiteral("1002"), QStringLiteral("SONRAKİ KART"));
        QCOMPARE(::chmod(QFile::encodeName(live()).constData(), mode_t(mode)), 0);
        // If the user belongs to another group, the live file is moved to it, so keeping the group
        // is tested against something other than the default group.
        if (const std::optional<gid_t> group = otherFileGroup())
            QCOMPARE(::chown(QFile::encodeName(live()).constData(), uid_t(-1), *group), 0);
        const gid_t group = fileGroup(live());
        // These are the credentials start-up would have read; a restore by code logs in with them.
        state().BackupUser = User;
        state().BackupPassword = Password;
        // Restoring by code needs the server. A file restore gets only a listener, and so must
        // make no connection.
        if (byCode)
            startFtp();
        else
            listenInsteadOfFtp();
        openPage();
        messageScript().answers = { AnswerYes };
        if (byCode)
            messageScript().inputs = { uploadCode(QFileInfo(archive).fileName()) };
        else
            messageScript().files = { archive };
        // Another umask than the usual one shows where the download's mode comes from.
        const mode_t mask = ::umask(0002);
        const auto restoreMask = qScopeGuard([mask] { ::umask(mask); });
        run(byCode ? 3 : 2);

        // A successful restore ends the program exactly once.
        QCOMPARE(m_ended, 1);
        QCOMPARE(stockNames(live()), QStringList { "YEDEKTEKİ KART" });
        QCOMPARE(fileMode(live()), mode);
        QCOMPARE(fileGroup(live()), group);
        // The restore leaves exactly one copy of the pre-restore database in the program folder,
        // carrying the live file's mode.
        const QStringList copies
            = QDir(m_fixture->folder()).entryList({ QStringLiteral("Data_yukleme_oncesi_*.mdb") });
        QCOMPARE(copies.size(), 1);
        QCOMPARE(fileMode(m_fixture->folder() + u'/' + copies.first()), mode);
        if (byCode)
            QCOMPARE(fileMode(m_fixture->folder() + u'/' + QFileInfo(archive).fileName()), 0664);
    }

    void offlineKeepsTheArchive()
    {
        // Offline, the upload stops before any request: no version page fetch, no FTP connection,
        // one notice, and the local archive is kept.
        onlineOverride() = false;
        listenInsteadOfFtp();
        openPage();
        run(1);
        QCOMPARE(shown(QStringLiteral("notice")),
                 QStringList { QStringLiteral("İnternet bağlantınızı kontrol ediniz!") });
        QCOMPARE(programZips().size(), 1);
        QCOMPARE(m_web->requests(VersionPath), 0);
        QVERIFY(!ftpContacted());
    }

    // A download makes its file new: onto a file that stands under the name it fails, and
    // leaves that file as it was.
    void downloadMakesANewFile_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("free name") << false;
        // One row has a free local name; in the other, a different file already stands under it.
        QTest::newRow("a file under the name") << true;
    }
    void downloadMakesANewFile()
    {
        QFETCH(bool, taken);
        startFtp();
        const QByteArray remote("sunucudaki yedek");
        const QByteArray mine("yerel dosya");
        writeFile(serverFolder() + QStringLiteral("/kod.zip"), remote);
        const QString local = m_fixture->folder() + QStringLiteral("/indirilen.zip");
        if (taken)
            writeFile(local, mine);
        // Uses the FTP client directly, without the page, to test the download on its own.
        FtpClient client;
        client.setServer(m_ftp->host());
        client.FtpUser(User);
        client.FtpPassword(Password);
        // The download returns true only for a free name. Over an existing file it fails, keeps
        // the local bytes and sets lastError.
        QCOMPARE(client.FtpDownload(BackupServerFolder, QStringLiteral("kod.zip"), local),
                 !taken);
        QCOMPARE(readFile(local), taken ? mine : remote);
        QCOMPARE(client.lastError().isEmpty(), !taken);
    }

    // The code the upload gives restores that very backup, also for a company name with an
    // ampersand and Turkish letters (percent-encoded on the way).
    void uploadThenRestoreByCode_data()
    {
        QTest::addColumn<QString>("company");
        QTest::newRow("plain name") << "Birinci Firma";
        // The ampersand and Turkish letters test that the company name survives encoding on the
        // way to the server.
        QTest::newRow("ampersand and Turkish letters") << "Çelik & Oğulları A.Ş.";
    }
    void uploadThenRestoreByCode()
    {
        QFETCH(QString, company);
        // The company name sets the archive file name, from which the code comes.
        state().FirmaAdi = company;
        addStock(QStringLiteral("1001"), QStringLiteral("YEDEKTEKİ KART"));
        startFtp();
        openPage();
        run(1);

        const QStringList zips = programZips();
        QCOMPARE(zips.size(), 1);
        const QString code = uploadCode(zips.first());
        QCOMPARE(shown(QStringLiteral("notice")), QStringList { codeNoticeStart() + code });
        // An upload fetches the version page exactly once.
        QCOMPARE(m_web->requests(VersionPath), 1);
        // The server holds exactly one file, the code plus ".zip", with the same bytes as the
        // local archive.
        QCOMPARE(QDir(serverFolder()).entryList(QDir::Files), QStringList { code + ".zip" });
        QCOMPARE(fileHash(serverFolder() + u'/' + code + ".zip"),
                 fileHash(m_fixture->folder() + u'/' + zips.first()));
        QCOMPARE(m_page->LabDurum->text(), QString());

        // A card added after the upload must vanish again when that upload is restored.
        addStock(QStringLiteral("1002"), QStringLiteral("SONRAKİ KART"));
        messageScript().answers = { AnswerYes };
        // Leading and trailing blanks around the code are tolerated, since this restore must
        // succeed.
        messageScript().inputs = { QStringLiteral("  ") + code + QStringLiteral(" ") };
        run(3);
        QCOMPARE(shown(QStringLiteral("notice")).last(),
                 QStringLiteral("Yedek dosyanız yüklendi... Kantarix'yi tekrar başlatınız..."));
        QCOMPARE(m_ended, 1);
        QCOMPARE(stockNames(live()), QStringList { "YEDEKTEKİ KART" });
        // After a restore the connection is closed, ready for the program to end.
        QVERIFY(!state().Conn->IsOpen());
        // The download is kept beside the archive of the same name, not over it.
        const QString kept = m_fixture->folder() + u'/' + code + QStringLiteral("_2.zip");
        QCOMPARE(fileHash(kept), fileHash(serverFolder() + u'/' + code + ".zip"));
        // No temporary download file starting with "KXIndirme" may be left anywhere in the program
        // folder.
        for (const QString &file : filesUnder(m_fixture->folder()))
            QVERIFY2(!file.startsWith(QStringLiteral("KXIndirme")), qPrintable(file));
    }

    // The credentials of the moment come from the version page; without them nothing goes
    // out, the error box is shown and the local archive stays.
    void uploadRefused_data()
    {
        QTest::addColumn<QByteArray>("page");
        // Three ways of not getting usable credentials: a wrong password, no page at all, or a
        // page without the marks.
        QTest::newRow("wrong password") << versionPage(User, QStringLiteral("yanlis"));
        QTest::newRow("no version page") << QByteArray();
        QTest::newRow("page without marks") << QByteArray("<html>bakımdayız</html>");
    }
    void uploadRefused()
    {
        QFETCH(QByteArray, page);
        if (page.isEmpty())
            m_web = std::make_unique<PageServer>(); // answers 404
        else
            m_web->setPage(VersionPath, page);
        qputenv("KANTARIX_WEB_HOST", m_web->host().toUtf8());
        startFtp();
        openPage();
        run(1);
        // Only the error box is shown; the archive stays local, the server folder stays empty and
        // the button is usable again.
        QCOMPARE(shown(QStringLiteral("notice")), QStringList { errorBoxText() });
        QCOMPARE(programZips().size(), 1);
        QCOMPARE(QDir(serverFolder()).entryList(QDir::Files), QStringList());
        QVERIFY(m_page->BYedek->isEnabled());
    }

    // A restore by code in a window where no upload ran uses the credentials that start-up
    // read; without them (start-up was offline) the server refuses and nothing changes.
    void restoreByCodeWithStartupCredentials_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("restored");
        // The empty password row also clears the user, as when start-up could not read any
        // credentials.
        QTest::newRow("credentials of the start-up") << Password << true;
        QTest::newRow("start-up was offline") << QString() << false;
    }
    void restoreByCodeWithStartupCredentials()
    {
        QFETCH(QString, password);
        QFETCH(bool, restored);
        addStock(QStringLiteral("1001"), QStringLiteral("YEDEKTEKİ KART"));
        // The archive is placed straight into the server folder, as if an earlier upload had made
        // it.
        const QString archive = CreateBackupArchive(live(), serverFolder(), state().FirmaAdi);
        QVERIFY(!archive.isEmpty());
        addStock(QStringLiteral("1002"), QStringLiteral("SONRAKİ KART"));
        const QStringList before = stockNames(live());
        state().BackupUser = password.isEmpty() ? QString() : User;
        state().BackupPassword = password;
        startFtp();
        openPage();
        messageScript().answers = { AnswerYes };
        messageScript().inputs = { uploadCode(QFileInfo(archive).fileName()) };
        run(3);
        // A restore by code never reads the version page; it relies only on the stored
        // credentials.
        QCOMPARE(m_web->requests(VersionPath), 0);
        QCOMPARE(m_ended, restored ? 1 : 0);
        if (restored) {
            QCOMPARE(stockNames(live()), QStringList { "YEDEKTEKİ KART" });
        } else {
            QCOMPARE(shown(QStringLiteral("notice")), QStringList { errorBoxText() });
            QCOMPARE(stockNames(live()), before);
            // On failure the live file and its connection are left as they were.
            QVERIFY(state().Conn->IsOpen());
        }
    }

    void unknownCode()
    {
        startFtp();
        openPage();
        const QByteArray before = fileHash(live());
        const QStringList files = filesUnder(m_fixture->folder());
        messageScript().answers = { AnswerYes };
        // A well-formed code with no matching file on the server.
        messageScript().inputs = { QStringLiteral("Birinci_Firma_01-01-2020_00-00-00") };
        run(3);
        QCOMPARE(shown(QStringLiteral("notice")), QStringList { errorBoxText() });
        // A failed download must not touch the live file, add or remove files in the program
        // folder, or end the program.
        QCOMPARE(fileHash(live()), before);
        QCOMPARE(filesUnder(m_fixture->folder()), files);
        QCOMPARE(m_ended, 0);
        QVERIFY(state().Conn->IsOpen());
    }

    // A code that an archive name cannot hold is refused before any connection is made.
    void refusedCodes_data()
    {
        QTest::addColumn<QString>("typed");
        // Each row is a code the page must refuse before connecting: parent path steps, a blank
        // inside, a line break followed by another FTP command, and blanks only.
        QTest::newRow("climbing") << "../Data";
        QTest::newRow("climbing after a name") << "kod/../../Data";
        QTest::newRow("blank inside") << "AB Ltd";
        QTest::newRow("a second command") << "kod\r\nDELE Data.zip";
        QTest::newRow("only blanks") << "   ";
    }
    void refusedCodes()
    {
        QFETCH(QString, typed);
        // Only a listener, so ftpContacted can prove that no connection was tried.
        listenInsteadOfFtp();
        openPage();
        const QByteArray before = fileHash(live());
        messageScript().answers = { AnswerYes };
        messageScript().inputs = { typed };
        run(3);
        QCOMPARE(shown(QStringLiteral("notice")), QStringList { errorBoxText() });
        QVERIFY(!ftpContacted());
        QCOMPARE(fileHash(live()), before);
        QCOMPARE(m_ended, 0);
        QVERIFY(state().Conn->IsOpen());
    }

    // Saying No, cancelling the file dialog or the code input: nothing happens at all.
    void restoreNotConfirmed_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("code");
        // Option 2 is a file restore and option 3 a restore by code. An empty file means the
        // dialog returned no file.
        QTest::newRow("No to the file restore") << 2 << int(AnswerNo) << QString() << QString();
        QTest::newRow("No to the server restore") << 3 << int(AnswerNo) << QString() << QString();
        QTest::newRow("file dialog cancelled") << 2 << int(AnswerYes) << QString() << QString();
        // The row name marks this input value as the cancelled code input.
        QTest::newRow("code input cancelled")
            << 3 << int(AnswerYes) << QString() << QStringLiteral("CancelX");
    }
    void restoreNotConfirmed()
    {
        QFETCH(int, option);
        QFETCH(int, answer);
        QFETCH(QString, file);
        QFETCH(QString, code);
        listenInsteadOfFtp();
        openPage();
        const QByteArray before = fileHash(live());
        const QStringList files = filesUnder(m_fixture->folder());
        messageScript().answers = { answer };
        messageScript().files = { file };
        messageScript().inputs = { code };
        run(option);
        // Exactly one confirmation question, ending with the confirmation sentence. After it
        // nothing further is shown and nothing changes.
        QCOMPARE(shown(QStringLiteral("question")).size(), 1);
        QVERIFY(shown(QStringLiteral("question"))
                    .first()
                    .endsWith(QStringLiteral("!\r\n\r\nDevam etmek istediğinize emin misiniz?")));
        QCOMPARE(shown(QStringLiteral("notice")), QStringList());
        QCOMPARE(shown(QStringLiteral("popup")), QStringList());
        QCOMPARE(fileHash(live()), before);
        QCOMPARE(filesUnder(m_fixture->folder()), files);
        QCOMPARE(m_ended, 0);
        QVERIFY(state().Conn->IsOpen());
        QVERIFY(!ftpContacted());
    }

    void restoreFromChosenFile_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("a backup") << true;
        QTest::newRow("not a backup") << false;
    }
    void restoreFromChosenFile()
    {
        QFETCH(bool, sound);
        addStock(QStringLiteral("1001"), QStringLiteral("YEDEKTEKİ KART"));
        // In the failing row, a three-byte text file carries a .zip name so that it passes the
        // dialog's filter but is not a backup.
        const QString archive = sound
            ? CreateBackupArchive(live(), m_outside->path(), state().FirmaAdi)
            : m_outside->filePath(QStringLiteral("notlar.zip"));
        if (!sound) {
            QFile text(archive);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not");
        }
        addStock(QStringLiteral("1002"), QStringLiteral("SONRAKİ KART"));
        const QStringList before = stockNames(live());
        openPage();
        messageScript().answers = { AnswerYes };
        messageScript().files = { archive };
        run(2);
        // Index 1 is the file dialog, recorded right after the confirmation question, with its
        // title and filter text.
        const MessageRecord file = messageScript().shown.at(1);
        QCOMPARE(file.kind, QStringLiteral("file"));
        QCOMPARE(file.title, QStringLiteral("Yedek dosyanızı seçiniz..."));
        QCOMPARE(file.text, QStringLiteral("Arşiv Dosyaları (*.zip)|*.zip"));
        if (sound) {
            QCOMPARE(m_ended, 1);
            QCOMPARE(stockNames(live()), QStringList { "YEDEKTEKİ KART" });
        } else {
            QCOMPARE(m_ended, 0);
            // A file that is not a backup gets the page's refusal popup for an invalid archive,
            // and nothing is replaced.
            QCOMPARE(shown(QStringLiteral("popup")),
                     QStringList { restoreRefusedMessage(RestoreResult::InvalidArchive) });
            QCOMPARE(stockNames(live()), before);
            QVERIFY(state().Conn->IsOpen());
        }
    }

    // A server that dies in the middle of a large upload: a failure, no code, nothing under the
    // final name. While the transfer runs the window stays, answers and cannot be closed.
    void serverKilledDuringUpload()
    {
        // Random bytes do not compress: the archive stays large.
        state().Conn->Execute(QStringLiteral("create table dolgu (veri blob)"));
        // 3,000,000 random bytes stay near that size when zipped, so the throttled upload, at 256
        // * 1024 = 262144 per step of the server, lasts long enough to be watched.
        state().Conn->Execute(QStringLiteral("insert into dolgu values (randomblob(3000000))"));
        startFtp(256 * 1024);
        openPage();
        bool sawProgress = false;
        bool buttonsDisabled = false;
        bool stayedOpen = false;
        QString status;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            // Waits for the first progress status containing "(%", checks that the window refuses
            // to close or save, then kills the server mid-transfer.
            if (sawProgress || !m_page->LabDurum->text().contains(QStringLiteral("(%")))
                return;
            sawProgress = true;
            status = m_page->LabDurum->text();
            buttonsDisabled = !m_page->BYedek->isEnabled() && !m_window->BKaydet->isEnabled();
            m_window->close();
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
            m_window->BKaydet_Click();
            stayedOpen = m_window->isVisible() && m_page->transferRunning();
            m_ftp->kill();
        });
        watch.start(20);
        run(1);
        watch.stop();

        QVERIFY(sawProgress);
        QVERIFY2(status.startsWith(QStringLiteral("Yedek dosyanız gönderiliyor, bekleyiniz... (%")),
                 qPrintable(status));
        QVERIFY(buttonsDisabled);
        QVERIFY(stayedOpen);
        QCOMPARE(shown(QStringLiteral("popup")), QStringList());
        QCOMPARE(shown(QStringLiteral("notice")), QStringList { errorBoxText() });
        // The local archive's name. The server must lack that final name but hold a shorter
        // ".part" file, so the upload writes under a temporary name until it completes.
        const QString name = programZips().value(0);
        QVERIFY(!name.isEmpty());
        QVERIFY(!QFileInfo::exists(serverFolder() + u'/' + name));
        const QFileInfo partial(serverFolder() + u'/' + name + QStringLiteral(".part"));
        QVERIFY(partial.exists());
        QVERIFY(partial.size() < QFileInfo(m_fixture->folder() + u'/' + name).size());
        QVERIFY(m_page->BYedek->isEnabled());
        QVERIFY(m_window->BKaydet->isEnabled());
        // After the failure the status label is cleared and both buttons are usable again.
        QCOMPARE(m_page->LabDurum->text(), QString());
        // The window closes again once the transfer is over.
        QVERIFY(m_window->close());
    }

    // The window going away in the middle of a transfer stops the transfer; nothing reaches
    // the destroyed page afterwards.
    void pageDestroyedDuringUpload()
    {
        state().Conn->Execute(QStringLiteral("create table dolgu (veri blob)"));
        state().Conn->Execute(QStringLiteral("insert into dolgu values (randomblob(3000000))"));
        // Half the throttle of serverKilledDuringUpload, so the upload is still running when the
        // window is destroyed.
        startFtp(128 * 1024);
        openPage();
        QPointer<BackupPage> page(m_page);
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            // Destroys the window at the first progress status.
            if (page && page->LabDurum->text().contains(QStringLiteral("(%")))
                m_window.reset();
        });
        watch.start(20);
        m_page->Option1[1]->setChecked(true);
        // Called directly; it must return even though the page is destroyed during the call.
        m_page->BYedek_Click();
        watch.stop();
        QVERIFY(!page);
        // Progress the worker had sent on its way is dropped, not delivered.
        QTest::qWait(300);
        QCOMPARE(shown(QStringLiteral("notice")), QStringList());
        const QString name = programZips().value(0);
        // The interrupted upload leaves nothing under the final name on the server.
        QVERIFY(!QFileInfo::exists(serverFolder() + u'/' + name));
    }
};

// The end after a restore, in a child process that runs the real main window and its settings
// command: the main loop is left, the main window is never closed (so its exit backup does not
// run), the connections are closed and the next start finds the archive's data.
class TestRestoreEnd : public QObject
{
    Q_OBJECT

private slots:
    void programEndsAfterRestore()
    {
        // The test binary runs itself again with this variable set; in the child, the same slot
        // runs runChild instead.
        if (qEnvironmentVariableIsSet("KX_RESTORE_CHILD")) {
            runChild();
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KX_RESTORE_CHILD"), QStringLiteral("1"));
        // The offscreen platform lets the child show real windows without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        // Selects only this class in the child, and -silent keeps test framework output out of the
        // lines checked below.
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("TestRestoreEnd"), QStringLiteral("-silent") });
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        // These lines are printed by runChild after its main loop returns.
        QVERIFY2(output.contains("main loop left with 0\n"), output.constData());
        QVERIFY2(output.contains("main window still open\n"), output.constData());
        QVERIFY2(output.contains("connection closed\n"), output.constData());
        QVERIFY2(output.contains("data: YEDEKTEKİ KART\n"), output.constData());
    }

private:
    void runChild()
    {
        // The child exits with the main loop's return value, so a non-zero loop result fails the
        // parent's exit code check.
        int code = 5;
        {
            // Provides the real main window, started below by events.start().
            EventsWindow events;
            addStock(QStringLiteral("1001"), QStringLiteral("YEDEKTEKİ KART"));
            const QString archive
                = CreateBackupArchive(databasePath(), programFolder(), state().FirmaAdi);
            // The card added after the archive must be gone when the next start reads the file.
            addStock(QStringLiteral("1002"), QStringLiteral("SONRAKİ KART"));
            installBackupPage();
            FMain &window = events.start();
            messageScript().answers = { AnswerYes };
            messageScript().files = { archive };

            // The settings command opens the window; on its backup page the file restore runs.
            QTimer::singleShot(0, &window, [&window] {
                QTimer::singleShot(0, [] {
                    auto *settings = qobject_cast<FAyar *>(state().FAyar.data());
                    auto *page = settings ? settings->findChild<BackupPage *>() : nullptr;
                    if (!page)
                        return;
                    settings->Tab1->setCurrentIndex(2);
                    page->Option1[2]->setChecked(true);
                    QTest::mouseClick(page->BYedek, Qt::LeftButton);
                });
                window.CMBar_Execute(108);
            });
            // Returns only when the restore leaves the main loop; its value is printed and becomes
            // the exit code.
            const int loop = QApplication::exec();
            std::printf("main loop left with %d\n", loop);
            std::printf("main window %s\n", window.isVisible() ? "still open" : "closed");
            std::printf("connection %s\n", state().Conn->IsOpen() ? "open" : "closed");
            // Reads the cards straight from the database file, as the next start would find them.
            std::printf("data: %s\n", stockNames(databasePath()).join(u',').toUtf8().constData());
            code = loop;
        }
        // The flush is needed because _Exit does not flush stdio.
        std::fflush(stdout);
        // Ends the child here with the loop's code, skipping static destructors and atexit
        // handlers, without returning into the test run.
        std::_Exit(code);
    }
};

KX_TEST(TestBackupPage)
KX_TEST(TestRestoreEnd)
#include "tst_backup_page.moc"
