// The fair reference of rilvane-classic's start: an editor window of this
// design (see ReferenceEditorWindow).
#include "FirstPaintProbe.h"
#include "ReferenceEditorWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstPaintProbe::install("ReferenceEditorWindow");
    ReferenceEditorWindow window;
    window.show();
    return application.exec();
}
