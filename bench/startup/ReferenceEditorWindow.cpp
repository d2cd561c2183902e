/*
 * Builds a synthetic editor window whose cost lies in Qt's own widgets. The constructor fills
 * menus, tool bar and central column from fixed counts, painting each icon in memory. It keeps the
 * column's layout, through which addBelow() later appends widgets.
 */
#include "ReferenceEditorWindow.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int MenuCount = 6;
constexpr int MenuEntries = 8;
constexpr int ToolBarIcons = 18;
constexpr int PopupEntries = 100;

// A small picture of its own for every entry, in a colour of the entry's
// number: as little as an icon can cost.
QIcon paintedIcon(int number, const QSize &size)
{
    QPixmap pixmap(size);
    // Steps the hue by 37 and wraps at 360: entry 1 gets 37, entry 10 gets 10.
    pixmap.fill(QColor::fromHsv((number * 37) % 360, 160, 200));
    return QIcon(pixmap);
}

// The offset gives the second box entries 100 to 199, with icons of their own.
QComboBox *popup(int first)
{
    QComboBox *box = new QComboBox;
    for (int i = 0; i < PopupEntries; ++i)
        box->addItem(paintedIcon(first + i, QSize(16, 11)), QStringLiteral("Language %1").arg(first + i));
    return box;
}

} // namespace

ReferenceEditorWindow::ReferenceEditorWindow()
{
    for (int m = 0; m < MenuCount; ++m) {
        QMenu *menu = menuBar()->addMenu(QStringLiteral("Menu %1").arg(m + 1));
        for (int e = 0; e < MenuEntries; ++e) {
            QAction *action = menu->addAction(QStringLiteral("Entry %1.%2...").arg(m + 1).arg(e + 1));
            // Letters run on across menus and wrap after Z: index 8 is I, index 26 is A again.
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_A + (m * MenuEntries + e) % 26)));
        }
    }
    QToolBar *toolBar = addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < ToolBarIcons; ++i)
        toolBar->addAction(paintedIcon(i, QSize(24, 24)), QStringLiteral("Tool %1").arg(i + 1));

    QWidget *centre = new QWidget;
    m_layout = new QVBoxLayout(centre);
    QHBoxLayout *popups = new QHBoxLayout;
    popups->addWidget(popup(0));
    popups->addWidget(popup(PopupEntries));
    m_layout->addLayout(popups);
    m_layout->addWidget(new QTextEdit);
    m_layout->addWidget(new QTextEdit);
    m_layout->addWidget(new QPushButton(QStringLiteral("Translate")));
    // The window takes ownership of centre and, through it, of the widgets in its layouts.
    setCentralWidget(centre);
    resize(800, 600);
}

void ReferenceEditorWindow::addBelow(QWidget *widget)
{
    m_layout->addWidget(widget);
}
