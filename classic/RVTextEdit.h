#ifndef RV_CLASSIC_RVTEXTEDIT_H
#define RV_CLASSIC_RVTEXTEDIT_H

#include "classic/RVSpellCheckTextEdit.h"

#include <QImage>
#include <QSizeF>

class RVTranslator;

// A text pane of the classic editor view: undo and redo availability, focus
// reports for every reason, counted zoom, the modified state, UTF-8 text
// files, and on the translation pane the picture of the transliteration.
// Saving and translating take the plain text, also of formatted text.
class RVTextEdit : public RVSpellCheckTextEdit
{
    Q_OBJECT

public:
    // The resource name under which the translation pane shows the
    // transliteration picture.
    static const char TransliterationImageName[];

    explicit RVTextEdit(QWidget *parent = nullptr);
    ~RVTextEdit() override;

    bool canUndo() const;
    bool canRedo() const;
    bool hasSelection() const;
    void removeSelectedText();

    bool isModified() const;
    void setModified(bool modified);

    void increaseZoom();
    void decreaseZoom();
    void resetZoom();

    void setTranslator(RVTranslator *translator);
    void setViewSize(const QSizeF &size);
    // The text drawn as a picture as wide as the view size allows.
    QImage renderTextImage(const QString &text);

    // Replaces the pane's text by a UTF-8 text file's (another Unicode
    // encoding when the file starts with its byte-order mark) and marks the
    // pane modified.
    bool readFile(const QString &path);
    // Writes the plain text as UTF-8 with a byte-order mark, atomically; the
    // modified flag stays as it is.
    bool writeFile(const QString &path);

signals:
    void notifyErrorOccured(const QString &message, const QString &hint = QString());
    void notifyFocusChanged(RVTextEdit *textEdit, bool hasFocus);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QVariant loadResource(int type, const QUrl &name) override;

private slots:
    void setCanUndo(bool enable);
    void setCanRedo(bool enable);

private:
    bool m_canUndo;
    bool m_canRedo;
    int m_zoomSteps;
    QSizeF m_viewSize;
    RVTranslator *m_translator;
};

#endif
