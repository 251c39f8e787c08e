// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a folder holds, to compare before and after the generator writes into it: each
// entry's bytes and when it was last written, which tells a file written over with the same
// bytes from one left alone; and whether files drawn anew are the committed ones.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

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

// Each of the files named holds the same bytes in `drawn` as in `committed`.
template <typename Names>
void expectSameFiles(const QString &drawn, const QString &committed, const Names &names)
{
    for (const auto &name : names) {
        SCOPED_TRACE(QString(name).toStdString());
        QFile redrawn(drawn + u'/' + name), original(committed + u'/' + name);
        ASSERT_TRUE(redrawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_TRUE(redrawn.readAll() == original.readAll());
    }
}
