// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopneeded.h"

#include <QtGlobal>

#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::string_view NoDesktop =
    "Програмата се нуждае от графичен работен плот: не може да отвори прозорец.\n";

// Room for far more than the toolkit writes as it starts; a writer that would overfill it
// loses the rest of its text rather than wait for a reader that comes only later.
constexpr int PipeSize = 1 << 20;

// While the toolkit starts: a copy of the real standard error, the reading end of the pipe
// that stands in for it, and the message handler to pass other messages on to.
int standardError = -1;
int heldBack = -1;
QtMessageHandler passOn = nullptr;

void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// The toolkit's one fatal message as it starts is that no window system could be reached;
// the program ends here, before the toolkit aborts, and has nothing to save.
void endWhereNoWindowOpens(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        passOn(type, context, text);
        return;
    }
    writeAll(standardError >= 0 ? standardError : STDERR_FILENO, NoDesktop.data(),
             NoDesktop.size());
    _exit(1);
}

} // namespace

DesktopNeeded::DesktopNeeded()
{
    int ends[2];
    standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (standardError >= 0 && pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        fcntl(ends[1], F_SETPIPE_SZ, PipeSize);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        heldBack = ends[0];
    }
    passOn = qInstallMessageHandler(endWhereNoWindowOpens);
}

DesktopNeeded::~DesktopNeeded()
{
    qInstallMessageHandler(passOn);
    if (heldBack >= 0) {
        dup2(standardError, STDERR_FILENO);
        char buffer[4096];
        for (ssize_t got; (got = read(heldBack, buffer, sizeof buffer)) > 0;)
            writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(got));
        close(heldBack);
    }
    if (standardError >= 0)
        close(standardError);
}
