#include "omx/FileIconEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace omx {

QIcon FileIconEngine::icon(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QIcon();
    return QIcon(new FileIconEngine(path));
}

FileIconEngine::FileIconEngine(const QString &path)
    : m_path(path)
{
}

const QIcon &FileIconEngine::loaded() const
{
    if (!m_loaded) {
        m_icon = QIcon(m_path);
        m_loaded = true;
    }
    return m_icon;
}

void FileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle is already fitted to the picture; QIcon::paint would
    // fit it once more.
    const qreal ratio =
        QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps) ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, loaded().pixmap(rect.size() * ratio, mode, state));
}

QSize FileIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Item views measure every entry's icon; the picture's header tells its
    // size without decoding it. Like QIcon, a larger picture is scaled down
    // to fit, keeping its aspect ratio.
    if (!m_loaded) {
        if (!m_fileSize.isValid())
            m_fileSize = QImageReader(m_path).size();
        if (m_fileSize.isValid() && !m_fileSize.isEmpty()) {
            QSize fitted = m_fileSize;
            if (fitted.width() > size.width() || fitted.height() > size.height())
                fitted.scale(size, Qt::KeepAspectRatio);
            return fitted;
        }
    }
    return loaded().actualSize(size, mode, state);
}

QPixmap FileIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

void FileIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    loaded();
    m_icon.addPixmap(pixmap, mode, state);
}

void FileIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    loaded();
    m_icon.addFile(fileName, size, mode, state);
}

QString FileIconEngine::key() const
{
    return QStringLiteral("FileIconEngine");
}

QIconEngine *FileIconEngine::clone() const
{
    FileIconEngine *copy = new FileIconEngine(m_path);
    copy->m_icon = m_icon;
    copy->m_loaded = m_loaded;
    copy->m_fileSize = m_fileSize;
    return copy;
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return loaded().availableSizes(mode, state);
}

void FileIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::IsNullHook:
        // A file that is there makes an icon; asking must not read it.
        *static_cast<bool *>(data) = m_loaded && m_icon.isNull();
        break;
    case QIconEngine::AvailableSizesHook: {
        auto &argument = *static_cast<QIconEngine::AvailableSizesArgument *>(data);
        argument.sizes = loaded().availableSizes(argument.mode, argument.state);
        break;
    }
    default:
        QIconEngine::virtual_hook(id, data);
        break;
    }
}

} // namespace omx
