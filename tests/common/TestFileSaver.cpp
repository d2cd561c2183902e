/*
 * Puts the document writer and the text writer through the same checks, mostly for both editions.
 * writers() wraps each as a Writer, a function paired with the bytes it should leave on disk, and
 * the tests loop over these. They then look at the file's contents, the folder's listing or the
 * type of the node, since a save can report success and still leave a stray file or replace a
 * link. runWithoutFolderWrites() supplies the one condition that depends on who runs the tests.
 */
#include "common/RVDocumentFile.h"
#include "common/RVTextFile.h"
#include "support/FileContents.h"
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

// How both programs put documents and exported texts on disk: atomically where
// a temporary file fits beside the target, in place where none does, and
// never over anything but a regular file.
namespace {

// Used as user id and as group id, both for the child process and for the file it has to
// overwrite.
const uid_t Nobody = 65534;

struct Writer {
    const char *name;
    // Writes the file and gives its error; the bytes it wrote.
    std::function<bool(const QString &path, RVFileError *error)> write;
    // Comes from the class's own encode(), so the tests check that the bytes reach the disk whole,
    // not that the format is right.
    QByteArray bytes;
};

// The lambdas hold copies of the edition and the contents, so a Writer stays usable after this
// function returns.
QList<Writer> writers(RVEdition edition)
{
    const RVDocumentState state(QStringLiteral("en"), QStringLiteral("Good morning."), QStringLiteral("de"),
                                QStringLiteral("Guten Morgen."));
    const QString text = QStringLiteral("Good morning.\n");
    return {
        { "document",
          [edition, state](const QString &path, RVFileError *error) {
              // A new object for each write keeps an earlier error from showing up in a later
              // result.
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
    // For an ordinary user, taking away the folder's write permission is enough. It is given back
    // afterwards so that the temporary folder can be removed.
    if (geteuid() != 0) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool done = step();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return done;
    }
    // The file changes hands while the process is still root. A file that doesn't exist yet is
    // passed over, as chown would fail on it.
    if (QFile::exists(path) && chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
        return false;
    // The user must reach the folder: the temporary folder above it is the
    // owner's alone.
    QDir above(folder);
    above.cdUp();
    if (chmod(QFile::encodeName(above.path()).constData(), 0755) != 0)
        return false;
    // The child works on a copy of the memory, so whatever the step stores, such as an
    // RVFileError, stays in the child. Only the exit status comes back.
    const pid_t child = fork();
    if (child == 0) {
        // Groups go first and the user id last: once root is given up, the process may no longer
        // change its groups. Setting the real, effective and saved ids together leaves no way back
        // to root.
        if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0
            || setresuid(Nobody, Nobody, Nobody) != 0)
            _exit(2);
        // _exit ends the child here, without running the parent's exit handlers or flushing its
        // copied output buffers a second time. Status 0 means the step succeeded, 1 that it failed
        // and 2 that the user could not be changed.
        _exit(step() ? 0 : 1);
    }
    int status = 0;
    // The test for child > 0 comes first because a failed fork gives -1, which waitpid would take
    // to mean any child. A child killed by a signal counts as a failure.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesInPlaceWhenNoTemporaryFileFits_data();
    void writesInPlaceWhenNoTemporaryFileFits();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void followsALinkToARegularFile();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileSaver::init()
{
    // Runs before each test function and data row; reset() deletes the previous folder with its
    // contents.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFileSaver::writesInPlaceWhenNoTemporaryFileFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("exists");

    QTest::newRow("a writable file in a folder the user cannot write") << "doc" << false << true;
    // 251 letters and a four-byte ending such as ".rvd" make 255 bytes, the longest name common
    // Linux file systems take. A temporary name built by adding to it would be too long.
    QTest::newRow("a file name of 255 bytes") << QString(251, QLatin1Char('n')) << true << true;
    QTest::newRow("a new file name of 255 bytes") << QString(251, QLatin1Char('w')) << true << false;
}

void TestFileSaver::writesInPlaceWhenNoTemporaryFileFits()
{
    QFETCH(QString, name);
    QFETCH(bool, folderWritable);
    QFETCH(bool, exists);
    for (const RVEdition edition : { RVEdition::Current, RVEdition::Classic }) {
        for (const Writer &writer : writers(edition)) {
            // Each writer and edition gets a folder of its own, because the listing below must
            // hold exactly one file.
            const QString folder = m_dir->filePath(QStringLiteral("%1-%2").arg(writer.name).arg(int(edition)));
            QVERIFY(QDir().mkpath(folder));
            // The first letter tells "document" from "text". Both endings are four bytes long,
            // which the next check relies on.
            const QString path = QDir(folder).filePath(name + (writer.name[0] == 'd' ? ".rvd" : ".txt"));
            QCOMPARE(QFile::encodeName(QFileInfo(path).fileName()).size(), name.size() + 4);
            // The old contents are the longer ones, so a write in place that forgot to truncate
            // would leave a tail and fail the comparison.
            if (exists)
                QVERIFY(writeContents(path, "the old contents, longer than the new ones are going to be"));

            RVFileError error;
            const auto step = [&] { return writer.write(path, &error); };
            const bool written = folderWritable ? step() : runWithoutFolderWrites(folder, path, step);
            QVERIFY2(written, qPrintable(QStringLiteral("%1: %2 %3").arg(writer.name, error.message, error.hint)));
            QCOMPARE(contentsOf(path), writer.bytes);
            // Hidden files are listed too, so a temporary file left behind shows up even if its
            // name starts with a dot.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
        }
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
    // Whether a node can be made depends on the user and the file system, so the row is skipped
    // rather than failed.
    if (!makeSpecialFile(kind, path))
        QSKIP("cannot make the node here");
    // Taken before any write and compared after each attempt: a save that renamed a new file over
    // the node would turn it into a regular file.
    const mode_t type = nodeType(path);
    QVERIFY(type != 0);

    for (const RVEdition edition : { RVEdition::Current, RVEdition::Classic }) {
        for (const Writer &writer : writers(edition)) {
            RVFileError error;
            QVERIFY2(!writer.write(path, &error), writer.name);
            // The edition changes the wording of the message but not the hint.
            QCOMPARE(error.message, edition == RVEdition::Classic ? QStringLiteral("Sorry, cannot save file \"node\".")
                                                                 : QStringLiteral("Could not save file \"node\"."));
            QCOMPARE(error.hint, QStringLiteral("It is not a regular file but a device, a pipe or a socket."));
            QCOMPARE(nodeType(path), type);
        }
    }
    // For a link, nodeType() gives the type of the link itself, so the FIFO behind it needs its
    // own check.
    if (kind == SpecialFile::LinkToFifo)
        QCOMPARE(nodeType(path + QStringLiteral(".fifo")), mode_t(S_IFIFO));
}

void TestFileSaver::followsALinkToARegularFile()
{
    const QString target = m_dir->filePath(QStringLiteral("target.rvd"));
    const QString link = m_dir->filePath(QStringLiteral("link.rvd"));
    QVERIFY(writeContents(target, "old"));
    QVERIFY(QFile::link(target, link));
    // Both writers go through the same link in turn, so the second overwrites what the first left
    // in the target.
    for (const Writer &writer : writers(RVEdition::Current)) {
        RVFileError error;
        QVERIFY(writer.write(link, &error));
        // Renaming a temporary file onto the link's own path would replace the link and leave the
        // target with its old contents.
        QCOMPARE(nodeType(link), mode_t(S_IFLNK));
        QCOMPARE(contentsOf(target), writer.bytes);
    }
}

// No widgets are involved, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFileSaver)
#include "TestFileSaver.moc"
