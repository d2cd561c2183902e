/*
 * Moves whole texts between strings and files, keeping the last failure in m_error as a message
 * worded for the edition plus a hint with the cause. Reading decodes straight from the file, while
 * writing first encodes the whole text in memory and then hands the bytes to RVFileSaver.
 */
#include "common/RVTextFile.h"

#include "common/RVFileSaver.h"
#include "common/RVWaitCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// The messages belong to the text panes that show them, hence their context.

RVTextFile::RVTextFile(RVEdition edition)
    : m_edition(edition)
{
}

bool RVTextFile::read(const QString &path, QString &text)
{
    m_error = RVFileError();
    QFile file(path);
    const bool special = RVFileError::isSpecialFile(path);
    // A special file is refused without being opened, so its hint below cannot come from the
    // QFile.
    if (!special && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        RVWaitCursor waitCursor;
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream.setAutoDetectUnicode(true);
        const QString content = stream.readAll();
        // readAll returns whatever it got before a device error, so the caller's text is assigned
        // only once the error state has been checked.
        if (file.error() == QFileDevice::NoError) {
            text = content;
            return true;
        }
    }
    m_error.message = (m_edition == RVEdition::Classic
                           ? QCoreApplication::translate("RVTextEdit", "Sorry, cannot read file \"%1\".")
                           : QCoreApplication::translate("RVTextEdit", "Could not read file \"%1\"."))
                          .arg(QFileInfo(path).fileName());
    m_error.hint = special ? RVFileError::specialFileHint() : file.errorString();
    return false;
}

bool RVTextFile::write(const QString &path, const QString &text)
{
    m_error = RVFileError();
    RVFileSaver saver(path);
    if (saver.save(encode(text)))
        return true;
    m_error.message = (m_edition == RVEdition::Classic
                           ? QCoreApplication::translate("RVTextEdit", "Sorry, cannot save file \"%1\".")
                           : QCoreApplication::translate("RVTextEdit", "Could not save file \"%1\"."))
                          .arg(QFileInfo(path).fileName());
    m_error.hint = saver.errorString();
    return false;
}

// For example, "a\n" becomes EF BB BF 61 0A, with 0D 0A at the end on Windows.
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
    // The stream buffers its output; without the flush, bytes could be returned before the text
    // has reached it.
    stream.flush();
    return bytes;
}
