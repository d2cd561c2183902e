#ifndef RV_CLASSIC_RVAPPLICATION_H
#define RV_CLASSIC_RVAPPLICATION_H

#include "classic/RVMainWindow.h"

#include "omq/QtSingleApplication.h"

class QWidget;

// Belongs to rilvane-classic; rilvane's RVApplication is in app/.
// The application object of rilvane-classic: single instance, registers the
// settings, translation and language singletons, makes one main window per
// document and serves New, Open, Help and About.
class RVApplication : public omq::QtSingleApplication
{
    Q_OBJECT

public:
    RVApplication(int &argc, char **argv);
    ~RVApplication() override;

    // Creates the user's application-support folder when it is missing.
    static void ensureSupportFolder();

public slots:
    QMainWindow *newMainWindow() override;
    void showAbout();
    void showHelp();
    void newDocument();
    void openDocument();
    // Opens a ".rvd" document or a ".txt" text file in a window of its own;
    // other names are ignored. A document already shown is raised instead.
    void openDocument(const QString &fileName);

protected:
    // A new window for every request; windows are never reused.
    RVMainWindow *createMainWindow() override;
    // The document's own path, which the view keeps.
    QString documentFilePath(QMainWindow *window) const override;
};

// The file-name dialogs of the edition; each returns the chosen path, empty
// when cancelled. The save dialogs append their suffix (".rvd", ".txt") to a
// name that does not end with it, letter case included: report.RVD becomes
// report.RVD.rvd. A chosen document's existing file is backed up first.
QString getOpenDocumentFileName(QWidget *parent);
QString getOpenTextFileName(QWidget *parent);
QString getSaveDocumentFileName(QWidget *parent, const QString &name);
QString getSaveTextFileName(QWidget *parent, const QString &caption, const QString &name);

// The application body: a later instance forwards its command line
// unchanged to the running one and ends with 0.
int runApplication(int argc, char **argv);

#endif
