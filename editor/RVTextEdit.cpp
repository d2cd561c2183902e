#include "editor/RVTextEdit.h"

#include "common/RVEdition.h"
#include "common/RVMisspellingSearch.h"
#include "common/RVTextFile.h"
#include "common/RVWaitCursor.h"
#include "spelling/RVSpellCheckHighlighter.h"
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"
#include "translator/RVTranslator.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopedPointer>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString TransliterationResource = QStringLiteral("rv_app://translit");
const QColor TransliterationBackground(255, 252, 208);

// Focus that arrives by Tab, a pop-up, a shortcut or the menu bar says
// nothing, so a context menu or the menu bar leaves the active pane alone.
bool reportsFocus(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason;
}

// Selects the word at the cursor's position, as the text cursor delimits it.
void selectWord(QTextCursor &cursor)
{
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
}

// The resource name as the document's HTML gives it. Qt 5 refuses the
// underscore in "rv_app" as a scheme and keeps the whole text as the path of
// an invalid URL.
QString resourceText(const QUrl &name)
{
    return name.isValid() ? name.toString() : name.path();
}

} // namespace

RVTextEdit::RVTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setUp();
}

RVTextEdit::RVTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    setUp();
}

RVTextEdit::~RVTextEdit() = default;

void RVTextEdit::setUp()
{
    // Pasted and dropped content arrives as plain text.
    setAcceptRichText(false);
    document()->setUseDesignMetrics(true);
    m_ignoreAction = new QAction(tr("Ignore spelling"), this);
    m_learnAction = new QAction(tr("Learn spelling"), this);
    m_highlighter = new RVSpellCheckHighlighter(this);
    connect(this, &QTextEdit::undoAvailable, this, &RVTextEdit::setCanUndo);
    connect(this, &QTextEdit::redoAvailable, this, &RVTextEdit::setCanRedo);
    connect(document(), &QTextDocument::modificationChanged, this, &RVTextEdit::notifyModificationChanged);
}

void RVTextEdit::setTranslator(RVTranslator *translator)
{
    m_translator = translator;
}

void RVTextEdit::setViewSize(const QSizeF &size)
{
    m_viewSize = size;
}

bool RVTextEdit::canUndo() const
{
    return m_canUndo;
}

bool RVTextEdit::canRedo() const
{
    return m_canRedo;
}

QString RVTextEdit::language() const
{
    return m_language;
}

void RVTextEdit::setLanguage(const QString &isoCode)
{
    if (isoCode == m_language)
        return;
    m_language = isoCode;
    m_highlighter->changeLanguage(isoCode);
}

void RVTextEdit::setSpellCheckEnabled(bool enable)
{
    m_highlighter->setEnabled(enable);
}

bool RVTextEdit::isSpellCheckEnabled() const
{
    return m_highlighter->isEnabled();
}

RVSpellChecker *RVTextEdit::spellChecker() const
{
    return RVSpellCheckManager::instance()->checker(m_language);
}

void RVTextEdit::learnWord(const QString &word)
{
    spellChecker()->learnWord(word);
    m_highlighter->rehighlight();
}

void RVTextEdit::ignoreWord(const QString &word)
{
    spellChecker()->ignoreWord(word);
    m_highlighter->rehighlight();
}

bool RVTextEdit::findNextMisspelledWord()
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

void RVTextEdit::replaceFound(const QString &text)
{
    // A null cursor as the pane's cursor would leave nowhere to type.
    if (m_foundCursor.isNull())
        return;
    m_foundCursor.insertText(text);
    setTextCursor(m_foundCursor);
}

void RVTextEdit::increaseZoom()
{
    ++m_zoomSteps;
    zoomIn(1);
}

void RVTextEdit::decreaseZoom()
{
    --m_zoomSteps;
    zoomOut(1);
}

void RVTextEdit::resetZoom()
{
    if (m_zoomSteps < 0)
        zoomIn(-m_zoomSteps);
    else if (m_zoomSteps > 0)
        zoomOut(m_zoomSteps);
    m_zoomSteps = 0;
}

void RVTextEdit::removeSelectedText()
{
    textCursor().removeSelectedText();
}

bool RVTextEdit::hasSelection() const
{
    return textCursor().hasSelection();
}

void RVTextEdit::setModified(bool modified)
{
    document()->setModified(modified);
}

bool RVTextEdit::isModified() const
{
    return document()->isModified();
}

bool RVTextEdit::readFile(const QString &path)
{
    RVTextFile file(RVEdition::Current);
    QString text;
    if (!file.read(path, text)) {
        emit notifyErrorOccured(file.error().message, file.error().hint);
        return false;
    }
    {
        RVWaitCursor waitCursor;
        setPlainText(text);
    }
    setModified(true);
    return true;
}

bool RVTextEdit::writeFile(const QString &path)
{
    RVTextFile file(RVEdition::Current);
    if (!file.write(path, document()->toPlainText())) {
        emit notifyErrorOccured(file.error().message, file.error().hint);
        return false;
    }
    return true;
}

QImage RVTextEdit::renderTextImage(const QString &text)
{
    const int width = int(m_viewSize.width() - 2 * document()->documentMargin());
    QTextDocument scratch;
    scratch.setDefaultFont(font());
    scratch.setUseDesignMetrics(true);
    scratch.setTextWidth(width);
    scratch.setPlainText(text);
    const QSizeF size = scratch.size();
    QPixmap pixmap(qRound(size.width()), qRound(size.height()));
    pixmap.fill(TransliterationBackground);
    QImage image = pixmap.toImage();
    QPainter painter(&image);
    scratch.drawContents(&painter);
    return image;
}

void RVTextEdit::setCanUndo(bool enable)
{
    m_canUndo = enable;
    // The view re-evaluates its commands on textChanged, so a change of undo
    // availability counts as one.
    emit textChanged();
}

void RVTextEdit::setCanRedo(bool enable)
{
    m_canRedo = enable;
    emit textChanged();
}

void RVTextEdit::performContextMenuAction(QAction *action)
{
    if (action == m_ignoreAction)
        ignoreWord(m_contextWord);
    else if (action == m_learnAction)
        learnWord(m_contextWord);
    else
        m_contextCursor.insertText(action->text());
}

void RVTextEdit::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    reportFocus(event, true);
}

void RVTextEdit::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    reportFocus(event, false);
}

void RVTextEdit::reportFocus(QFocusEvent *event, bool hasFocus)
{
    if (reportsFocus(event->reason()))
        emit notifyFocusChanged(this, hasFocus);
}

void RVTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QTextCursor cursor = cursorForPosition(event->pos());
    selectWord(cursor);
    m_contextWord = cursor.selectedText();
    RVSpellChecker *checker = spellChecker();
    if (!checker->isValid() || m_contextWord.isEmpty() || checker->isCorrect(m_contextWord)) {
        emit notifyShowContextMenu(this, event->globalPos());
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
    connect(menu.data(), &QMenu::triggered, this, &RVTextEdit::performContextMenuAction);
    menu->exec(event->globalPos());
}

QVariant RVTextEdit::loadResource(int type, const QUrl &name)
{
    if (!name.isEmpty() && type == QTextDocument::ImageResource && m_translator
        && resourceText(name) == TransliterationResource)
        return QVariant(renderTextImage(m_translator->transliteration()));
    return QTextEdit::loadResource(type, name);
}
