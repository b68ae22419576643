// The backup page: its controls, the button's handler and the transfer's progress.
#include "settings/backup_page.h"

#include "core/auto_backup.h"
#include "core/conversions.h"
#include "core/database.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/version_check.h"
#include "platform/ftp_client.h"
#include "settings/backup.h"
#include "settings/settings_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace kx {

namespace {

const QString SendingText = QStringLiteral("Yedek dosyanız gönderiliyor, bekleyiniz...");
const QString ReceivingText = QStringLiteral("Yedek dosyanız yükleniyor, bekleyiniz...");
const QString CreatingText = QStringLiteral("Yedek dosyanız oluşturuluyor, bekleyiniz...");

} // namespace

// Returns the caption alone when the total is zero or less, which covers an unknown size and
// avoids a division by zero. Otherwise it appends the share done as a percent, rendered by
// FormatNumber with the "#,##0.0" mask, between " (%" and ")". For example, 512 done of 2048 gives
// a percent of 25, shown after the caption as FormatNumber writes 25 with one decimal.
QString transferStatusText(const QString &base, qint64 done, qint64 total)
{
    if (total <= 0)
        return base;
    const double percent = double(done) * 100.0 / double(total);
    return base + QStringLiteral(" (%") + FormatNumber(percent, QStringLiteral("#,##0.0")) + u')';
}

// endProgram starts as EndAfterRestore. restore calls it only after a successful restore, and only
// while it is set, so an empty function leaves the program running.
BackupPage::BackupPage(QWidget *parent)
    : QWidget(parent)
    , endProgram(EndAfterRestore)
{
    setObjectName(QStringLiteral("BackupPage"));
    LabInfo1 = new QLabel(QStringLiteral("        Yedekleme sayesinde tüm kayıt ve ayarlarınızın "
                                         "bir kopyasını oluşturarak bu bilgilerinizi istediğiniz "
                                         "zaman geri yükleyebilirsiniz."),
                          this);
    LabInfo2 = new QLabel(QStringLiteral("        Sunucuda saklanan bilgilerinizi tekrar "
                                         "yükleyebilmeniz için size saklamanız gereken bir "
                                         "yükleme kodu iletilecektir."),
                          this);
    for (QLabel *label : { LabInfo1, LabInfo2 })
        label->setWordWrap(true);

    const QStringList captions = {
        QStringLiteral("1) Yedek dosyası oluştur ve bilgisayarımda sakla"),
        QStringLiteral("2) Yedek dosyası oluştur ve internet ortamında sakla"),
        QStringLiteral("3) Mevcut yedek dosyasını bilgisayarımdan yükleyerek aktif hale getir"),
        QStringLiteral("4) Mevcut yedek dosyasını internet ortamından yükleyerek aktif hale getir"),
    };
    auto *choices = new QGroupBox(this);
    auto *choiceLayout = new QVBoxLayout(choices);
    // The four radio buttons share one group box, so checking one unchecks the others. Their
    // indexes 0 to 3 are the cases BYedek_Click dispatches on: local backup, server backup, local
    // restore and server restore.
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(captions.at(i), choices);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        choiceLayout->addWidget(Option1[i]);
    }
    // Checking the first option means chosenOption finds a checked button from the start.
    Option1[0]->setChecked(true);

    BYedek = new QPushButton(QStringLiteral("Uygula"), this);
    BYedek->setObjectName(QStringLiteral("BYedek"));
    BYedek->setMinimumWidth(120);
    LabDurum = new QLabel(this);
    LabDurum->setObjectName(QStringLiteral("LabDurum"));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(LabDurum, 1);
    buttonRow->addWidget(BYedek);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabInfo1);
    layout->addWidget(LabInfo2);
    layout->addSpacing(8);
    layout->addWidget(choices);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    // The client starts with the stored backup credentials. backUp replaces them with the ones
    // read from the version page before each upload.
    UDLoad = new FtpClient(this);
    UDLoad->setServer(ftpHost());
    UDLoad->FtpUser(state().BackupUser);
    UDLoad->FtpPassword(state().BackupPassword);
    // SendProgress passes the amount sent and then the total, while ReceiveProgress passes the
    // total first. Each handler takes its arguments in the order of its own signal.
    connect(UDLoad, &FtpClient::SendProgress, this, &BackupPage::UDLoad_SendProgress);
    connect(UDLoad, &FtpClient::ReceiveProgress, this, &BackupPage::UDLoad_ReceiveProgress);
    connect(BYedek, &QPushButton::clicked, this, &BackupPage::BYedek_Click);
}

// Returns the index of the checked option, or -1 when none is checked. BYedek_Click ignores -1
// through its default case.
int BackupPage::chosenOption() const
{
    for (int i = 0; i < 4; ++i) {
        if (Option1[i]->isChecked())
            return i;
    }
    return -1;
}

void BackupPage::BYedek_Click()
{
    // A click while a transfer runs does nothing. setTransferRunning also disables the button for
    // that time.
    if (m_transferRunning)
        return;
    switch (chosenOption()) {
    case 0:
        backUp(false);
        break;
    case 1:
        backUp(true);
        break;
    case 2:
        restore(false);
        break;
    case 3:
        restore(true);
        break;
    default:
        break;
    }
}

// Every path that ends with a notice sets MsgResult to 1. The early returns, such as a destroyed
// page or a failed archive with its system message, do not set it.
void BackupPage::backUp(bool upload)
{
    ModuleState &s = state();
    bool gone = false;
    const QString archive = makeArchive(&gone);
    // gone means the page was destroyed while the archive was being made. Neither this page nor
    // its members may be touched then, so the function returns before anything else.
    if (gone)
        return;
    if (archive.isEmpty()) {
        ShowSystemMessage(QStringLiteral("Yedek dosyası oluşturulamadı!"), IconError);
        return;
    }
    if (!upload) {
        ShowNotice(QStringLiteral("Yedek dosyanız oluşturuldu...\r\nDosya adresi : ")
                       + QDir::toNativeSeparators(archive),
                   QStringLiteral("Yedekleme"));
        s.MsgResult = 1;
        return;
    }
    if (!IsOnline()) {
        ShowNotice(QStringLiteral("İnternet bağlantınızı kontrol ediniz!"));
        s.MsgResult = 1;
        return;
    }
    // The credentials of the moment, from the version page read again.
    const auto marks
        = parseBackupCredentials(fetchPage(hostUrl(webHost(), QStringLiteral("/kx3/kxver.html"))));
    // A version page that cannot be fetched, or holds no credentials, ends with the generic error
    // notice, and no upload starts.
    if (!marks) {
        UDLoad_Error();
        return;
    }
    UDLoad->FtpUser(marks->user);
    UDLoad->FtpPassword(marks->password);
    const QString name = QFileInfo(archive).fileName();
    // self becomes null if the page is destroyed while the transfer runs. After that no member,
    // including TransferDone, may be read.
    QPointer<BackupPage> self(this);
    // The lambda holds name and archive by reference. It runs inside transfer before this function
    // returns, so both locals still exist while it runs.
    transfer(SendingText, [this, &name, &archive] {
        return UDLoad->FtpUpload(BackupServerFolder, name, archive);
    });
    if (!self)
        return;
    // TransferDone is 1 only when FtpUpload returned true, so progress reports alone never count
    // as success.
    if (TransferDone != 1) {
        UDLoad_Error();
        return;
    }
    ShowNotice(QStringLiteral("Yedekleme dosyanız sunucuya gönderildi...\r\nBu dosyanın yükleme "
                              "kodu : ")
               + uploadCode(name));
    s.MsgResult = 1;
}

void BackupPage::restore(bool fromServer)
{
    ModuleState &s = state();
    // A No here returns before any file is chosen or downloaded.
    if (!AskYesNo(QStringLiteral("Yedekleme işlemi şu anda kullandığınız tüm ayar ve bilgileri "
                                 "silecek, yerine seçtiğiniz arşiv dosyası içeriğiniz "
                                 "yükleyecektir!\r\n\r\nDevam etmek istediğinize emin misiniz?")))
        return;
    QString archive;
    if (!fromServer) {
        // The backups of this page are made in the program folder: the dialog starts there.
        archive
            = ShowOpenFileDialog(QStringLiteral("Yedek dosyanızı seçiniz..."),
                                 QStringLiteral("Arşiv Dosyaları (*.zip)|*.zip"), programFolder());
        if (archive.isEmpty())
            return;
    } else {
        ShowInputBox(QStringLiteral("Yükleme kodunu giriniz"),
                     QStringLiteral("Daha önce sunucuya göndermiş olduğunuz yedek dosyasının "
                                    "yükleme kodunu giriniz..."),
                     QString());
        // The input box leaves "CancelX" in InputResult when it is cancelled. That ends the
        // restore without an error notice.
        if (s.InputResult == QLatin1String("CancelX"))
            return;
        // Only what an archive name can hold goes into a server path.
        const QString code = cleanUploadCode(s.InputResult);
        // A code with nothing left after cleaning is refused before any server request.
        if (code.isEmpty()) {
            UDLoad_Error();
            return;
        }
        QPointer<BackupPage> self(this);
        // download may destroy the page while it runs, so the guard is checked before the result
        // is used.
        archive = download(code);
        if (!self)
            return;
        if (archive.isEmpty()) {
            UDLoad_Error();
            return;
        }
    }

    // Any result other than Restored shows the reason from restoreRefusedMessage with the error
    // icon and keeps the program running.
    const RestoreResult result = RestoreDatabase(archive);
    if (result != RestoreResult::Restored) {
        ShowSystemMessage(restoreRefusedMessage(result), IconError);
        return;
    }
    ShowNotice(QStringLiteral("Yedek dosyanız yüklendi... Kantarix'yi tekrar başlatınız..."));
    s.MsgResult = 1;
    if (endProgram)
        endProgram();
}

// Returns the archive path, or an empty string when creation failed. *gone is set only when the
// page was destroyed during the wait, so callers must check it first.
QString BackupPage::makeArchive(bool *gone)
{
    // A snapshot of its own: the program's connection stays open and untouched. What the
    // worker needs is read here, on the window's thread.
    const QString database = databasePath();
    const QString folder = programFolder();
    const QString company = state().FirmaAdi;
    QString archive;
    // The worker's lambda writes archive by reference. archive is read only after whileRunning has
    // returned, with the page still alive and the run reported successful.
    const std::optional<bool> made = whileRunning(CreatingText, [&] {
        return m_worker.run([&] { archive = CreateBackupArchive(database, folder, company); });
    });
    *gone = !made;
    // The archive is returned only when whileRunning gave a value, meaning the page still exists,
    // and that value is true.
    return made && *made ? archive : QString();
}

QString BackupPage::download(const QString &code)
{
    // A new file of its own: nothing that stands in the folder is written over. Only its name
    // is taken here; the download makes the file, so that it gets the folder's usual mode for a
    // new file and not a temporary file's owner-only one. Once the name is free again another
    // computer may take it: from then on only the file that the download made is removed.
    QString target;
    {
        // The temporary file reserves a unique name from DownloadFileTemplate in the program
        // folder. If it cannot be opened, an empty path is returned and no download starts.
        QTemporaryFile partial(QDir(programFolder()).filePath(DownloadFileTemplate));
        if (!partial.open())
            return {};
        partial.close();
        // Turning auto-remove off keeps the name's file when the object goes out of scope. The
        // next step deletes the empty file so that the download creates the file itself.
        partial.setAutoRemove(false);
        target = partial.fileName();
    }
    QFile::remove(target);
    const QString remote = code + QStringLiteral(".zip");
    bool arrived = false;
    QPointer<BackupPage> self(this);
    // arrived records whether FtpDownload returned true. On a later failure only a file the
    // download made is removed.
    transfer(ReceivingText, [this, &remote, &target, &arrived] {
        arrived = UDLoad->FtpDownload(BackupServerFolder, remote, target);
        return arrived;
    });
    // This covers both a destroyed page and a failed transfer, and either one gives an empty path.
    if (!self || TransferDone != 1) {
        if (arrived)
            QFile::remove(target);
        return {};
    }
    // Kept in the program folder under its code, beside any archive of the same name.
    const QDir folder(programFolder());
    // The name generator starts at sequence 1. For a code "AB12", the names tried are AB12.zip,
    // then AB12_2.zip, AB12_3.zip and so on. An empty result means the file could not be placed,
    // so the downloaded file is deleted.
    const QString kept = placeUnderFreeName(
        target,
        [&](int sequence) {
            return folder.filePath(sequence > 1 ? code + QStringLiteral("_%1.zip").arg(sequence)
                                                : remote);
        },
        1);
    if (kept.isEmpty())
        QFile::remove(target);
    return kept;
}

// Shows the caption, disables the button and tells the settings window a transfer runs for as long
// as run takes, on the calling thread. If the page is destroyed during run, it returns nullopt
// without touching the label or the flag, because they no longer exist.
std::optional<bool> BackupPage::whileRunning(const QString &caption,
                                             const std::function<bool()> &run)
{
    LabDurum->setText(caption);
    setTransferRunning(true);
    QPointer<BackupPage> self(this);
    const bool done = run();
    if (!self)
        return std::nullopt;
    setTransferRunning(false);
    LabDurum->clear();
    return done;
}

// StatusBase is set before run starts, so the progress handlers called during run use this
// caption. TransferDone is reset first, so a failure or a destroyed page leaves it at 0.
void BackupPage::transfer(const QString &caption, const std::function<bool()> &run)
{
    state().StatusBase = caption;
    TransferDone = 0;
    // Complete only when the server confirmed it, not when some progress came.
    if (const std::optional<bool> done = whileRunning(caption, run))
        TransferDone = *done ? 1 : 0;
}

// The flag, the button's state and the signal change together. The settings window connected in
// installBackupPage therefore always agrees with BYedek_Click's check.
void BackupPage::setTransferRunning(bool running)
{
    m_transferRunning = running;
    BYedek->setEnabled(!running);
    emit transferRunningChanged(running);
}

void installBackupPage()
{
    // Each page the settings window builds gets one BackupPage that fills it with no margins.
    FAyar::setBackupPageBuilder([](FAyar &window, QWidget *page) {
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *backup = new BackupPage(page);
        layout->addWidget(backup);
        // The window is neither closed nor saved while a transfer runs.
        QObject::connect(backup, &BackupPage::transferRunningChanged, &window,
                         &FAyar::setTransferRunning);
    });
}

// One notice covers every failure of the server options, whether it comes from credentials, the
// code, the upload or the download.
void BackupPage::UDLoad_Error()
{
    ShowNotice(QStringLiteral("Hata oluştu!\r\nMuhtemel sebepler;\r\n*)Sunucudan yedek dosyanızı "
                              "almak için hatalı indirme kodu girdiniz,\r\n*)İnternet "
                              "bağlantınızda problem var..."));
    state().MsgResult = 1;
}

void BackupPage::UDLoad_ReceiveProgress(qint64 total, qint64 received)
{
    // The percent is computed against the total passed as the signal's first argument.
    LabDurum->setText(transferStatusText(state().StatusBase, received, total));
}

void BackupPage::UDLoad_SendProgress(qint64 sent, qint64 total)
{
    LabDurum->setText(transferStatusText(state().StatusBase, sent, total));
}

} // namespace kx
