#ifndef RV_CLASSIC_RVRECENTFILEHANDLER_H
#define RV_CLASSIC_RVRECENTFILEHANDLER_H

#include <QObject>
#include <QString>

class QAction;
class QMenu;

// A recent-file menu of its own: ten entries for the most recently used
// files of the settings' recent-file list, then "Clear Menu".
class RVRecentFileHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRecentFiles = 10;

    // The entries belong to the parent, so they live as long as it does.
    explicit RVRecentFileHandler(QObject *parent);
    ~RVRecentFileHandler() override;

    // Adds the entries, a separator and "Clear Menu" to the menu.
    void addToMenu(QMenu *menu);

signals:
    void notifyOpenRecentFile(const QString &fileName);

public slots:
    void prependRecentFile(const QString &fileName);

private slots:
    void validateActions();
    void clearRecentFileList();
    void openRecentFile();

private:
    QAction *m_separator;
    QAction *m_clearAction;
    QAction *m_recentFileActions[MaxRecentFiles];
};

#endif
