/*
 * Takes a file's stamp with stat(), which follows symbolic links, and compares stamps field by
 * field. Two failed lookups compare equal, as both keep the defaults.
 */
#include "FileStamp.h"

#include <QFile>

namespace fileio {

bool FileStamp::operator==(const FileStamp& o) const {
    return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
}

FileStamp stampOf(const QString& path) {
    FileStamp st;
    struct stat sb {};
    if (::stat(QFile::encodeName(path).constData(), &sb) != 0) return st;
    st.exists = true;
    st.dev = sb.st_dev;
    st.ino = sb.st_ino;
    st.size = sb.st_size;
    st.mtime = sb.st_mtim;
    st.ctime = sb.st_ctim;
    return st;
}

bool stampIsSettled(const FileStamp& st) {
    if (!st.exists) return true;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    // With a sub-second stamp, an age of 40 ms is unsettled and 60 ms settled. A modification time
    // in the future gives a negative age, hence unsettled.
    const qint64 margin = st.mtime.tv_nsec != 0 ? 50'000'000LL : 2'000'000'000LL;
    return ns(now) - ns(st.mtime) > margin;
}

}  // namespace fileio
