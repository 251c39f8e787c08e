// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilityswitch.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The toolkit's bridge (Qt 6.4) keeps its view of the switch in an object of its class
// DBusConnection, made with the bridge as a window first asks whether accessibility is on.
// Its slot serviceRegistered() reads the switch and connects to the bus where it is on, as
// when the bus appears; nothing calls it when only the switch changes. The object is found
// by the watcher it makes of the bus, its child, whose adding it is told of.
// Where the desktop gives the bus's address on the X root window, the view connects to the
// bus as it is made and counts itself on, but tells the bridge so before the bridge
// listens: the bridge stays off, and the view sees nothing to change when the switch is
// turned on. Then the view's signal enabledChanged(true) is given for it.
class SwitchFollower : public QObject {
    Q_OBJECT

public:
    explicit SwitchFollower(QObject *parent) : QObject(parent) {}

    bool findTheBridgesView()
    {
        QCoreApplication::instance()->installEventFilter(this);
        QAccessible::isActive(); // makes the bridge
        QCoreApplication::instance()->removeEventFilter(this);
        return bridgesView_;
    }

public slots:
    void statusChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        if (interface != u"org.a11y.Status"_s)
            return;
        QMetaObject::invokeMethod(bridgesView_, "serviceRegistered");
        const bool turnedOn = std::any_of(changed.begin(), changed.end(),
                                          [](const QVariant &value) { return value.toBool(); });
        if (turnedOn && !QAccessible::isActive() && QDBusConnection(u"a11y"_s).isConnected())
            QMetaObject::invokeMethod(bridgesView_, "enabledChanged", Q_ARG(bool, true));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && !bridgesView_
            && qstrcmp(watched->metaObject()->className(), "DBusConnection") == 0)
            bridgesView_ = watched;
        return false;
    }

private:
    QPointer<QObject> bridgesView_;
};

} // namespace

void followTheAccessibilitySwitch()
{
    auto *follower = new SwitchFollower(QCoreApplication::instance());
    // No bridge (another toolkit), or one that needs no switch (AT_SPI_BUS_ADDRESS given).
    if (!follower->findTheBridgesView()) {
        delete follower;
        return;
    }
    // The bus launcher tells each change of the switch as a change of its properties. From
    // any sender on its path: naming the launcher would have the connection ask who it is,
    // and wait for the answer, as the program starts.
    QDBusConnection::sessionBus().connect(
        QString(), u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
        follower, SLOT(statusChanged(QString, QVariantMap, QStringList)));
}

#include "accessibilityswitch.moc"
