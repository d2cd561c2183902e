/*
 * Mirrors the recent-file list held in the settings onto a fixed set of menu actions. The settings
 * hold the list itself, so a change made here is written there first, and validateActions then
 * reads it back into the actions. A chosen entry leaves as a signal carrying its stored path.
 */
#include "classic/RVRecentFileHandler.h"

#include "omx/Settings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

RVRecentFileHandler::RVRecentFileHandler(QObject *parent)
    : QObject(parent)
    , m_separator(nullptr)
{
    m_clearAction = new QAction(tr("Clear Menu"), parent);
    m_clearAction->setToolTip(tr("Clear the recent files list"));
    m_clearAction->setIconVisibleInMenu(false);
    m_clearAction->setEnabled(true);
    connect(m_clearAction, &QAction::triggered, this, &RVRecentFileHandler::clearRecentFileList);

    for (QAction *&entry : m_recentFileActions) {
        entry = new QAction(parent);
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, &RVRecentFileHandler::openRecentFile);
    }
}

RVRecentFileHandler::~RVRecentFileHandler() = default;

void RVRecentFileHandler::addToMenu(QMenu *menu)
{
    for (QAction *entry : m_recentFileActions)
        menu->addAction(entry);
    m_separator = menu->addSeparator();
    menu->addAction(m_clearAction);
    validateActions();
}

void RVRecentFileHandler::prependRecentFile(const QString &fileName)
{
    omx::Settings *settings = omx::Settings::instance();
    QStringList files = settings->recentFiles();
    // Removing the name first moves a reopened file to the front instead of listing it twice: a,
    // b, c with c reopened becomes c, a, b.
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    settings->setRecentFiles(files);
    validateActions();
}

void RVRecentFileHandler::clearRecentFileList()
{
    omx::Settings::instance()->setRecentFiles(QStringList());
    validateActions();
}

void RVRecentFileHandler::validateActions()
{
    const QStringList files = omx::Settings::instance()->recentFiles();
    // Caps the count at the array size; with three stored files, entries 0 to 2 are filled and 3
    // to 9 hidden.
    const int count = qMin(files.size(), int(MaxRecentFiles));
    for (int i = 0; i < MaxRecentFiles; ++i) {
        QAction *entry = m_recentFileActions[i];
        if (i < count) {
            entry->setText(QFileInfo(files.at(i)).fileName());
            // The text shows only the file name, so the full path travels in the data for
            // openRecentFile.
            entry->setData(files.at(i));
            entry->setVisible(true);
        } else {
            entry->setVisible(false);
        }
    }
    // Before addToMenu there is no separator yet.
    if (m_separator)
        m_separator->setVisible(count > 0);
    m_clearAction->setEnabled(count > 0);
}

void RVRecentFileHandler::openRecentFile()
{
    if (QAction *entry = qobject_cast<QAction *>(sender()))
        emit notifyOpenRecentFile(entry->data().toString());
}
