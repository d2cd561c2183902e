#ifndef RV_TESTS_COMMON_FORMPANE_H
#define RV_TESTS_COMMON_FORMPANE_H

#include <QTextEdit>

// A pane of the test's own: the shared editor form takes each program's pane
// class under the name RVTextEdit.
class RVTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit RVTextEdit(QWidget *parent = nullptr)
        : QTextEdit(parent)
    {
    }
};

#endif
