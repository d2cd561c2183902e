/*
 * Points the user to the newsletter web page and decides whether the dialog appears at all.
 * showDialog() is the way in: it checks a start-up offer against a flag in Settings, then either
 * runs the dialog modally or leaves it open on its own. The page button hands over to HelpManager
 * and closes the dialog as accepted, while Close rejects it.
 */
#include "omx/SubscriptionDialog.h"

#include "omx/HelpManager.h"
#include "omx/Settings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace omx {

const char SubscriptionDialog::OfferShownKey[] = "/help/newsletterOfferShown";

SubscriptionDialog::SubscriptionDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Newsletter"));
    QLabel *text = new QLabel(this);
    text->setObjectName(QStringLiteral("messageLabel"));
    text->setWordWrap(true);
    text->setText(tr("Signing up for the %1 newsletter is not available in this version of the program. "
                     "You can subscribe on the newsletter web page instead.")
                      .arg(QCoreApplication::applicationName()));

    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *open = buttons->addButton(tr("Open Newsletter Page"), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("openPageButton"));
    // An ActionRole button neither accepts nor rejects the box, so its click needs a connection of
    // its own.
    connect(open, &QPushButton::clicked, this, &SubscriptionDialog::openNewsletterPage);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

SubscriptionDialog::~SubscriptionDialog() = default;

int SubscriptionDialog::showDialog(bool modal, QWidget *parent, bool startUpOffer)
{
    if (startUpOffer) {
        Settings *settings = Settings::instance();
        if (settings->value(QLatin1String(OfferShownKey), false).toBool())
            return QDialog::Rejected;
        // Stored before the dialog appears, so the offer counts as made however the user closes
        // it, and the next start-up call returns at the check above.
        settings->setValue(QLatin1String(OfferShownKey), true);
    }
    if (!modal) {
        SubscriptionDialog *dialog = new SubscriptionDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        // show() returns at once, so no result exists yet; Rejected here does not mean the user
        // declined.
        return QDialog::Rejected;
    }
    SubscriptionDialog dialog(parent);
    return dialog.exec();
}

void SubscriptionDialog::openNewsletterPage()
{
    if (HelpManager *help = HelpManager::instance()) {
        help->openNewsletterWebsite();
    } else {
        HelpManager standIn;
        standIn.openNewsletterWebsite();
    }
    accept();
}

} // namespace omx
