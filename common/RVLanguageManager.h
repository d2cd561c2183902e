#ifndef RV_COMMON_RVLANGUAGEMANAGER_H
#define RV_COMMON_RVLANGUAGEMANAGER_H

#include "common/RVEdition.h"

#include "omx/WebLanguage.h"
#include "omx/WebLanguageManager.h"
#include "omx/WebLanguagePair.h"

class QAction;
class QComboBox;
class QMenu;

// The program's access to the language catalogue: fills language pop-ups,
// answers feature questions and builds the menu of language pairs, one
// sub-menu per source language with one entry per target language.
class RVLanguageManager : public omx::WebLanguageManager
{
    Q_OBJECT

public:
    explicit RVLanguageManager(RVEdition edition = RVEdition::Current, QObject *parent = nullptr);
    ~RVLanguageManager() override;

    // The registered catalogue, when it is ours.
    static RVLanguageManager *instance();

    void populatePopup(QComboBox *popup, bool withAutoEntry);
    bool supportsFeature(const omx::WebLanguage &language);

    // A sub-menu shows its entries' flags once it is hovered. In rilvane,
    // choosing an entry emits notifyChangeLanguages; in rilvane-classic the
    // entries are left to the menu's owner.
    void populateLanguageMenu(QMenu *menu, QObject *actionParent);

    // The flags of a language sub-menu's entries, shown once the user
    // reaches the sub-menu (its menu action).
    static void showSubMenuIcons(QAction *menuAction);

signals:
    void notifyChangeLanguages(omx::WebLanguage from, omx::WebLanguage to);

private slots:
    void onLanguageSubMenuAboutToShow();
    void onLanguagesChangeRequested(QAction *action);

private:
    const RVEdition m_edition;
};

#endif
