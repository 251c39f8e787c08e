// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilityswitch.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Qt 6.4's bridge keeps the switch in an object of its private class DBusConnection, made
// when accessibility is first asked about. Its slot serviceRegistered() reads the switch
// and connects to the bus, but it runs only when the bus appears, not when the switch
// changes. The object is found through the ChildAdded event of the bus watcher it makes.
// Where the bus's address is on the X root window, that object connects at once and says
// so before the bridge listens, so the bridge stays off; emitting its enabledChanged(true)
// again turns it on.
constexpr QLatin1StringView Path("/org/a11y/bus");
constexpr QLatin1StringView Properties("org.freedesktop.DBus.Properties");
constexpr QLatin1StringView Status("org.a11y.Status");

// Late enough for the window to have shown: subscribing to a signal makes the connection
// wait for the bus, which held up the first frame.
constexpr int FollowAfterMs = 500;

class SwitchFollower : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit SwitchFollower(QObject *parent) : QObject(parent) {}
    ~SwitchFollower() override { QAccessible::removeActivationObserver(this); }

    bool findTheBridgesView()
    {
        QCoreApplication::instance()->installEventFilter(this);
        QAccessible::isActive(); // makes the bridge
        QCoreApplication::instance()->removeEventFilter(this);
        return bridgesView_;
    }

    // Listens to the switch from now on, and reads it once, as it may have been turned on
    // since the bridge read it.
    void follow()
    {
        QAccessible::installActivationObserver(this);
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The bus launcher reports the switch as a change of its properties. Any sender is
        // taken: naming the launcher would make the connection ask for its owner and wait.
        bus.connect(QString(), Path, Properties, u"PropertiesChanged"_s, this,
                    SLOT(statusChanged(QString, QVariantMap, QStringList)));
        QDBusMessage read = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, Path, Properties,
                                                           u"GetAll"_s);
        read << QString(Status);
        bus.callWithCallback(read, this, SLOT(statusRead(QVariantMap)));
    }

    // A screen reader looks for the active window as it starts, often before the bridge has
    // joined the bus, so it is told of the window's activation and the focus again.
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, this, [] {
                if (QWidget *window = QApplication::activeWindow()) {
                    QAccessible::State activated;
                    activated.active = true;
                    QAccessibleStateChangeEvent activation(window, activated);
                    QAccessible::updateAccessibility(&activation);
                }
                if (QObject *focus = QApplication::focusObject()) {
                    QAccessibleEvent focused(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                }
            });
    }

public slots:
    void statusRead(const QVariantMap &status)
    {
        if (isOn(status) && !QAccessible::isActive())
            statusChanged(Status, status, {});
    }

    void statusChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        if (interface != Status)
            return;
        QMetaObject::invokeMethod(bridgesView_, "serviceRegistered");
        if (isOn(changed) && !QAccessible::isActive() && QDBusConnection(u"a11y"_s).isConnected())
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
    // Whether a property given is on: the switch is on where either is.
    static bool isOn(const QVariantMap &properties)
    {
        return std::any_of(properties.begin(), properties.end(),
                           [](const QVariant &value) { return value.toBool(); });
    }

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
    QTimer::singleShot(FollowAfterMs, follower, &SwitchFollower::follow);
}

#include "accessibilityswitch.moc"
