#include "common/RVTextPane.h"

#include "common/Logging.h"
#include "common/RVEditionTraits.h"
#include "common/RVMisspellingSearch.h"
#include "common/RVTextFile.h"
#include "common/RVTextPaneLayout.h"
#include "common/RVWaitCursor.h"
#include "spelling/RVSpellCheckHighlighter.h"
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScopedPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <climits>
#include <optional>

namespace {

const QColor TransliterationBackground(255, 252, 208);

// Qt lays a change out in one pass from the block before it to the end. A
// long inserted text (a paste, a drop, the undo of a deletion) is laid out
// from scratch instead, once, at the width it ends with.
constexpr int LongChangeCharacters = 1 << 20;

// The resource name as the document's HTML gives it. Qt 5 refuses the
// underscore in "rv_app" as a scheme and keeps the whole text as the path of
// an invalid URL.
QString resourceText(const QUrl &name)
{
    return name.isValid() ? name.toString() : name.path();
}

// The last item of a replacement's undo step; it has nothing to undo.
class StepEnd : public QAbstractUndoItem
{
public:
    void undo() override { }
    void redo() override { }
};

} // namespace

const char RVTextPane::TransliterationImageName[] = "rv_app://translit";
const int RVTextPane::MaximumTextImageHeight = 8192;

RVTextPane::RVTextPane(RVEdition edition, QWidget *parent)
    : QTextEdit(parent)
    , m_edition(edition)
{
    setUp();
}

RVTextPane::RVTextPane(RVEdition edition, const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
    , m_edition(edition)
{
    setUp();
}

RVTextPane::~RVTextPane() = default;

void RVTextPane::setUp()
{
    // First, so that nothing is laid out without pages Qt can go past.
    RVTextPaneLayout::install(document());
    document()->setUseDesignMetrics(true);
    m_shownFont = font();
    m_ignoreAction = new QAction(tr("Ignore spelling"), this);
    m_learnAction = new QAction(tr("Learn spelling"), this);
    m_highlighter = new RVSpellCheckHighlighter(this);
    connect(this, &QTextEdit::undoAvailable, this, &RVTextPane::setCanUndo);
    connect(this, &QTextEdit::redoAvailable, this, &RVTextPane::setCanRedo);
    // Qt reports a change before laying it out and reports it as done after.
    connect(document(), &QTextDocument::contentsChange, this, &RVTextPane::holdLayoutOfLongChange);
    connect(document(), &QTextDocument::contentsChanged, this, &RVTextPane::layOutHeld);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &RVTextPane::scheduleHeightCheck);
}

RVSpellChecker *RVTextPane::spellChecker() const
{
    return RVSpellCheckManager::instance()->checker(m_language);
}

void RVTextPane::learnWord(const QString &word)
{
    spellChecker()->learnWord(word);
    reformat([this] { m_highlighter->rehighlight(); });
}

void RVTextPane::ignoreWord(const QString &word)
{
    spellChecker()->ignoreWord(word);
    reformat([this] { m_highlighter->rehighlight(); });
}

bool RVTextPane::findNextMisspelledWord()
{
    const QTextCursor found = RVMisspellingSearch::next(textCursor(), spellChecker());
    if (found.isNull())
        return false;
    m_foundCursor = found;
    setTextCursor(found);
    ensureCursorVisible();
    emit notifyMisspelledWordFound(found.selectedText());
    return true;
}

void RVTextPane::replaceFound(const QString &text)
{
    // A null cursor as the pane's cursor would leave nowhere to type.
    if (m_foundCursor.isNull())
        return;
    m_foundCursor.insertText(text);
    setTextCursor(m_foundCursor);
}

QString RVTextPane::language() const
{
    return m_language;
}

void RVTextPane::setLanguage(const QString &isoCode)
{
    if (isoCode == m_language)
        return;
    m_language = isoCode;
    reformat([this, isoCode] { m_highlighter->changeLanguage(isoCode); });
}

bool RVTextPane::isSpellCheckEnabled() const
{
    return m_highlighter->isEnabled();
}

void RVTextPane::setSpellCheckEnabled(bool enable)
{
    reformat([this, enable] { m_highlighter->setEnabled(enable); });
}

bool RVTextPane::canUndo() const
{
    return m_canUndo;
}

bool RVTextPane::canRedo() const
{
    return m_canRedo;
}

void RVTextPane::setCanUndo(bool enable)
{
    m_canUndo = enable;
    // Whoever enables commands on text changes sees a change of undo
    // availability too.
    emit textChanged();
}

void RVTextPane::setCanRedo(bool enable)
{
    m_canRedo = enable;
    emit textChanged();
}

bool RVTextPane::hasSelection() const
{
    return textCursor().hasSelection();
}

void RVTextPane::removeSelectedText()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

bool RVTextPane::isModified() const
{
    return document()->isModified();
}

void RVTextPane::setModified(bool modified)
{
    document()->setModified(modified);
}

void RVTextPane::increaseZoom()
{
    QFont larger = font();
    larger.setPointSizeF(larger.pointSizeF() + 1);
    if (surelyTooTall(document()->blockCount(), larger)) {
        reportTooTall();
        return;
    }
    ++m_zoomSteps;
    zoomIn(1);
}

void RVTextPane::decreaseZoom()
{
    --m_zoomSteps;
    zoomOut(1);
}

void RVTextPane::resetZoom()
{
    if (m_zoomSteps < 0)
        zoomIn(-m_zoomSteps);
    else if (m_zoomSteps > 0)
        zoomOut(m_zoomSteps);
    m_zoomSteps = 0;
}

void RVTextPane::setViewSize(const QSizeF &size)
{
    m_viewSize = size;
}

QImage RVTextPane::renderTextImage(const QString &text)
{
    const int width = int(m_viewSize.width() - 2 * document()->documentMargin());
    QTextDocument scratch;
    RVTextPaneLayout::install(&scratch);
    scratch.setDefaultFont(font());
    scratch.setUseDesignMetrics(true);
    scratch.setTextWidth(width);
    scratch.setPlainText(text);

    const QSizeF size = scratch.size();
    const int height = qMin(qRound(size.height()), MaximumTextImageHeight);
    QImage image(qRound(size.width()), height, QImage::Format_RGB32);
    image.fill(TransliterationBackground);
    QPainter painter(&image);
    if (size.height() <= MaximumTextImageHeight) {
        scratch.drawContents(&painter);
        return image;
    }
    // The last lines that fit say how much is left out, in place of the
    // lines from there on.
    const qreal noteHeight = 2 * QFontMetricsF(font()).lineSpacing() + 2 * scratch.documentMargin();
    const int cut = scratch.documentLayout()->hitTest(QPointF(0, height - noteHeight), Qt::FuzzyHit);
    const QTextBlock firstLeftOut = scratch.findBlock(cut);
    const qreal top = scratch.documentLayout()->blockBoundingRect(firstLeftOut).top();
    scratch.drawContents(&painter, QRectF(0, 0, size.width(), top));
    const int leftOut = scratch.blockCount() - firstLeftOut.blockNumber();
    painter.setFont(font());
    painter.drawText(QRectF(scratch.documentMargin(), top, width - 2 * scratch.documentMargin(), noteHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     tr("... and %Ln more, not shown here.", nullptr, leftOut));
    return image;
}

void RVTextPane::print(QPagedPaintDevice *printer) const
{
    // The pane's pages are for its own layout. Without them Qt lays a copy
    // out on the printer's pages, with the spelling marks of the pane.
    QScopedPointer<QTextDocument> copy(document()->clone());
    copy->setPageSize(QSizeF());
    for (QTextBlock from = document()->begin(), to = copy->begin(); from.isValid() && to.isValid();
         from = from.next(), to = to.next())
        to.layout()->setFormats(from.layout()->formats());
    copy->print(printer);
}

void RVTextPane::setTransliterationSource(const std::function<QString()> &transliteration)
{
    m_transliteration = transliteration;
}

QVariant RVTextPane::loadResource(int type, const QUrl &name)
{
    if (m_transliteration && !name.isEmpty() && type == QTextDocument::ImageResource
        && resourceText(name) == QLatin1String(TransliterationImageName))
        return QVariant(renderTextImage(m_transliteration()));
    return QTextEdit::loadResource(type, name);
}

bool RVTextPane::readFile(const QString &path)
{
    RVTextFile file(m_edition);
    QString text;
    if (!file.read(path, text)) {
        emit notifyErrorOccured(file.error().message, file.error().hint);
        return false;
    }
    const int blocks = text.count(QLatin1Char('\n')) + 1;
    if (surelyTooTall(blocks, font())) {
        reportTooTall();
        return false;
    }
    {
        // A long text takes a while to lay out; rilvane shows it.
        QScopedPointer<RVWaitCursor> waitCursor(RVEditionTraits::of(m_edition).waitCursorWhileReading ? new RVWaitCursor
                                                                                                      : nullptr);
        replaceText(text);
        // Whether a text that may not fit does is known once it is laid
        // out; the answer waits for that. Any other text is laid out by Qt's
        // timer, without a pause.
        if (mayBeTooTall(text, blocks)) {
            document()->documentLayout()->blockBoundingRect(document()->lastBlock());
            return checkHeight();
        }
    }
    return true;
}

void RVTextPane::replaceText(const QString &text, bool withTransliteration)
{
    QTextDocument *doc = document();
    // Without a page size Qt lays nothing out; given back, it lays the new
    // text out from scratch in the passes of its timer, as after
    // setPlainText, rather than in one pass of the change.
    const QSizeF pageSize = doc->pageSize();
    doc->setPageSize(QSizeF(0, 0));
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The formats of the old text's first character and block stay behind.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.insertText(text, QTextCharFormat());
    if (withTransliteration) {
        // The document keeps a picture it once loaded; a new one is put in
        // its place.
        const QUrl name = QUrl::fromEncoded(TransliterationImageName);
        doc->addResource(QTextDocument::ImageResource, name, loadResource(QTextDocument::ImageResource, name));
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertHtml(QStringLiteral("<hr><p><img src=\"%1\" /></p>").arg(QLatin1String(TransliterationImageName)));
    }
    // Qt merges typing into a step that ends with an insertion next to it:
    // the step ends with a mark of its own instead.
    doc->appendUndoItem(new StepEnd);
    cursor.endEditBlock();
    // At the start, as setPlainText leaves it, placed while there is no
    // layout: the cursor left behind the new text would have it all laid out.
    setTextCursor(QTextCursor(doc));
    doc->setPageSize(pageSize);
    scheduleHeightCheck();
}

bool RVTextPane::writeFile(const QString &path)
{
    RVTextFile file(m_edition);
    if (!file.write(path, toPlainText())) {
        qCWarning(RV_COMMON) << "text file not saved:" << path << file.error().hint;
        emit notifyErrorOccured(file.error().message, file.error().hint);
        return false;
    }
    return true;
}

void RVTextPane::insertFromMimeData(const QMimeData *source)
{
    // A long text takes a while to lay out and check. Its length is not
    // asked for first: that would fetch another program's clipboard twice.
    std::optional<RVWaitCursor> waitCursor;
    if (source->hasText() || (acceptRichText() && source->hasHtml()))
        waitCursor.emplace();
    QTextEdit::insertFromMimeData(source);
}

void RVTextPane::holdLayoutOfLongChange(int position, int removed, int added)
{
    Q_UNUSED(position)
    if (m_refusing)
        return;
    // A change that fills the whole document is laid out from scratch by Qt
    // itself, in the passes of its timer.
    QTextDocument *doc = document();
    if (removed == 0 && added == doc->characterCount()) {
        m_lastChange = LastChange::NewText;
        return;
    }
    // New spelling marks are reported as changes too, without a revision.
    if (doc->revision() != m_revision)
        m_lastChange = LastChange::Edit;
    m_revision = doc->revision();
    if (added >= LongChangeCharacters)
        holdLayout();
}

void RVTextPane::holdLayout()
{
    QTextDocument *doc = document();
    if (m_holdingLayout || doc->pageSize().isNull())
        return;
    // Without a page size Qt lays nothing out.
    m_holdingLayout = true;
    m_heldPageSize = doc->pageSize();
    doc->setPageSize(QSizeF(0, 0));
}

void RVTextPane::layOutHeld()
{
    scheduleHeightCheck();
    if (!m_holdingLayout)
        return;
    QTextDocument *doc = document();
    doc->setPageSize(m_heldPageSize);
    m_holdingLayout = false;
    // Laid out to the end at once, as Qt would have done, in the short
    // passes that reach a position rather than the long ones of its timer.
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    // The cursor was reported moved while there was no layout to place it.
    updateMicroFocus();
}

void RVTextPane::scheduleHeightCheck()
{
    // After the change is done with: undoing it from inside would change
    // the document while Qt still reports the change.
    if (m_heightCheckScheduled)
        return;
    m_heightCheckScheduled = true;
    QMetaObject::invokeMethod(this, &RVTextPane::checkHeight, Qt::QueuedConnection);
}

bool RVTextPane::checkHeight()
{
    m_heightCheckScheduled = false;
    QTextDocument *doc = document();
    const auto *layout = qobject_cast<const QTextDocumentLayout *>(doc->documentLayout());
    // Without a page size (a pane not shown yet) nothing is laid out, and
    // the check comes once the text is.
    if (m_refusing || m_holdingLayout || !layout || doc->pageSize().isNull())
        return true;
    if (layoutHoldsText(layout)) {
        // The text so far fits; what a later refusal goes back to.
        if (layout->layoutStatus() == 100)
            m_fittingRedoSteps = doc->availableRedoSteps();
        return true;
    }
    m_refusing = true;
    switch (m_lastChange) {
    case LastChange::Font:
        m_zoomSteps = m_zoomStepsBefore;
        m_shownZoomSteps = m_zoomStepsBefore;
        m_shownFont = m_fontBefore;
        setFont(m_fontBefore);
        break;
    case LastChange::Edit:
        if (doc->availableRedoSteps() > m_fittingRedoSteps) {
            // An undo did it.
            while (doc->availableRedoSteps() > m_fittingRedoSteps)
                doc->redo();
        } else if (doc->isUndoAvailable()) {
            doc->undo();
            doc->clearUndoRedoStacks(QTextDocument::RedoStack);
        }
        break;
    case LastChange::NewText:
        // A text set whole, without an undo step (a document read), has
        // nothing to go back to; it stays.
    case LastChange::None:
        break;
    }
    m_lastChange = LastChange::None;
    m_refusing = false;
    reportTooTall();
    return false;
}

void RVTextPane::reformat(const std::function<void()> &format)
{
    // Past a page end, lines laid out again can land a little lower than
    // before; a cursor in view stays in view.
    const bool cursorShown = viewport()->rect().intersects(cursorRect());
    format();
    if (cursorShown)
        ensureCursorVisible();
}

bool RVTextPane::layoutHoldsText(const QTextDocumentLayout *layout) const
{
    const qreal height = layout->dynamicDocumentSize().height();
    if (!RVTextPaneLayout::canHold(height))
        return false;
    // Positions that overflow wrap round and may come back positive: the
    // text is then less tall than its blocks, or a block is of a negative
    // height. A quarter of the font's line leaves room for smaller fonts.
    const qreal line = QFontMetricsF(font()).height() / 4;
    const QTextDocument *doc = document();
    if (layout->layoutStatus() == 100 && doc->blockCount() * line > height)
        return false;
    return doc->lastBlock().layout()->boundingRect().height() >= 0;
}

bool RVTextPane::surelyTooTall(int blocks, const QFont &font) const
{
    // Every block takes a line at least.
    return !RVTextPaneLayout::canHold(blocks * QFontMetricsF(font).height());
}

bool RVTextPane::mayBeTooTall(const QString &text, int blocks) const
{
    const qreal width = document()->pageSize().width() - 2 * document()->documentMargin();
    const QFontMetricsF metrics(font());
    // No character is wider than this, fallback fonts' included.
    const qreal character = qMax(metrics.maxWidth(), 2 * metrics.height());
    if (width <= 2 * character)
        return true;
    // A line broken at a word leaves less room than the next word needs, so
    // two lines in a row are wider together than the pane less a character:
    // a block takes at most twice its width in lines, and two more.
    const int tabs = text.count(QLatin1Char('\t'));
    const qreal textWidth = (text.size() - tabs) * character + tabs * tabStopDistance();
    const qreal lines = 2 * textWidth / (width - character) + 2.0 * blocks;
    return !RVTextPaneLayout::canHold(lines * metrics.height());
}

void RVTextPane::reportTooTall()
{
    emit notifyErrorOccured(tr("The text is too long to be shown."),
                            tr("Laid out in the pane it would be taller than the %L1 pixels that a pane can hold. "
                               "The text was left as it was.")
                                .arg(qint64(RVTextPaneLayout::MaximumHeight)));
}

void RVTextPane::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange || m_refusing)
        return;
    m_fontBefore = m_shownFont;
    m_zoomStepsBefore = m_shownZoomSteps;
    m_shownFont = font();
    m_shownZoomSteps = m_zoomSteps;
    m_lastChange = LastChange::Font;
}

void RVTextPane::contextMenuEvent(QContextMenuEvent *event)
{
    QTextCursor cursor = cursorForPosition(event->pos());
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    m_contextWord = cursor.selectedText();
    RVSpellChecker *checker = spellChecker();
    if (!checker->isValid() || m_contextWord.isEmpty() || checker->isCorrect(m_contextWord)) {
        showContextMenuWithoutSpelling(event, cursor);
        return;
    }
    m_contextCursor = cursor;
    QScopedPointer<QMenu> menu(new QMenu);
    const QStringList suggestions = checker->suggestions(m_contextWord);
    for (const QString &suggestion : suggestions)
        menu->addAction(suggestion);
    if (suggestions.isEmpty())
        menu->addAction(tr("No Guesses Found"))->setEnabled(false);
    menu->addSeparator();
    menu->addAction(m_ignoreAction);
    menu->addAction(m_learnAction);
    menu->addSeparator();
    connect(menu.data(), &QMenu::triggered, this, &RVTextPane::performContextMenuAction);
    menu->exec(event->globalPos());
}

void RVTextPane::performContextMenuAction(QAction *action)
{
    if (action == m_ignoreAction)
        ignoreWord(m_contextWord);
    else if (action == m_learnAction)
        learnWord(m_contextWord);
    else
        m_contextCursor.insertText(action->text());
}
