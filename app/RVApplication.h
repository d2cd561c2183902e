#ifndef RV_APP_RVAPPLICATION_H
#define RV_APP_RVAPPLICATION_H

#include "omq/QtSingleApplication.h"

#include <QStringList>

class RVIntroductionDialog;

// Belongs to rilvane; rilvane-classic's RVApplication is in classic/.
// The one application object of rilvane: configures the process, registers
// the settings, translation and language singletons, is the framework's
// window factory, handles the application-level commands and deletes the
// singletons in a fixed order at the end.
class RVApplication : public omq::QtSingleApplication
{
    Q_OBJECT

public:
    RVApplication(int &argc, char **argv);
    ~RVApplication() override;

    static RVApplication *instance();
    // The program's body: one application object; a later instance hands
    // its command line to the running one and ends with 0, or with 1 when
    // that one does not take it.
    static int run(int argc, char **argv);

    // Not translated: the window title, the About box and the application name.
    static QString productName();

    bool event(QEvent *event) override;
    QString loadStyleSheet() const;

signals:
    // The preferences dialog was accepted.
    void notifySettingsChanged();

public slots:
    void openDocument();
    void openDocument(const QString &path);

private slots:
    void onSubscribeNewsletter();
    void onAbout();
    void onPreferences();
    void onHelp();
    void onIntroduction();

protected:
    QMainWindow *createMainWindow() override;

private:
    void startServices();

    bool m_starting;
    bool m_newWindowRequested;
    QStringList m_pendingDocuments;
    RVIntroductionDialog *m_introductionDialog;
};

#endif
