#ifndef RV_SUPPORT_BROKENDOCUMENTS_H
#define RV_SUPPORT_BROKENDOCUMENTS_H

#include "common/RVDocumentState.h"
#include "common/RVEdition.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The table of damaged and odd files under tests/data/documents, with what
// opening each as a document must give. The document file's own tests, the
// editor view's and the classic view's run the same table:
//
//     void TestX::readsBrokenDocuments_data() { BrokenDocument::addRows(); }
//     void TestX::readsBrokenDocuments()
//     {
//         QFETCH(BrokenDocument, document);
//         ... open document.path(), compare with document.outcome,
//             document.expectedMessage(edition), document.expectedHint(edition)
//             and, when it opens, document.state
//     }
struct BrokenDocument {
    enum class Outcome {
        Opens, // read as a document; state says what it holds
        CannotOpen, // the file cannot be opened; the hint is its error text
        UnsupportedVersion, // the magic with a newer version
        NotADocument // neither layout, or the current one damaged
    };

    QString fileName; // in tests/data/documents
    Outcome outcome = Outcome::Opens;
    RVDocumentState state; // for Outcome::Opens

    QString path() const;
    // The file's size on disk (0 for a folder): what a reader may allocate
    // is measured against it.
    qint64 size() const;

    // What the edition shows for this file; empty for Outcome::Opens.
    QString expectedMessage(RVEdition edition) const;
    QString expectedHint(RVEdition edition) const;

    static QList<QPair<QByteArray, BrokenDocument>> all();
    // The QTest column "document" and one row per file, named as a sentence.
    static void addRows();
    // The document that a view holds before each row, so that a test can
    // show that a refused file leaves it alone.
    static RVDocumentState openDocument();
};

Q_DECLARE_METATYPE(BrokenDocument)

#endif
