#include "classic/RVTextEdit.h"

#include "classic/Logging.h"
#include "classic/RVTranslator.h"
#include "common/RVTextFile.h"

#include <QPainter>
#include <QTextDocument>

namespace {
const QColor TransliterationBackground(255, 252, 208);
}

const char RVTextEdit::TransliterationImageName[] = "rv_app://translit";

RVTextEdit::RVTextEdit(QWidget *parent)
    : RVSpellCheckTextEdit(parent)
    , m_canUndo(false)
    , m_canRedo(false)
    , m_zoomSteps(0)
    , m_viewSize(-1, -1)
    , m_translator(nullptr)
{
    document()->setUseDesignMetrics(true);
    connect(this, &QTextEdit::undoAvailable, this, &RVTextEdit::setCanUndo);
    connect(this, &QTextEdit::redoAvailable, this, &RVTextEdit::setCanRedo);
}

RVTextEdit::~RVTextEdit()
{
    m_translator = nullptr;
}

void RVTextEdit::setCanUndo(bool enable)
{
    m_canUndo = enable;
    // Whoever enables commands on text changes sees this too.
    emit textChanged();
}

void RVTextEdit::setCanRedo(bool enable)
{
    m_canRedo = enable;
    emit textChanged();
}

bool RVTextEdit::canUndo() const
{
    return m_canUndo;
}

bool RVTextEdit::canRedo() const
{
    return m_canRedo;
}

bool RVTextEdit::hasSelection() const
{
    return textCursor().hasSelection();
}

void RVTextEdit::removeSelectedText()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

bool RVTextEdit::isModified() const
{
    return document()->isModified();
}

void RVTextEdit::setModified(bool modified)
{
    document()->setModified(modified);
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

void RVTextEdit::setTranslator(RVTranslator *translator)
{
    m_translator = translator;
}

void RVTextEdit::setViewSize(const QSizeF &size)
{
    m_viewSize = size;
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
    QImage image(qRound(size.width()), qRound(size.height()), QImage::Format_RGB32);
    image.fill(TransliterationBackground);
    QPainter painter(&image);
    scratch.drawContents(&painter);
    return image;
}

QVariant RVTextEdit::loadResource(int type, const QUrl &name)
{
    // Qt 5 holds the name as an invalid URL (the scheme has an underscore),
    // which compares equal but has no string form.
    if (!name.isEmpty() && type == QTextDocument::ImageResource && m_translator
        && name == QUrl(QString::fromLatin1(TransliterationImageName)))
        return QVariant(renderTextImage(m_translator->transliteration()));
    return RVSpellCheckTextEdit::loadResource(type, name);
}

void RVTextEdit::focusInEvent(QFocusEvent *event)
{
    emit notifyFocusChanged(this, true);
    RVSpellCheckTextEdit::focusInEvent(event);
}

void RVTextEdit::focusOutEvent(QFocusEvent *event)
{
    emit notifyFocusChanged(this, false);
    RVSpellCheckTextEdit::focusOutEvent(event);
}

bool RVTextEdit::readFile(const QString &path)
{
    RVTextFile file(RVEdition::Classic);
    QString text;
    if (!file.read(path, text)) {
        emit notifyErrorOccured(file.error().message, file.error().hint);
        return false;
    }
    setPlainText(text);
    setModified(true);
    return true;
}

bool RVTextEdit::writeFile(const QString &path)
{
    RVTextFile file(RVEdition::Classic);
    if (!file.write(path, toPlainText())) {
        qCWarning(RV_CLASSIC) << "text file not saved:" << path << file.error().hint;
        emit notifyErrorOccured(file.error().message, file.error().hint);
        return false;
    }
    return true;
}
