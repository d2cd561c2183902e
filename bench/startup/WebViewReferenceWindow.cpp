// The reference of a program that drives a hidden web view: a bare Qt
// Widgets window of 800 x 600 holding a 1 x 1 QWebView.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebView>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstPaintProbe::install("QWidget");
    QWidget window;
    window.resize(800, 600);
    QWebView *view = new QWebView(&window);
    view->setFixedSize(1, 1);
    // What every such program pays before its window: the page and its
    // frame, with a blank document in it.
    view->setUrl(QUrl(QStringLiteral("about:blank")));
    QVBoxLayout *layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    window.show();
    return application.exec();
}
