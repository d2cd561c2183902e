#ifndef RV_CLASSIC_RVSPELLCHECKTEXTEDIT_H
#define RV_CLASSIC_RVSPELLCHECKTEXTEDIT_H

#include "common/RVTextPane.h"

class QAction;

// A text edit with spelling, as the shared pane has it, whose context menu
// offers Cut, Copy and Paste over a correct word. Rich text is accepted.
class RVSpellCheckTextEdit : public RVTextPane
{
    Q_OBJECT

public:
    explicit RVSpellCheckTextEdit(QWidget *parent = nullptr);
    RVSpellCheckTextEdit(const QString &text, QWidget *parent = nullptr);
    ~RVSpellCheckTextEdit() override;

protected:
    void showContextMenuWithoutSpelling(QContextMenuEvent *event, const QTextCursor &word) override;

private slots:
    void performContextMenuAction(QAction *action);

private:
    void init();

    QAction *m_cutAction;
    QAction *m_copyAction;
    QAction *m_pasteAction;
};

#endif
