// The fair reference of rilvane's start: the editor window of this design
// with the 1 x 1 web view that drives the translation page, holding a blank
// document.
#include "FirstPaintProbe.h"
#include "ReferenceEditorWindow.h"

#include <QApplication>
#include <QUrl>
#include <QWebView>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstPaintProbe::install("ReferenceEditorWindow");
    ReferenceEditorWindow window;
    QWebView *view = new QWebView;
    view->setFixedSize(1, 1);
    view->setUrl(QUrl(QStringLiteral("about:blank")));
    window.addBelow(view);
    window.show();
    return application.exec();
}
