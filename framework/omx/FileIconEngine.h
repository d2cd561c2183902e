#ifndef RV_OMX_FILEICONENGINE_H
#define RV_OMX_FILEICONENGINE_H

#include <QIcon>
#include <QIconEngine>
#include <QString>

namespace omx {

// An icon whose picture file is read when the icon is first drawn or
// measured, not when it is made. A window makes many icons (a flag for
// every language, a picture for every command) and shows few of them at
// first; decoding them all held up its first paint.
class FileIconEngine : public QIconEngine
{
public:
    // The icon of the picture at path, as QIcon(path) would give it; a null
    // icon when there is no such file.
    static QIcon icon(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    void virtual_hook(int id, void *data) override;

private:
    explicit FileIconEngine(const QString &path);
    const QIcon &loaded() const;

    QString m_path;
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
    // The picture's size as its file gives it, read before any decoding.
    QSize m_fileSize;
};

} // namespace omx

#endif
