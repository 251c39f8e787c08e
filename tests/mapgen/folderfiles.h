// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a folder holds, to compare before and after the generator writes into it: each
// entry's bytes and when it was last written, which tells a file written over with the same
// bytes from one left alone.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <map>

struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
};

// Every entry of the folder by name; a folder, or a file that cannot be read, as empty.
inline std::map<QString, FileState> contents(const QString &folder)
{
    std::map<QString, FileState> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        files[info.fileName()] = {info.isDir() || !file.open(QIODevice::ReadOnly) ? ""
                                                                                  : file.readAll(),
                                  info.lastModified()};
    }
    return files;
}
