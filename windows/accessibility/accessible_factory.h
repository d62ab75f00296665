// Accessible interfaces for the program's own widget classes, and for Qt's line edit, where
// Qt's default would tell assistive technology too little or too short (a bare window where a
// dialog stands, a widget where a button does, a text one character short).
//
// The interface is installed once for its class, before the first widget of that class is
// named or described: naming a widget may already build its interface, which Qt then keeps.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QString>

namespace windows {

// Makes Interface, built from a Widget *, the accessible interface of every widget whose class
// is Widget itself; calls after the first do nothing.
template <typename Widget, typename Interface> void InstallAccessibleInterface() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className == QLatin1String(Widget::staticMetaObject.className())) {
                    return new Interface(static_cast<Widget *>(object));
                }
                return nullptr;
            });
        return true;
    }();
}

// A widget known to assistive technology by its role alone.
template <QAccessible::Role kRole> class AccessibleWithRole : public QAccessibleWidget {
  public:
    explicit AccessibleWithRole(QWidget *widget) : QAccessibleWidget(widget, kRole) {}
};

} // namespace windows
