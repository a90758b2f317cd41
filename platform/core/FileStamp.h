// fileio::FileStamp: the identity and times of a file (device, inode, size, modification
// and change times), so that what a reader parsed of a settings file is used again while
// the file stays the same, and parsed anew when it changed.
//
//   const fileio::FileStamp before = fileio::stampOf(path);
//   ... parse the file ...
//   if (fileio::stampOf(path) == before && fileio::stampIsSettled(before)) keep(parsed);
//
// A file changed within the resolution of its time stamps may change again without its
// stamp changing: stampIsSettled is false until that time (50 ms for sub-second stamps,
// 2 s for whole seconds) has passed since its modification.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <QString>

namespace fileio {

struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const FileStamp& o) const;
};

// The stamp of the file at path (exists false when it cannot be seen).
FileStamp stampOf(const QString& path);
// Whether a stamp is old enough that the file cannot change unseen within it.
bool stampIsSettled(const FileStamp& st);

}  // namespace fileio
