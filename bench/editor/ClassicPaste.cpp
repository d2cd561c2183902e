// The paste into rilvane-classic's pane with spelling on, in a process of its
// own: bench_editor runs it as one of its cases.
//
//   bench_editor_classic <text file>

#include "PasteMeasurement.h"

#include "classic/RVTextEdit.h"
#include "common/RVSettings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_editor"));
    if (argc != 2)
        return 1;
    RVTextEdit pane;
    pane.setFont(RVSettings::instance()->editorFont());
    pane.setLanguage(QStringLiteral("en"));
    pane.setSpellCheckEnabled(true);
    return PasteMeasurement::run(&pane, QString::fromLocal8Bit(argv[1]), QStringLiteral("en"));
}
