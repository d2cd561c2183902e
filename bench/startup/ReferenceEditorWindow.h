#ifndef RV_BENCH_STARTUP_REFERENCEEDITORWINDOW_H
#define RV_BENCH_STARTUP_REFERENCEEDITORWINDOW_H

#include <QMainWindow>

class QVBoxLayout;

// The window that any editor of this design pays for, 800 x 600: a menu bar
// of six menus of eight entries, a tool bar of 18 icons, two pop-ups of 100
// entries with icons, two text panes and a button. Its icons are filled in
// memory, so it reads and decodes no picture file.
class ReferenceEditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    ReferenceEditorWindow();

    // The layout below the pop-ups, where a program that drives a web view
    // keeps it.
    void addBelow(QWidget *widget);

private:
    QVBoxLayout *m_layout;
};

#endif
