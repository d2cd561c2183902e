// Icons read from their picture file when first drawn: they must draw and
// measure as QIcon(path) does.

#include "omx/FileIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

// Builds each icon twice from one picture file, through omx::FileIconEngine::icon and through the
// QIcon constructor, and compares sizes and pixels. writePicture supplies PNG files in a temporary
// folder that all the tests share, and each test uses file names of its own. Qt Test runs
// initTestCase first, so a missing folder is noticed before a picture is written. The other tests
// cover paths without a picture, the moment the file is read, and what a copied icon shares with
// its original.
class TestFileIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void drawsAsQIconDoes_data();
    void drawsAsQIconDoes();
    void noFileMakesANullIcon();
    void pictureIsReadWhenDrawn();
    void copiesKeepTheirOwnPictures();

private:
    QString writePicture(const QString &name, const QSize &size, const QColor &color);

    QTemporaryDir m_dir;
};

void TestFileIconEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the path, or an empty string when saving fails, so callers check it before they build an
// icon. A file of the same name is replaced.
QString TestFileIconEngine::writePicture(const QString &name, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // One pixel stays transparent on each side: a 16x11 picture gets a 14x9 block. Differences in
    // scaling or placing then show at the edges, which a fully filled picture would hide.
    painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), color);
    painter.end();
    const QString path = m_dir.filePath(name);
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

void TestFileIconEngine::drawsAsQIconDoes_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("requested");
    // The mode travels as an int, which needs no metatype of its own, and is cast back in the
    // test.
    QTest::addColumn<int>("mode");

    // A flag is wider than high; tool-bar pictures are square.
    const QSize flag(16, 11);
    const QSize tool(24, 24);
    QTest::newRow("flag, its own size") << flag << QSize(16, 11) << int(QIcon::Normal);
    // QIcon does not enlarge a picture, so the flag stays 16x11 in the 32x32 square.
    QTest::newRow("flag, a larger square") << flag << QSize(32, 32) << int(QIcon::Normal);
    QTest::newRow("flag, smaller") << flag << QSize(8, 8) << int(QIcon::Normal);
    QTest::newRow("flag, disabled") << flag << QSize(16, 16) << int(QIcon::Disabled);
    QTest::newRow("flag, selected") << flag << QSize(16, 16) << int(QIcon::Selected);
    QTest::newRow("tool, smaller") << tool << QSize(16, 16) << int(QIcon::Normal);
    QTest::newRow("tool, disabled and smaller") << tool << QSize(22, 22) << int(QIcon::Disabled);
    QTest::newRow("tool, active") << tool << QSize(24, 24) << int(QIcon::Active);
    // The width decides here: 24x24 fitted into 12x30 with its proportions kept becomes 12x12.
    QTest::newRow("tool, narrower") << tool << QSize(12, 30) << int(QIcon::Normal);
}

void TestFileIconEngine::drawsAsQIconDoes()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, requested);
    QFETCH(int, mode);
    // The size is part of the name, so flag and tool rows use different files, while rows of equal
    // size rewrite the same content.
    const QString path =
        writePicture(QStringLiteral("picture-%1x%2.png").arg(pictureSize.width()).arg(pictureSize.height()),
                     pictureSize, Qt::darkCyan);
    QVERIFY(!path.isEmpty());
    const QIcon::Mode iconMode = QIcon::Mode(mode);

    // Measured first, before anything has read the picture, then drawn.
    const QIcon lazy = omx::FileIconEngine::icon(path);
    const QIcon eager(path);
    QVERIFY(!lazy.isNull());
    QCOMPARE(lazy.actualSize(requested, iconMode), eager.actualSize(requested, iconMode));
    QCOMPARE(lazy.pixmap(requested, iconMode).toImage(), eager.pixmap(requested, iconMode).toImage());
    // Asked again because the picture has been read by now; the answer must not change between the
    // unread and the read state.
    QCOMPARE(lazy.actualSize(requested, iconMode), eager.actualSize(requested, iconMode));
    QCOMPARE(lazy.availableSizes(iconMode), eager.availableSizes(iconMode));

    // Painted into a rectangle as a button or a list would.
    QImage drawnLazy(requested, QImage::Format_ARGB32_Premultiplied);
    QImage drawnEager(requested, QImage::Format_ARGB32_Premultiplied);
    // A plain white ground makes transparent parts comparable; a new QImage has undefined pixels
    // until it is filled.
    drawnLazy.fill(Qt::white);
    drawnEager.fill(Qt::white);
    QPainter lazyPainter(&drawnLazy);
    lazy.paint(&lazyPainter, QRect(QPoint(0, 0), requested), Qt::AlignCenter, iconMode);
    lazyPainter.end();
    QPainter eagerPainter(&drawnEager);
    eager.paint(&eagerPainter, QRect(QPoint(0, 0), requested), Qt::AlignCenter, iconMode);
    eagerPainter.end();
    QCOMPARE(drawnLazy, drawnEager);
}

void TestFileIconEngine::noFileMakesANullIcon()
{
    QVERIFY(omx::FileIconEngine::icon(QString()).isNull());
    QVERIFY(omx::FileIconEngine::icon(m_dir.filePath(QStringLiteral("missing.png"))).isNull());
    QVERIFY(omx::FileIconEngine::icon(QStringLiteral(":/no/such/flag.png")).isNull());
    // A folder is no picture either.
    QVERIFY(omx::FileIconEngine::icon(m_dir.path()).isNull());
}

void TestFileIconEngine::pictureIsReadWhenDrawn()
{
    const QString path = writePicture(QStringLiteral("changing.png"), QSize(16, 16), Qt::red);
    QVERIFY(!path.isEmpty());
    const QIcon icon = omx::FileIconEngine::icon(path);
    QVERIFY(!icon.isNull());
    // The red file is gone and a blue one takes its path before anything is drawn. An engine that
    // read the picture on creation would still show red.
    QVERIFY(QFile::remove(path));
    QVERIFY(!writePicture(QStringLiteral("changing.png"), QSize(16, 16), Qt::blue).isEmpty());
    const QImage drawn = icon.pixmap(16, 16).toImage();
    QCOMPARE(drawn.pixelColor(8, 8), QColor(Qt::blue));
}

void TestFileIconEngine::copiesKeepTheirOwnPictures()
{
    const QString path = writePicture(QStringLiteral("shared.png"), QSize(16, 16), Qt::green);
    QVERIFY(!path.isEmpty());
    const QIcon original = omx::FileIconEngine::icon(path);
    QIcon copy = original;
    QPixmap red(32, 32);
    red.fill(Qt::red);
    // Copies of a QIcon share their data until one is changed. Adding a pixmap detaches the copy,
    // which clones the engine, so a clone that still shared its pictures would change the original
    // too.
    copy.addPixmap(red);
    QCOMPARE(original.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
    QCOMPARE(copy.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
}

// The generated main creates the application object before the tests run, which QPixmap needs.
QTEST_MAIN(TestFileIconEngine)
#include "TestFileIconEngine.moc"
