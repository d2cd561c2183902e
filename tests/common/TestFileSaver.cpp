/*
 * Puts RVDocumentFile and RVTextFile through the same checks on a real file system. writers()
 * hides the two behind one signature, together with the bytes each should produce, and the tests
 * loop over them, some for both editions. What happened on disk is read from the contents, the
 * folder listing, the inode, the permissions and the node type. Steps that need a folder without
 * write access go through runWithoutFolderWrites(), which may run them in a child process, so a
 * step must return its verdict as a bool.
 */
#include "common/RVDocumentFile.h"
#include "common/RVTextFile.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/SpecialFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(RVEdition)
Q_DECLARE_METATYPE(SpecialFile)

// How both programs put documents and exported texts on disk: atomically
// whatever the file's name, in place only in a folder the user may not write
// (and then never cut short by a full disk), and never over anything but a
// regular file.
namespace {

// Serves as both the user and the group id.
const uid_t Nobody = 65534;

// The name is more than a label: fileName() picks the extension by its first letter, and the tests
// build folder and link names from it.
struct Writer {
    const char *name;
    // Writes the file and gives its error; the bytes it wrote.
    std::function<bool(const QString &path, RVFileError *error)> write;
    QByteArray bytes;
};

// Both writers of an edition, each with the text (a document's source text).
QList<Writer> writers(RVEdition edition, const QString &text = QStringLiteral("Good morning.\n"))
{
    const RVDocumentState state(QStringLiteral("en"), text, QStringLiteral("de"), QStringLiteral("Guten Morgen."));
    return {
        { "document",
          [edition, state](const QString &path, RVFileError *error) {
              RVDocumentFile file(edition);
              const bool written = file.write(path, state);
              *error = file.error();
              return written;
          },
          RVDocumentFile::encode(state) },
        { "text",
          [edition, text](const QString &path, RVFileError *error) {
              RVTextFile file(edition);
              const bool written = file.write(path, text);
              *error = file.error();
              return written;
          },
          RVTextFile::encode(text) },
    };
}

// Runs the step as a user who may write the file but not its folder: root
// writes every folder, so root hands the step to the user nobody in a child.
bool runWithoutFolderWrites(const QString &folder, const QString &path, const std::function<bool()> &step)
{
    if (geteuid() != 0) {
        // Read and enter stay allowed, writing does not, so the file can be opened but nothing can
        // be created beside it. Write access comes back after the step, as the temporary folder
        // could not be emptied without it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool done = step();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return done;
    }
    // Only the file changes hands; its folder stays root's, so the user nobody may write the one
    // and not the other. A file that does not exist has no owner to change.
    if (QFile::exists(path) && chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
        return false;
    // The user must reach the folder: the temporary folder above it is the
    // owner's alone.
    QDir above(folder);
    above.cdUp();
    // 0755 lets other users enter and list the folder but not write in it.
    if (chmod(QFile::encodeName(above.path()).constData(), 0755) != 0)
        return false;
    // The step runs in a copy of the process. Whatever it stores in captured variables, such as an
    // RVFileError, stays in the child, and the parent sees only the exit status.
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once the user id is given up, the process may no longer change its
        // groups. Setting the real, effective and saved ids leaves no way back to root.
        if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0
            || setresuid(Nobody, Nobody, Nobody) != 0)
            _exit(2);
        // _exit() skips the exit handlers and the flushing of buffers copied from the parent,
        // which would otherwise run twice.
        _exit(step() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a child ended by a signal and exit status 1 or 2 all give false.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ino_t inodeOf(const QString &path)
{
    struct stat status;
    // 0 stands for a file that cannot be examined. stat() follows links, so for a link this is the
    // inode of its target.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

mode_t permissionsOf(const QString &path)
{
    struct stat status;
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A name of the length in bytes, with the writer's extension.
QString fileName(const Writer &writer, int length)
{
    const QString extension = writer.name[0] == 'd' ? QStringLiteral(".rvd") : QStringLiteral(".txt");
    // The names are plain ASCII, so characters equal bytes: for 255, 251 times "n" and 4 for the
    // extension.
    return QString(length - extension.size(), QLatin1Char('n')) + extension;
}

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void savesEveryName_data();
    void savesEveryName();
    void keepsTheOldFileWhenTheDiskIsFull_data();
    void keepsTheOldFileWhenTheDiskIsFull();
    void keepsThePermissionsOfTheFileItReplaces_data();
    void keepsThePermissionsOfTheFileItReplaces();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void followsALinkToARegularFile_data();
    void followsALinkToARegularFile();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileSaver::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFileSaver::savesEveryName_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("a short name is replaced by a new file") << 12 << true << true << false;
    // QTemporaryFile's usual ending of a dot and six characters would make 249 + 7 = 256 bytes,
    // one above the common limit of 255 for a name. At 255 bytes nothing at all can be added to
    // the name.
    QTest::newRow("a name of 249 bytes is replaced by a new file") << 249 << true << true << false;
    QTest::newRow("a name of 255 bytes is replaced by a new file") << 255 << true << true << false;
    QTest::newRow("a new name of 255 bytes is written") << 255 << true << false << false;
    QTest::newRow("a writable file in a folder the user cannot write is written in place")
        << 12 << false << true << true;
    QTest::newRow("a name of 255 bytes in a folder the user cannot write is written in place")
        << 255 << false << true << true;
}

void TestFileSaver::savesEveryName()
{
    QFETCH(int, nameLength);
    QFETCH(bool, folderWritable);
    QFETCH(bool, exists);
    QFETCH(bool, inPlace);
    for (const RVEdition edition : { RVEdition::Current, RVEdition::Classic }) {
        for (const Writer &writer : writers(edition)) {
            // A folder for each pair of writer and edition, so the listing below must show one
            // single file.
            const QString folder = m_dir->filePath(QStringLiteral("%1-%2").arg(writer.name).arg(int(edition)));
            QVERIFY(QDir().mkpath(folder));
            const QString path = QDir(folder).filePath(fileName(writer, nameLength));
            QCOMPARE(QFile::encodeName(QFileInfo(path).fileName()).size(), nameLength);
            // These contents are longer than the 14 characters of the exported text, so a write in
            // place that did not cut the file would leave a tail.
            if (exists)
                QVERIFY(writeContents(path, "the old contents, longer than the new ones are going to be"));
            const ino_t before = inodeOf(path);

            RVFileError error;
            const auto step = [&] { return writer.write(path, &error); };
            const bool written = folderWritable ? step() : runWithoutFolderWrites(folder, path, step);
            QVERIFY2(written, qPrintable(QStringLiteral("%1: %2 %3").arg(writer.name, error.message, error.hint)));
            QCOMPARE(contentsOf(path), writer.bytes);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
            // A file replaced whole is another file; one written in place the same.
            if (exists)
                QVERIFY2((inodeOf(path) == before) == inPlace, writer.name);
        }
    }
}

void TestFileSaver::keepsTheOldFileWhenTheDiskIsFull_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<bool>("folderWritable");

    QTest::newRow("a short name") << 12 << true;
    QTest::newRow("a name of 249 bytes") << 249 << true;
    QTest::newRow("a name of 255 bytes") << 255 << true;
    QTest::newRow("a file in a folder the user cannot write") << 12 << false;
    QTest::newRow("a name of 255 bytes in a folder the user cannot write") << 255 << false;
}

// A file size limit below the new bytes fails their write as a full disk
// would; the old file, below the limit, must come through whole.
void TestFileSaver::keepsTheOldFileWhenTheDiskIsFull()
{
    QFETCH(int, nameLength);
    QFETCH(bool, folderWritable);
    const int limit = 16 * 1024;
    // Old 4096 bytes, limit 16384, new text 65536 characters: the old file fits under the limit
    // and the new one cannot.
    const QByteArray old(limit / 4, 'o');
    for (const RVEdition edition : { RVEdition::Current, RVEdition::Classic }) {
        for (const Writer &writer : writers(edition, QString(4 * limit, QLatin1Char('x')))) {
            const QString folder = m_dir->filePath(QStringLiteral("%1-%2").arg(writer.name).arg(int(edition)));
            QVERIFY(QDir().mkpath(folder));
            const QString path = QDir(folder).filePath(fileName(writer, nameLength));
            QVERIFY(writeContents(path, old));

            RVFileError error;
            const auto step = [&] {
                // Set inside the step, so the limit holds in the process that writes, be it this
                // one or the child, and ends with the step.
                const FileSizeLimit fileSizeLimit(limit);
                // The hint is checked here and not after the call, because an error filled in by
                // the child would not reach the parent.
                return !writer.write(path, &error) && error.hint == QLatin1String("File too large");
            };
            const bool refused = folderWritable ? step() : runWithoutFolderWrites(folder, path, step);
            QVERIFY2(refused, qPrintable(QStringLiteral("%1: %2").arg(writer.name, error.hint)));
            QCOMPARE(contentsOf(path), old);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
        }
    }
}

void TestFileSaver::keepsThePermissionsOfTheFileItReplaces_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::newRow("a short name") << 12;
    QTest::newRow("a name of 255 bytes") << 255;
}

void TestFileSaver::keepsThePermissionsOfTheFileItReplaces()
{
    QFETCH(int, nameLength);
    // umask() can only be read by setting it, so the mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const Writer &writer : writers(RVEdition::Current)) {
        const QString path = m_dir->filePath(fileName(writer, nameLength));
        RVFileError error;
        QVERIFY(writer.write(path, &error));
        // A new file gets the usual permissions: with a mask of 022, 0666 becomes 0644.
        QCOMPARE(permissionsOf(path), mode_t(0666 & ~mask));

        // Differs from the 0644 a mask of 022 would give, so a replacement made with default
        // permissions would show.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(writer.write(path, &error));
        QCOMPARE(permissionsOf(path), mode_t(0640));
        QCOMPARE(contentsOf(path), writer.bytes);
    }
}

void TestFileSaver::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("a FIFO") << SpecialFile::Fifo;
    QTest::newRow("a character device") << SpecialFile::CharacterDevice;
    QTest::newRow("a socket") << SpecialFile::Socket;
    QTest::newRow("a symbolic link to a FIFO") << SpecialFile::LinkToFifo;
}

void TestFileSaver::refusesWhatIsNotARegularFile()
{
    QFETCH(SpecialFile, kind);
    const QString path = m_dir->filePath(QStringLiteral("node"));
    // Whether a node can be made depends on the system and the user; a character device, for one,
    // normally takes root.
    if (!makeSpecialFile(kind, path))
        QSKIP("cannot make the node here");
    const mode_t type = nodeType(path);
    QVERIFY(type != 0);

    for (const RVEdition edition : { RVEdition::Current, RVEdition::Classic }) {
        for (const Writer &writer : writers(edition)) {
            RVFileError error;
            // Opening a FIFO for writing normally waits for a reader, and there is none here. The
            // kind of node must therefore be known before such an open, or the test would hang.
            QVERIFY2(!writer.write(path, &error), writer.name);
            QCOMPARE(error.message,
                     edition == RVEdition::Classic ? QStringLiteral("Sorry, cannot save file \"node\".")
                                                   : QStringLiteral("Could not save file \"node\"."));
            QCOMPARE(error.hint, QStringLiteral("It is not a regular file but a device, a pipe or a socket."));
            // The refusal must also leave the node in place, not swap it for a regular file.
            QCOMPARE(nodeType(path), type);
        }
    }
    // For a link, nodeType() reports the link itself, so the FIFO behind it is checked under its
    // own name.
    if (kind == SpecialFile::LinkToFifo)
        QCOMPARE(nodeType(path + QStringLiteral(".fifo")), mode_t(S_IFIFO));
}

void TestFileSaver::followsALinkToARegularFile_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<bool>("exists");
    QTest::newRow("a link to a file of a short name") << 12 << true;
    QTest::newRow("a link to a file whose name is 255 bytes") << 255 << true;
    QTest::newRow("a link whose target does not exist yet") << 12 << false;
    QTest::newRow("a link whose target of 255 bytes does not exist yet") << 255 << false;
}

// The target is replaced; the link stays a link.
void TestFileSaver::followsALinkToARegularFile()
{
    QFETCH(int, nameLength);
    QFETCH(bool, exists);
    for (const Writer &writer : writers(RVEdition::Current)) {
        const QString target = m_dir->filePath(fileName(writer, nameLength));
        const QString link = m_dir->filePath(QStringLiteral("link-") + QLatin1String(writer.name));
        if (exists)
            QVERIFY(writeContents(target, "old"));
        // Without an existing target the link dangles, and the write must create the file it
        // points to.
        QVERIFY(QFile::link(target, link));
        RVFileError error;
        QVERIFY2(writer.write(link, &error), qPrintable(error.hint));
        QCOMPARE(nodeType(link), mode_t(S_IFLNK));
        QCOMPARE(contentsOf(target), writer.bytes);
        // QDir::System makes the listing include broken links. It is sorted by name, so "link-"
        // comes before the run of "n", and a leftover temporary file would be a third entry.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({ QFileInfo(link).fileName(), QFileInfo(target).fileName() }));
        // The writers share this folder, so each must leave it empty for the next. Removing the
        // link does not remove its target.
        QVERIFY(QFile::remove(link) && QFile::remove(target));
    }
}

// Creates only a QCoreApplication, so the writers must work without a GUI application.
QTEST_GUILESS_MAIN(TestFileSaver)
#include "TestFileSaver.moc"
