#ifndef RV_OMX_ABOUTDIALOG_H
#define RV_OMX_ABOUTDIALOG_H

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace omx {

// The About box: product picture, name, version, copyright, a credits page
// and, when the file is in the resource folder, a button for the
// acknowledgements.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(), bool stayOnTop = false);
    ~AboutDialog() override;

    void setFullProductName(const QString &name);
    void setProductVersion(const QString &version);
    void setProductPicture(const QPixmap &picture);
    // A local or resource path of an HTML (or plain text) credits page.
    void setCreditsPath(const QString &path);
    // A file name in the program's resource folder.
    void setAcknowledgementsFileName(const QString &fileName);
    void setCopyrightYears(const QString &years);

private slots:
    void openAcknowledgements();

private:
    void updateCopyright();

    QLabel *m_pictureLabel;
    QLabel *m_nameLabel;
    QLabel *m_versionLabel;
    QLabel *m_copyrightLabel;
    QTextBrowser *m_creditsBrowser;
    QPushButton *m_acknowledgementsButton;
    QString m_copyrightYears;
    QString m_acknowledgementsPath;
};

} // namespace omx

#endif
