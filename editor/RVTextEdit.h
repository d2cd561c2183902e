#ifndef RV_EDITOR_RVTEXTEDIT_H
#define RV_EDITOR_RVTEXTEDIT_H

#include "common/RVTextPane.h"

#include <QPoint>
#include <QString>

class RVTranslator;

// rilvane's text pane (rilvane-classic has its own in classic/).
// One of the editor view's two plain-text panes: the shared pane with focus
// reports for the mouse and window activation only, the modified flag as a
// signal, the controller's context menu over a correct word, and on the
// translation pane the picture of the transliteration ("rv_app://translit").
class RVTextEdit : public RVTextPane
{
    Q_OBJECT

public:
    explicit RVTextEdit(QWidget *parent = nullptr);
    explicit RVTextEdit(const QString &text, QWidget *parent = nullptr);
    ~RVTextEdit() override;

    // The translator whose transliteration the pane draws; not owned.
    void setTranslator(RVTranslator *translator);

    // The pane reports file errors with a hint, through the shared pane.
    using RVTextPane::notifyErrorOccured;

signals:
    void notifyErrorOccured(QString message);
    void notifyFocusChanged(RVTextEdit *textEdit, bool hasFocus);
    void notifyModificationChanged(bool modified);
    void notifyShowContextMenu(RVTextEdit *edit, QPoint globalPos);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showContextMenuWithoutSpelling(QContextMenuEvent *event, const QTextCursor &word) override;

private:
    void setUp();
    void reportFocus(QFocusEvent *event, bool hasFocus);
};

#endif
