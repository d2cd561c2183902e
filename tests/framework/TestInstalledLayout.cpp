// The resource folder where the programs look for it: beside the executables
// in the build tree, and under share/ after `cmake --install` into a prefix of
// its own.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Installs the build tree into a temporary prefix and checks what arrives there. The other tests
// build on initTestCase(), which runs the install and then puts a copy of ResourceFolderProbe into
// the prefix's bin folder. The lookup tests start the probe from the build tree and from the
// prefix and compare the path it prints, while the table-driven tests inspect files and programs
// below the prefix without starting them.
class TestInstalledLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buildTreeFolderBesideExecutables();
    void installedFolderUnderShare();
    void installedFolderContents_data();
    void installedFolderContents();
    void installedPrograms_data();
    void installedPrograms();

private:
    static QString resourceFolderSeenFrom(const QString &probe);

    QTemporaryDir m_prefix;
};

QString TestInstalledLayout::resourceFolderSeenFrom(const QString &probe)
{
    QProcess process;
    process.start(probe, QStringList());
    // The result is an empty string if the probe does not start, does not end within 20 seconds,
    // crashes or returns a non-zero code. The callers compare with a full path, so each of these
    // fails the test. The exit status is asked first because the code means nothing after a crash.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void TestInstalledLayout::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    // Error output joins the normal output, so the readAll() below shows both when the install
    // fails.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(
        QStringLiteral(RV_CMAKE_COMMAND),
        { QStringLiteral("--install"), QStringLiteral(RV_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path() });
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());

    // The probe stands in for an installed program: it uses the same lookup.
    const QString probe = m_prefix.filePath(QStringLiteral("bin/ResourceFolderProbe"));
    // QFile::copy() creates no folders, so this works only after the install has made bin.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/ResourceFolderProbe"), probe));
}

void TestInstalledLayout::buildTreeFolderBesideExecutables()
{
    const QString binaries = QCoreApplication::applicationDirPath();
    QCOMPARE(resourceFolderSeenFrom(binaries + QStringLiteral("/ResourceFolderProbe")),
             binaries + QStringLiteral("/Resources"));
}

void TestInstalledLayout::installedFolderUnderShare()
{
    // The same program as in the build tree must give another answer here, so the folder has to
    // follow from where the executable lies.
    QCOMPARE(resourceFolderSeenFrom(m_prefix.filePath(QStringLiteral("bin/ResourceFolderProbe"))),
             m_prefix.filePath(QStringLiteral("share/rilvane")));
}

void TestInstalledLayout::installedFolderContents_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : { "Dictionaries/en.aff", "Dictionaries/en.dic", "Dictionaries/de.aff",
                              "Dictionaries/de.dic", "RilvaneHelp/en/win/intro.html", "RilvaneHelp/de/win/intro.html",
                              "Rilvane_de.qm", "rv_de.qm", "styles/style.css", "themes/FileNew.png" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestInstalledLayout::installedFolderContents()
{
    QFETCH(QString, name);
    // Dictionary links must still lead to a readable file after the copy.
    const QFileInfo file(m_prefix.filePath(QStringLiteral("share/rilvane/") + name));
    // QFileInfo follows links, so a dangling one fails isFile() and a link to an empty file fails
    // the size check.
    QVERIFY2(file.isFile() && file.isReadable() && file.size() > 0, qPrintable(file.filePath()));
}

void TestInstalledLayout::installedPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("rilvane") << "rilvane";
    QTest::newRow("rilvane-classic") << "rilvane-classic";
}

void TestInstalledLayout::installedPrograms()
{
    QFETCH(QString, program);
    const QFileInfo file(m_prefix.filePath(QStringLiteral("bin/") + program));
    QVERIFY2(file.isFile() && file.isExecutable(), qPrintable(file.filePath()));
}

QTEST_GUILESS_MAIN(TestInstalledLayout)
#include "TestInstalledLayout.moc"
