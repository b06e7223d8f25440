// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessibleWidget>

namespace brodolan {
namespace {

QAccessibleInterface* NotificationFor(const QString& className, QObject* object)
{
    // Only Announcer widgets get the Notification role. Returning nullptr leaves every other class
    // to Qt's usual accessible interfaces.
    if (className != QLatin1String(Announcer::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    // The static's initialiser runs once, so the factory is installed only with the first
    // Announcer, however many are made.
    static const bool installed = (QAccessible::installFactory(NotificationFor), true);
    Q_UNUSED(installed);
    setGeometry(0, 0, 0, 0);  // takes no room and draws nothing
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& news)
{
    if (news.isEmpty())
        return;
    // Hiding and then showing again makes the notification appear anew with its new name, so it is
    // spoken even when the same news comes twice.
    hide();
    setAccessibleName(news);
    show();
    emit announced(news);
}

} // namespace brodolan
