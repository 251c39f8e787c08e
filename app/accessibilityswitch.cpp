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

// The toolkit's bridge (Qt 6.4) keeps its view of the switch in an object of its class
// DBusConnection, made with the bridge as a window first asks whether accessibility is on.
// Its slot serviceRegistered() reads the switch and connects to the bus where it is on, as
// when the bus appears; nothing calls it when only the switch changes. The object is found
// by the watcher it makes of the bus, its child, whose adding it is told of.
// Where the desktop gives the bus's address on the X root window, the view connects to the
// bus as it is made and counts itself on, but tells the bridge so before the bridge
// listens: the bridge stays off, and the view sees nothing to change when the switch is
// turned on. Then the view's signal enabledChanged(true) is given for it.
constexpr QLatin1StringView Path("/org/a11y/bus");
constexpr QLatin1StringView Properties("org.freedesktop.DBus.Properties");
constexpr QLatin1StringView Status("org.a11y.Status");

// Long enough after start for the window to have shown: until the connection has told the
// bus that it listens, it waits at each signal it listens to.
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
        // The bus launcher tells each change of the switch as a change of its properties. From
        // any sender on its path: naming the launcher would have the connection ask who it
        // is, and wait for the answer.
        bus.connect(QString(), Path, Properties, u"PropertiesChanged"_s, this,
                    SLOT(statusChanged(QString, QVariantMap, QStringList)));
        QDBusMessage read = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, Path, Properties,
                                                           u"GetAll"_s);
        read << QString(Status);
        bus.callWithCallback(read, this, SLOT(statusRead(QVariantMap)));
    }

    // A screen reader that has just started looks for the active window as it starts,
    // often before the bridge has joined the bus: the reader is told of the window as it
    // would be on its activation, and of where the focus is.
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
