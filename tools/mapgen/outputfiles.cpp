// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfiles.h"

#include <QDir>
#include <QSaveFile>

#include <memory>
#include <stdexcept>

namespace mapgen {

void WriteAllOrNothing(const QString &folder, const std::vector<OutputFile> &files)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    // A QSaveFile writes beside its target and renames only on commit; one that is never
    // committed removes what it wrote.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const OutputFile &file : files) {
        auto &saved = written.emplace_back(
            std::make_unique<QSaveFile>(QDir(folder).filePath(file.name)));
        saved->setDirectWriteFallback(false);
        if (!saved->open(QIODevice::WriteOnly) || saved->write(file.bytes) != file.bytes.size())
            throw std::runtime_error("cannot write " + saved->fileName().toStdString() + ": "
                                     + saved->errorString().toStdString());
    }
    for (const auto &saved : written)
        if (!saved->commit())
            throw std::runtime_error("cannot put " + saved->fileName().toStdString()
                                     + " in place: " + saved->errorString().toStdString());
}

} // namespace mapgen
