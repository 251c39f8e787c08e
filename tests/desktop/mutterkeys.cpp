// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Presses keys on GNOME's compositor as a keyboard of its own would, through the remote
// desktop interface that mutter offers on its session bus: the keys, given as X keysyms,
// are pressed in turn and released in reverse order. The smoke test closes the program's
// Wayland window with it, where nothing else can reach the compositor's keys.
// Usage: mutterkeys KEYSYM...        (0xffe9 0xffc1 is Alt+F4)
#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool succeeded(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        std::fprintf(stderr, "mutterkeys: %s\n", qPrintable(reply.errorMessage()));
    return reply.type() != QDBusMessage::ErrorMessage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<uint> keysyms;
    for (const QString &argument : app.arguments().mid(1)) {
        bool ok = false;
        keysyms.append(argument.toUInt(&ok, 0));
        if (!ok) {
            std::fprintf(stderr, "mutterkeys: '%s' is no keysym\n", qPrintable(argument));
            return 2;
        }
    }

    const QString service = u"org.gnome.Mutter.RemoteDesktop"_s;
    QDBusInterface desktop(service, u"/org/gnome/Mutter/RemoteDesktop"_s, service);
    // The session lasts as long as this program's connection to the bus.
    const QDBusReply<QDBusObjectPath> path = desktop.call(u"CreateSession"_s);
    if (!path.isValid()) {
        std::fprintf(stderr, "mutterkeys: %s\n", qPrintable(path.error().message()));
        return 1;
    }
    QDBusInterface session(service, path.value().path(), service + u".Session"_s);
    if (!succeeded(session.call(u"Start"_s)))
        return 1;
    for (const uint keysym : keysyms)
        if (!succeeded(session.call(u"NotifyKeyboardKeysym"_s, keysym, true)))
            return 1;
    for (auto keysym = keysyms.crbegin(); keysym != keysyms.crend(); ++keysym)
        if (!succeeded(session.call(u"NotifyKeyboardKeysym"_s, *keysym, false)))
            return 1;
    return succeeded(session.call(u"Stop"_s)) ? 0 : 1;
}
