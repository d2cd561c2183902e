#ifndef RV_EDITOR_RVTEXTEDIT_H
#define RV_EDITOR_RVTEXTEDIT_H

#include "common/RVSpellCheckPane.h"

#include <QImage>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

class QAction;
class RVSpellCheckHighlighter;
class RVSpellChecker;
class RVTranslator;

// One of the editor view's two plain-text panes: spelling while typing with
// its own context menu, the search for misspellings that the spelling dialog
// drives, undo and redo availability for the enabling of commands, counted
// zoom, UTF-8 text files, and on the translation pane the picture of the
// transliteration ("rv_app://translit").
class RVTextEdit : public QTextEdit, public RVSpellCheckPane
{
    Q_OBJECT

public:
    explicit RVTextEdit(QWidget *parent = nullptr);
    explicit RVTextEdit(const QString &text, QWidget *parent = nullptr);
    ~RVTextEdit() override;

    // The translator whose transliteration the pane draws; not owned.
    void setTranslator(RVTranslator *translator);
    // The size whose width the transliteration picture takes.
    void setViewSize(const QSizeF &size);

    bool canUndo() const;
    bool canRedo() const;

    QString language() const;
    bool isSpellCheckEnabled() const;

    // The checker of the pane's language: never null, possibly invalid.
    RVSpellChecker *spellChecker() const override;
    void learnWord(const QString &word) override;
    void ignoreWord(const QString &word) override;
    // Selects the next misspelled word after the one at the cursor, wrapping
    // once to the start of the text; false, with the cursor left where it was,
    // when there is none.
    bool findNextMisspelledWord() override;
    // Puts text in place of the misspelling found last and leaves the cursor
    // behind it; without a found misspelling it does nothing.
    void replaceFound(const QString &text) override;

    // Zoom steps are counted, so that resetZoom can undo them exactly.
    void increaseZoom();
    void decreaseZoom();
    void resetZoom();

    void removeSelectedText();
    bool hasSelection() const;

    void setModified(bool modified);
    bool isModified() const;

    // Replaces the text by a text file's content and marks the pane modified;
    // on failure reports notifyErrorOccured(message, hint) and keeps the text.
    bool readFile(const QString &path);
    // Writes the text to a text file (UTF-8 with a byte-order mark), replacing
    // it atomically; the modified flag stays as it was. On failure reports
    // notifyErrorOccured(message, hint) and the file stays as it was.
    bool writeFile(const QString &path);

    // The text drawn on a pale yellow ground, as wide as the view size less
    // the document's margins.
    QImage renderTextImage(const QString &text);

signals:
    void notifyErrorOccured(QString message, QString hint);
    void notifyErrorOccured(QString message);
    void notifyFocusChanged(RVTextEdit *textEdit, bool hasFocus);
    void notifyModificationChanged(bool modified);
    void notifyShowContextMenu(RVTextEdit *edit, QPoint globalPos);
    void notifyMisspelledWordFound(QString word);

public slots:
    void setSpellCheckEnabled(bool enable);
    void setLanguage(const QString &isoCode);

private slots:
    void setCanUndo(bool enable);
    void setCanRedo(bool enable);
    void performContextMenuAction(QAction *action);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void setUp();
    void reportFocus(QFocusEvent *event, bool hasFocus);

    bool m_canUndo = false;
    bool m_canRedo = false;
    int m_zoomSteps = 0;
    QSizeF m_viewSize = QSizeF(-1, -1);
    RVTranslator *m_translator = nullptr;
    RVSpellCheckHighlighter *m_highlighter = nullptr;
    QString m_language;
    QTextCursor m_foundCursor;
    QTextCursor m_contextCursor;
    QString m_contextWord;
    QAction *m_ignoreAction = nullptr;
    QAction *m_learnAction = nullptr;
};

#endif
