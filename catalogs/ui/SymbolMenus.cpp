/*
 * Builds the Symbols menu tree from the symbolMenus() table, one family submenu per layout, giving
 * each code entry the catalog's picture as its icon and routing every triggered signal to the
 * matching SymbolMenuHandlers member. Code entries carry their family and code as dynamic
 * properties, and updateSymbolMenuPictures finds them again by those properties. That lets
 * applySymbolHints reload the catalog and refresh the icons without rebuilding the menus. One
 * PictureMenuStyle, owned by the top menu, is shared by every family menu so their icons keep the
 * picture size.
 */
#include "catalogs/ui/SymbolMenus.h"

#include <QApplication>
#include <QProxyStyle>

#include "catalogs/ui/BitmapImage.h"

namespace zel::ui {

namespace {

// Dynamic properties set on every action that shows a catalog picture; actions without the family
// property are skipped when pictures are refreshed.
constexpr const char* kFamilyProperty = "zelCatalogFamily";
constexpr const char* kCodeProperty = "zelCatalogCode";

// Menus draw icons at the small-icon size of the style (16 pixels square), which would shrink
// the 115-pixel lithology pictures to nothing; this style lets the pictures keep their size.
class PictureMenuStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_SmallIconSize)
            return 115;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A null bitmap gives an empty icon, so the entry shows only its caption.
QIcon iconOf(const Bitmap* bitmap) {
    if (!bitmap)
        return QIcon();
    return QIcon(toQPixmap(*bitmap));
}

// Only a layout with a family gives the entry its properties and icon. The slot copies the
// handlers but keeps the layout by pointer, so the layout must outlive the action.
QAction* addCodeEntry(QMenu* menu, const SymbolMenu& layout, const SymbolMenuEntry& e,
                      const SymbolCatalog& catalog, const SymbolMenuHandlers& handlers) {
    QAction* a = menu->addAction(QString::fromLatin1(e.caption));
    a->setObjectName(QString::fromLatin1(e.objectName));
    a->setStatusTip(QString::fromLatin1(e.status));
    a->setCheckable(true);
    if (layout.family) {
        a->setProperty(kFamilyProperty, static_cast<int>(*layout.family));
        a->setProperty(kCodeProperty, e.code);
        a->setIcon(iconOf(catalog.bitmap(*layout.family, e.code)));
    }
    const SymbolMenu* layoutPtr = &layout;
    const int code = e.code;
    QObject::connect(a, &QAction::triggered, a, [handlers, layoutPtr, code] {
        if (handlers.choose)
            handlers.choose(*layoutPtr, code);
    });
    return a;
}

QMenu* buildFamilyMenu(QWidget* parent, const SymbolMenu& layout, const SymbolCatalog& catalog,
                       const SymbolMenuHandlers& handlers, QStyle* style) {
    auto* menu = new QMenu(QString::fromLatin1(layout.title), parent);
    menu->setObjectName(QString::fromLatin1(layout.objectName));
    menu->setStyle(style);
    menu->setToolTipsVisible(false);
    int position = 0;
    for (const SymbolMenuEntry& e : layout.entries) {
        // Entries sit at position code - 1; a missing code (stringer 10) keeps its place empty.
        while (layout.family && e.code - 1 > position) {
            // Example: after the entry with code 9 the position is 9; the next entry, with code
            // 11, has 11 - 1 = 10 > 9, so one separator is added and the entry lands at position
            // 10.
            menu->addSeparator();
            ++position;
        }
        if (e.children.empty()) {
            addCodeEntry(menu, layout, e, catalog, handlers);
        } else {
            // Children become a submenu without separator padding; the action that opens it
            // carries the parent entry's family and code, so its icon is refreshed too.
            auto* sub = new QMenu(QString::fromLatin1(e.caption), menu);
            sub->setObjectName(QString::fromLatin1(e.submenuObjectName));
            sub->setStyle(style);
            for (const SymbolMenuEntry& c : e.children)
                addCodeEntry(sub, layout, c, catalog, handlers);
            QAction* opener = menu->addMenu(sub);
            opener->setObjectName(QString::fromLatin1(e.objectName));
            opener->setProperty(kFamilyProperty, static_cast<int>(*layout.family));
            opener->setProperty(kCodeProperty, e.code);
            opener->setIcon(iconOf(catalog.bitmap(*layout.family, e.code)));
        }
        ++position;
    }
    menu->addSeparator();
    if (layout.extras != SymbolMenuExtras::None) {
        auto* modes = menu->addMenu(QStringLiteral("Mode"));
        modes->setObjectName(QString::fromLatin1(layout.modeMenuName));
        // The handler gets i + 1, so modes run 1 to 4, and the object names end in "(0)" to "(3)".
        for (int i = 0; i < 4; ++i) {
            QAction* a = modes->addAction(QString::fromLatin1(kModeCaptions[i]));
            a->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(layout.modeMenuName)).arg(i));
            a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, a, [handlers, i] {
                if (handlers.mode)
                    handlers.mode(i + 1);
            });
        }
    }
    // Only ModeAndMenuItem layouts add this submenu; its entries pass families 1 to 4 to the
    // handler.
    if (layout.extras == SymbolMenuExtras::ModeAndMenuItem) {
        auto* items = menu->addMenu(QStringLiteral("MenuItem"));
        items->setObjectName(QString::fromLatin1(layout.objectName) + QStringLiteral("MnuItm"));
        for (int i = 0; i < 4; ++i) {
            QAction* a = items->addAction(QString::fromLatin1(kMenuItemCaptions[i]));
            a->setObjectName(QString::fromLatin1(layout.menuItemNames[i]));
            a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, a, [handlers, i] {
                if (handlers.menuItem)
                    handlers.menuItem(i + 1);
            });
        }
    }
    QAction* del = menu->addAction(QString::fromLatin1(kDeleteItemCaption));
    del->setObjectName(QString::fromLatin1(layout.deleteObjectName));
    const SymbolMenu* layoutPtr = &layout;
    QObject::connect(del, &QAction::triggered, del, [handlers, layoutPtr] {
        if (handlers.deleteItem)
            handlers.deleteItem(*layoutPtr);
    });
    return menu;
}

} // namespace

// Clears the menu first, so a second call rebuilds every entry. The style wraps the application's
// current style by name and is parented to symbolsMenu, which deletes it when destroyed.
void buildSymbolMenus(QMenu* symbolsMenu, const SymbolCatalog& catalog, const SymbolMenuHandlers& handlers) {
    symbolsMenu->clear();
    symbolsMenu->setObjectName(QString::fromLatin1(kSymbolsMenuName));
    symbolsMenu->setTitle(QString::fromLatin1(kSymbolsMenuTitle));
    auto* style = new PictureMenuStyle(QApplication::style()->name());
    style->setParent(symbolsMenu);

    QAction* hints = symbolsMenu->addAction(QString::fromLatin1(kSymbolHintsCaption));
    hints->setObjectName(QString::fromLatin1(kSymbolHintsName));
    hints->setCheckable(true);
    hints->setChecked(catalog.symbolHints());
    // Qt toggles a checkable action before emitting triggered, so `on` is the new hints setting.
    QObject::connect(hints, &QAction::triggered, hints, [handlers](bool on) {
        if (handlers.symbolHints)
            handlers.symbolHints(on);
    });

    auto* depthColumn = new QMenu(QString::fromLatin1(kDepthColumnMenuTitle), symbolsMenu);
    depthColumn->setObjectName(QString::fromLatin1(kDepthColumnMenuName));
    // Layouts marked inDepthColumn go under the depth-column menu, which is added last; the rest
    // go straight into symbolsMenu in table order.
    for (const SymbolMenu& layout : symbolMenus()) {
        if (layout.inDepthColumn) {
            depthColumn->addMenu(buildFamilyMenu(depthColumn, layout, catalog, handlers, style));
        } else {
            symbolsMenu->addMenu(buildFamilyMenu(symbolsMenu, layout, catalog, handlers, style));
        }
    }
    symbolsMenu->addMenu(depthColumn);
}

void updateSymbolMenuPictures(QMenu* symbolsMenu, const SymbolCatalog& catalog) {
    // findChildren is recursive, so entries of submenus and of the depth-column menu are reached
    // too.
    for (QAction* a : symbolsMenu->findChildren<QAction*>()) {
        const QVariant family = a->property(kFamilyProperty);
        if (!family.isValid())
            continue;
        a->setIcon(iconOf(
            catalog.bitmap(static_cast<CatalogFamily>(family.toInt()), a->property(kCodeProperty).toInt())));
    }
    if (QAction* hints = symbolsMenu->findChild<QAction*>(QString::fromLatin1(kSymbolHintsName)))
        hints->setChecked(catalog.symbolHints());
}

Status applySymbolHints(QMenu* symbolsMenu, SymbolCatalog& catalog, const std::filesystem::path& programDir,
                        bool on) {
    // Both paths refresh the menus, so the icons and the hints check mark follow what the catalog
    // holds after the load attempt.
    if (Status s = catalog.load(programDir, on); !s) {
        updateSymbolMenuPictures(symbolsMenu, catalog); // puts the check mark back
        return s;
    }
    updateSymbolMenuPictures(symbolsMenu, catalog);
    return Status::success();
}

QMenu* symbolSubmenu(QMenu* symbolsMenu, const char* objectName) {
    return symbolsMenu->findChild<QMenu*>(QString::fromLatin1(objectName));
}

QAction* symbolCodeAction(QMenu* symbolsMenu, CatalogFamily family, int code) {
    // Looks up the table entry to get its object name, then finds the action by that name; nullptr
    // when either step finds nothing.
    const SymbolMenuEntry* e = findMenuEntry(family, code);
    if (!e)
        return nullptr;
    return symbolsMenu->findChild<QAction*>(QString::fromLatin1(e->objectName));
}

} // namespace zel::ui
