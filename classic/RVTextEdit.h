#ifndef RV_CLASSIC_RVTEXTEDIT_H
#define RV_CLASSIC_RVTEXTEDIT_H

#include "classic/RVSpellCheckTextEdit.h"

class RVTranslator;

// rilvane-classic's text pane (rilvane's is in editor/).
// A text pane of the classic editor view: the shared pane with focus
// reports for every reason and, on the translation pane, the picture of the
// transliteration. Saving and translating take the plain text, also of
// formatted text.
class RVTextEdit : public RVSpellCheckTextEdit
{
    Q_OBJECT

public:
    explicit RVTextEdit(QWidget *parent = nullptr);
    ~RVTextEdit() override;

    void setTranslator(RVTranslator *translator);

signals:
    void notifyFocusChanged(RVTextEdit *textEdit, bool hasFocus);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

#endif
