/*
 * Turns a text file into a string and back, leaving the last failure in one shared error that the
 * next call clears. Reading and checking pass through the same opening step, so they refuse the
 * same files before any text is read; writing encodes the whole text in memory first and then
 * hands the bytes to the saver.
 */
#include "common/RVTextFile.h"

#include "common/RVEditionTraits.h"
#include "common/RVFileSaver.h"
#include "common/RVWaitCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

// The messages belong to the text panes that show them, hence their context.

RVTextFile::RVTextFile(RVEdition edition)
    : m_edition(edition)
{
}

bool RVTextFile::read(const QString &path, QString &text)
{
    QFile file(path);
    if (!open(file, path))
        return false;
    RVWaitCursor waitCursor;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    // A file that grows while it is read is not read past the limit either.
    const QString content = stream.read(MaximumSize);
    // Asked before the end test: a device error can cut the text short, and the part read would
    // otherwise pass for the whole file.
    if (file.error() != QFileDevice::NoError) {
        setReadError(path, file.errorString());
        return false;
    }
    if (!stream.atEnd()) {
        // The size is raised to at least 250000001, so the hint cannot name a size within the
        // limit.
        setReadError(path, RVFileError::tooLargeHint(qMax(file.size(), MaximumSize + 1), MaximumSize));
        return false;
    }
    // Assigned only after both tests, which keeps the caller's text intact on failure.
    text = content;
    return true;
}

bool RVTextFile::check(const QString &path)
{
    QFile file(path);
    return open(file, path);
}

bool RVTextFile::open(QFile &file, const QString &path)
{
    m_error = RVFileError();
    if (RVFileError::isSpecialFile(path)) {
        setReadError(path, RVFileError::specialFileHint());
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setReadError(path, file.errorString());
        return false;
    }
    // A file of exactly 250000000 bytes still passes.
    if (file.size() > MaximumSize) {
        setReadError(path, RVFileError::tooLargeHint(file.size(), MaximumSize));
        return false;
    }
    return true;
}

void RVTextFile::setReadError(const QString &path, const QString &hint)
{
    m_error.message = QCoreApplication::translate("RVTextEdit", RVEditionTraits::of(m_edition).textReadError)
                          .arg(QFileInfo(path).fileName());
    m_error.hint = hint;
}

bool RVTextFile::write(const QString &path, const QString &text)
{
    m_error = RVFileError();
    RVFileSaver saver(path);
    if (saver.save(encode(text)))
        return true;
    m_error.message = QCoreApplication::translate("RVTextEdit", RVEditionTraits::of(m_edition).textSaveError)
                          .arg(QFileInfo(path).fileName());
    m_error.hint = saver.errorString();
    return false;
}

QByteArray RVTextFile::encode(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Text mode gives the platform's line ends, as a text file opened so would.
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream stream(&buffer);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(true);
    stream << text;
    // The stream buffers what it is given; unflushed text could be missing from the returned
    // bytes.
    stream.flush();
    return bytes;
}
