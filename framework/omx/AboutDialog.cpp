#include "omx/AboutDialog.h"

#include "omx/FileUtils.h"
#include "omx/Logging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace omx {

namespace {
// Longest side, in pixels, at which the product picture is shown. Smaller pictures keep their
// size.
const int MaxPictureSize = 128;
}

AboutDialog::AboutDialog(QWidget *parent, Qt::WindowFlags flags, bool stayOnTop)
    : QDialog(parent, flags)
    , m_pictureLabel(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_versionLabel(new QLabel(this))
    , m_copyrightLabel(new QLabel(this))
    , m_creditsBrowser(new QTextBrowser(this))
    , m_acknowledgementsButton(new QPushButton(tr("Acknowledgements"), this))
{
    // The hint is added to the present flags, so those already chosen for the dialog stay.
    // Changing flags hides a visible window, so this belongs here, before the dialog is shown.
    if (stayOnTop)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Stands until setFullProductName() puts the full name into the title.
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));

    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_pictureLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pictureLabel->hide();
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    QFont nameFont = m_nameLabel->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    m_nameLabel->setFont(nameFont);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_copyrightLabel->setObjectName(QStringLiteral("copyrightLabel"));
    // A QLabel's text cannot be selected by default; this lets the user copy the version.
    for (QLabel *label : { m_nameLabel, m_versionLabel, m_copyrightLabel })
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_creditsBrowser->setObjectName(QStringLiteral("creditsBrowser"));
    // Hands clicked web links to the desktop's browser; without it QTextBrowser would try to load
    // them as its own next page.
    m_creditsBrowser->setOpenExternalLinks(true);
    m_creditsBrowser->hide();
    m_acknowledgementsButton->setObjectName(QStringLiteral("acknowledgementsButton"));
    m_acknowledgementsButton->hide();
    connect(m_acknowledgementsButton, &QPushButton::clicked, this, &AboutDialog::openAcknowledgements);

    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // With ActionRole a click neither accepts nor rejects, so the dialog stays open while the
    // acknowledgements are shown.
    buttons->addButton(m_acknowledgementsButton, QDialogButtonBox::ActionRole);
    // The Close button has the reject role, so this connection is what makes it close the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QVBoxLayout *texts = new QVBoxLayout;
    texts->addWidget(m_nameLabel);
    texts->addWidget(m_versionLabel);
    texts->addWidget(m_copyrightLabel);
    // Takes the spare height, so that the lines stay together at the top beside a taller picture.
    texts->addStretch();
    QHBoxLayout *header = new QHBoxLayout;
    header->addWidget(m_pictureLabel);
    header->addLayout(texts, 1);
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_creditsBrowser, 1);
    layout->addWidget(buttons);

    // Shows the organization name even if no years are ever set. The name is read at this moment,
    // so it must be set before the dialog is made.
    updateCopyright();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setFullProductName(const QString &name)
{
    m_nameLabel->setText(name);
    setWindowTitle(tr("About %1").arg(name));
}

void AboutDialog::setProductVersion(const QString &version)
{
    m_versionLabel->setText(version.isEmpty() ? QString() : tr("Version %1").arg(version));
}

void AboutDialog::setProductPicture(const QPixmap &picture)
{
    if (picture.isNull()) {
        m_pictureLabel->hide();
        return;
    }
    QPixmap shown = picture;
    // Fits the picture into the square with its proportions kept: 256 x 64 becomes 128 x 32.
    if (shown.width() > MaxPictureSize || shown.height() > MaxPictureSize)
        shown = shown.scaled(MaxPictureSize, MaxPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pictureLabel->setPixmap(shown);
    m_pictureLabel->show();
}

void AboutDialog::setCreditsPath(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // An empty path is the quiet way to have no credits; only a path that cannot be opened is
        // logged. Both clear the page, so that an earlier one does not stay visible.
        if (!path.isEmpty())
            qCWarning(RV_FRAMEWORK) << "credits not shown:" << path << file.errorString();
        m_creditsBrowser->clear();
        m_creditsBrowser->hide();
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // The extension alone decides how the text is read; markup in a file with another name appears
    // literally.
    if (path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
        m_creditsBrowser->setHtml(text);
    } else {
        m_creditsBrowser->setPlainText(text);
    }
    m_creditsBrowser->show();
}

void AboutDialog::setAcknowledgementsFileName(const QString &fileName)
{
    // Cleared first, so that a refused or missing file also drops the earlier path and hides the
    // button below.
    m_acknowledgementsPath.clear();
    // Only a plain file name: the file must lie in the resource folder.
    if (!fileName.isEmpty() && QFileInfo(fileName).fileName() == fileName) {
        const QString path = FileUtils::resourceWithName(fileName);
        if (QFileInfo(path).isFile())
            m_acknowledgementsPath = path;
    }
    m_acknowledgementsButton->setVisible(!m_acknowledgementsPath.isEmpty());
}

void AboutDialog::setCopyrightYears(const QString &years)
{
    m_copyrightYears = years;
    updateCopyright();
}

void AboutDialog::updateCopyright()
{
    const QString holder = QCoreApplication::organizationName();
    if (m_copyrightYears.isEmpty() && holder.isEmpty()) {
        m_copyrightLabel->clear();
        return;
    }
    QString text = tr("Copyright \u00a9");
    if (!m_copyrightYears.isEmpty())
        text += QLatin1Char(' ') + m_copyrightYears;
    if (!holder.isEmpty())
        text += QLatin1Char(' ') + holder;
    m_copyrightLabel->setText(text);
}

void AboutDialog::openAcknowledgements()
{
    // The file was there when the path was set but may have gone since; a failure is only logged.
    if (!m_acknowledgementsPath.isEmpty() && !QDesktopServices::openUrl(QUrl::fromLocalFile(m_acknowledgementsPath)))
        qCWarning(RV_FRAMEWORK) << "acknowledgements not opened:" << m_acknowledgementsPath;
}

} // namespace omx
