#ifndef RV_COMMON_RVTEXTPANE_H
#define RV_COMMON_RVTEXTPANE_H

#include "common/RVEdition.h"
#include "common/RVSpellCheckPane.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

class QAction;
class QPagedPaintDevice;
class QTextDocumentLayout;
class RVSpellCheckHighlighter;

// What the text panes of both programs do alike: spelling while typing in
// the pane's language, the search for misspellings that the spelling dialog
// drives, the spelling part of the context menu (suggestions, Ignore and
// Learn over a misspelled word), undo and redo availability, counted zoom,
// the modified flag, UTF-8 text files, the picture of a text and printing.
// A text too tall for any layout to hold is refused: a file, an edit or a
// font or zoom step that would make it so is undone and reported. The edition
// picks the small differences; each program's RVTextEdit adds its focus
// reports, its translator and what its context menu shows over a correct
// word.
class RVTextPane : public QTextEdit, public RVSpellCheckPane
{
    Q_OBJECT

public:
    // The resource name under which the translation pane shows the
    // transliteration picture.
    static const char TransliterationImageName[];

    ~RVTextPane() override;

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

    QString language() const;
    bool isSpellCheckEnabled() const;

    bool canUndo() const;
    bool canRedo() const;
    bool hasSelection() const;
    void removeSelectedText();

    // Where the translation pane takes the transliteration it draws as the
    // picture "rv_app://translit"; none on the source pane.
    void setTransliterationSource(const std::function<QString()> &transliteration);

    bool isModified() const;
    void setModified(bool modified);

    // Zoom steps are counted, so that resetZoom can undo them exactly. A
    // step that would make the text too tall is refused.
    void increaseZoom();
    void decreaseZoom();
    void resetZoom();

    // The size whose width the picture of a text takes.
    void setViewSize(const QSizeF &size);
    // The text drawn on a pale yellow ground, as wide as the view size less
    // the document's margins. A picture that would be taller than
    // MaximumTextImageHeight is cut there and says so in its last lines.
    QImage renderTextImage(const QString &text);
    static const int MaximumTextImageHeight;

    // Replaces the whole text by another in one step of the undo history:
    // undo brings the text that was there back, redo the new one. With
    // withTransliteration the picture of the transliteration, drawn afresh,
    // follows the text under a rule in the same step. The pane is laid out
    // and its cursor placed as after setPlainText; it is marked modified.
    void replaceText(const QString &text, bool withTransliteration = false);

    // Prints the text on the printer's pages, as QTextEdit::print does.
    void print(QPagedPaintDevice *printer) const;

    // Replaces the text by a text file's content (UTF-8, or another Unicode
    // encoding when the file starts with its byte-order mark) and marks the
    // pane modified; on failure reports notifyErrorOccured(message, hint) and
    // keeps the text; so it does, reporting that, when the text would be too
    // tall to lay out.
    bool readFile(const QString &path);
    // Writes the plain text as UTF-8 with a byte-order mark, replacing the
    // file atomically; the modified flag stays as it was. On failure reports
    // notifyErrorOccured(message, hint) and the file stays as it was.
    bool writeFile(const QString &path);

signals:
    void notifyErrorOccured(QString message, QString hint);
    void notifyMisspelledWordFound(QString word);

public slots:
    void setLanguage(const QString &isoCode);
    void setSpellCheckEnabled(bool enable);

protected:
    RVTextPane(RVEdition edition, QWidget *parent);
    RVTextPane(RVEdition edition, const QString &text, QWidget *parent);

    // The picture of the transliteration, drawn from the transliteration
    // source; every other resource as QTextEdit loads it.
    QVariant loadResource(int type, const QUrl &name) override;

    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A pasted or dropped text shows the wait cursor while it goes in.
    void insertFromMimeData(const QMimeData *source) override;
    // The context menu over a correct word or no word; the cursor holds the
    // word under the mouse.
    virtual void showContextMenuWithoutSpelling(QContextMenuEvent *event, const QTextCursor &word) = 0;

private slots:
    void setCanUndo(bool enable);
    void setCanRedo(bool enable);
    void performContextMenuAction(QAction *action);
    // A long text that goes into the document is laid out from scratch
    // rather than in the single pass of a change.
    void holdLayoutOfLongChange(int position, int removed, int added);
    void layOutHeld();
    // Undoes what made the text too tall to lay out, once it is seen;
    // false when it did.
    bool checkHeight();

private:
    // What changed the layout last, and so what a refusal takes back.
    enum class LastChange {
        None,
        Edit,
        NewText,
        Font
    };

    void setUp();
    // Takes the page size away, so that Qt lays nothing out until layOutHeld.
    void holdLayout();
    void scheduleHeightCheck();
    // Runs a change of the spelling marks.
    void reformat(const std::function<void()> &format);
    // Whether the laid-out text is one that Qt's positions can hold.
    bool layoutHoldsText(const QTextDocumentLayout *layout) const;
    // Whether lines of this font, one for each block, are surely too tall.
    bool surelyTooTall(int blocks, const QFont &font) const;
    // Whether the text might be too tall at the pane's width: false only
    // when even its widest characters, wrapped as badly as words can wrap,
    // would fit.
    bool mayBeTooTall(const QString &text, int blocks) const;
    void reportTooTall();

    const RVEdition m_edition;
    std::function<QString()> m_transliteration;
    bool m_canUndo = false;
    bool m_canRedo = false;
    int m_zoomSteps = 0;
    QSizeF m_viewSize = QSizeF(-1, -1);
    // While a long change goes in, the page size taken from the document.
    bool m_holdingLayout = false;
    QSizeF m_heldPageSize;
    LastChange m_lastChange = LastChange::None;
    bool m_heightCheckScheduled = false;
    bool m_refusing = false;
    // The font shown and the one before it, with their zoom steps.
    QFont m_shownFont;
    QFont m_fontBefore;
    int m_shownZoomSteps = 0;
    int m_zoomStepsBefore = 0;
    // The redo steps of the last text that could be laid out.
    int m_fittingRedoSteps = 0;
    int m_revision = 0;
    RVSpellCheckHighlighter *m_highlighter = nullptr;
    QString m_language;
    QTextCursor m_foundCursor;
    QTextCursor m_contextCursor;
    QString m_contextWord;
    QAction *m_ignoreAction = nullptr;
    QAction *m_learnAction = nullptr;
};

#endif
