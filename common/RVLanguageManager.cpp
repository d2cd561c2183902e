/*
 * Fills language pop-ups and builds a menu of ordered language pairs from the catalogue behind
 * google(). Each pair entry carries its two languages as action data; where the edition's traits
 * ask for it, the menu's triggered signal leads to a slot that unpacks them and emits
 * notifyChangeLanguages.
 */
#include "common/RVLanguageManager.h"

#include "common/RVEditionTraits.h"

#include "omx/TranslationServiceProvider.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {
// The feature the editor asks for to offer transliteration.
const int TransliterationFeature = 1;
}

RVLanguageManager::RVLanguageManager(RVEdition edition, QObject *parent)
    : omx::WebLanguageManager(parent)
    , m_edition(edition)
{
}

RVLanguageManager::~RVLanguageManager() = default;

RVLanguageManager *RVLanguageManager::instance()
{
    // Null when the registered manager is of another class, so callers have to check the result.
    return qobject_cast<RVLanguageManager *>(omx::WebLanguageManager::instance());
}

void RVLanguageManager::populatePopup(QComboBox *popup, bool withAutoEntry)
{
    google()->populatePopup(popup, withAutoEntry);
}

bool RVLanguageManager::supportsFeature(const omx::WebLanguage &language)
{
    return google()->supportsFeature(language.isoCode(), TransliterationFeature);
}

void RVLanguageManager::populateLanguageMenu(QMenu *menu, QObject *actionParent)
{
    // The static initialiser registers the type once, however many menus are built.
    static const int pairType = qRegisterMetaType<omx::WebLanguagePair>("omx::WebLanguagePair");
    Q_UNUSED(pairType);
    const auto languages = google()->sortedLanguages();
    for (const omx::WebLanguage &from : languages) {
        QMenu *subMenu = menu->addMenu(from.icon(), from.name());
        connect(subMenu->menuAction(), &QAction::hovered, this, &RVLanguageManager::onLanguageSubMenuAboutToShow);
        for (const omx::WebLanguage &to : languages) {
            // Languages are compared by name: three differently named ones give three sub-menus of
            // two entries, six pairs in all.
            if (to.name() == from.name())
                continue;
            // Adding an action to a menu does not pass on ownership, so the entry belongs to
            // actionParent.
            QAction *entry = new QAction(to.icon(), to.name(), actionParent);
            // Flags only appear once the user reaches the sub-menu.
            entry->setIconVisibleInMenu(false);
            entry->setData(QVariant::fromValue(omx::WebLanguagePair(from, to)));
            subMenu->addAction(entry);
        }
    }
    // A menu's triggered signal also reports the actions of its sub-menus, so one connection
    // covers every pair. Filling the same menu twice would connect twice and emit twice per
    // choice.
    if (RVEditionTraits::of(m_edition).languageMenuEmitsPairs)
        connect(menu, &QMenu::triggered, this, &RVLanguageManager::onLanguagesChangeRequested);
}

void RVLanguageManager::onLanguageSubMenuAboutToShow()
{
    // sender() is null when the slot is called directly; showSubMenuIcons accepts that.
    showSubMenuIcons(qobject_cast<QAction *>(sender()));
}

void RVLanguageManager::showSubMenuIcons(QAction *menuAction)
{
    if (!menuAction || !menuAction->menu())
        return;
    const auto entries = menuAction->menu()->actions();
    for (QAction *entry : entries) {
        if (!entry->isIconVisibleInMenu())
            entry->setIconVisibleInMenu(true);
    }
}

void RVLanguageManager::onLanguagesChangeRequested(QAction *action)
{
    const QVariant data = action->data();
    // Actions in the menu that carry no pair are ignored.
    if (!data.canConvert<omx::WebLanguagePair>())
        return;
    const omx::WebLanguagePair pair = data.value<omx::WebLanguagePair>();
    emit notifyChangeLanguages(pair.source(), pair.target());
}
