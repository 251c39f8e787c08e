// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's files are held in memory until every check has passed, and then put in
// place all together, so that a run that fails leaves the good assets as they were.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace mapgen {

struct OutputFile {
    QString name; // within the output folder
    QByteArray bytes;
};

// Writes every file into a temporary file in `folder`, keeps a second name for each file
// they replace, and only then renames them into place. Where any cannot be written or put
// in place, puts back the files already replaced, removes what it wrote, leaves the folder
// as it was and throws std::runtime_error.
void WriteAllOrNothing(const QString &folder, const std::vector<OutputFile> &files);

} // namespace mapgen
