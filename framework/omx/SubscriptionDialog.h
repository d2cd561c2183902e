#ifndef RV_OMX_SUBSCRIPTIONDIALOG_H
#define RV_OMX_SUBSCRIPTIONDIALOG_H

#include <QDialog>

namespace omx {

// The newsletter dialog. This build has no sign-up service, so it says so
// and offers to open the newsletter web page instead; it never reports a
// sign-up.
class SubscriptionDialog : public QDialog
{
    Q_OBJECT

public:
    // Settings key recording that the start-up offer was shown.
    static const char OfferShownKey[]; // "/help/newsletterOfferShown"

    explicit SubscriptionDialog(QWidget *parent = nullptr);
    ~SubscriptionDialog() override;

    // Shows the dialog (modal unless modal is false). With startUpOffer the
    // dialog is an offer made at start-up and is shown at most once per user.
    // Returns the dialog's result, or QDialog::Rejected when not shown; a
    // modeless dialog deletes itself when closed.
    static int showDialog(bool modal, QWidget *parent, bool startUpOffer);

private slots:
    void openNewsletterPage();
};

} // namespace omx

#endif
