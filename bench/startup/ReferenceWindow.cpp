// The reference start: a bare Qt Widgets window of 800 x 600.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstPaintProbe::install("QWidget");
    QWidget window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}
