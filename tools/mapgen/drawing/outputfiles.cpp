// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfiles.h"

#include <QDir>
#include <QTemporaryFile>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace mapgen {
namespace {

namespace fs = std::filesystem;

struct Placing {
    fs::path target;
    fs::path temporary;           // the new bytes, beside the target
    std::optional<fs::path> kept; // a second name of the file the new one replaces
    bool placed = false;
};

// Puts back every replaced file, removes every new one, temporary and kept name.
void undo(const std::vector<Placing> &placings)
{
    std::error_code ignored;
    for (const Placing &p : placings) {
        if (p.placed && p.kept)
            fs::rename(*p.kept, p.target, ignored);
        else if (p.placed)
            fs::remove(p.target, ignored);
        else
            fs::remove(p.temporary, ignored);
        if (p.kept)
            fs::remove(*p.kept, ignored);
    }
}

fs::path pathOf(const QString &name)
{
    return fs::path(name.toStdString());
}

} // namespace

void WriteAllOrNothing(const QString &folder, const std::vector<OutputFile> &files)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    std::vector<Placing> placings;
    const auto fail = [&](const std::string &what) {
        undo(placings);
        throw std::runtime_error(what);
    };
    for (const OutputFile &file : files) {
        const QString target = QDir(folder).filePath(file.name);
        QTemporaryFile temporary(target + ".XXXXXX");
        temporary.setAutoRemove(false);
        if (!temporary.open())
            fail("cannot write beside " + target.toStdString() + ": "
                 + temporary.errorString().toStdString());
        placings.push_back({pathOf(target), pathOf(temporary.fileName()), {}});
        if (temporary.write(file.bytes) != file.bytes.size() || !temporary.flush())
            fail("cannot write " + temporary.fileName().toStdString() + ": "
                 + temporary.errorString().toStdString());
    }
    // The files to be replaced keep a second name until all the new ones are in place:
    // a hard link, which puts back the very file, its time stamp too.
    std::error_code error;
    for (Placing &p : placings)
        if (fs::is_regular_file(p.target)) {
            const fs::path kept = p.temporary.string() + ".kept";
            if (fs::create_hard_link(p.target, kept, error); error)
                fail("cannot keep " + p.target.string() + ": " + error.message());
            p.kept = kept;
        }
    for (Placing &p : placings) {
        if (fs::rename(p.temporary, p.target, error); error)
            fail("cannot put " + p.target.string() + " in place: " + error.message());
        p.placed = true;
    }
    for (const Placing &p : placings)
        if (p.kept)
            fs::remove(*p.kept, error);
}

} // namespace mapgen
