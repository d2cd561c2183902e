#ifndef RV_BENCH_EDITOR_PASTEMEASUREMENT_H
#define RV_BENCH_EDITOR_PASTEMEASUREMENT_H

#include <QString>

class QTextEdit;

// One paste of a text file's content from the clipboard into a shown, empty
// pane, timed until the pane is laid out to its last block. Prints one line:
// milliseconds until paste() returned, milliseconds until laid out, the
// longest event-loop pause afterwards, whether the wait cursor was up while
// the text went in (1 or 0), blocks without lines, blocks whose underlines
// differ from the plain search (checked only when a language is given), the
// number of underlines and the height of the laid-out text in pixels.
class PasteMeasurement
{
public:
    // The pane is shown at the editor's window size; language is the pane's
    // spelling language, empty for a pane without spelling.
    static int run(QTextEdit *pane, const QString &textPath, const QString &language);

    // The text of the file, as UTF-8.
    static QString readText(const QString &path);
};

#endif
