/*
 * Wraps POSIX file calls for the program's directory, file checks, directory listing, file times
 * and appending lines. Failures come back as false, null or an empty list, without the reason.
 * File times pass through the local date-time conversions, so FindFiles and FileSetDate speak the
 * same TDateTime.
 */
#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <cstdio>

namespace {

AnsiString& programDirectoryOverride() {
    static AnsiString dir;
    return dir;
}

AnsiString directoryOfExecutable() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    // readlink writes no terminating zero, so the length has to be passed along.
    AnsiString path(buf, static_cast<int>(n));
    int slash = 0;
    for (int i = 1; i <= path.Length(); ++i) {
        if (path[i] == '/') slash = i;
    }
    // Positions count from 1: "/usr/bin/app" has its last slash at 9 and gives "/usr/bin", while
    // "/app" has it at 1 and gives "/".
    return slash > 1 ? path.SubString(1, slash - 1) : AnsiString("/");
}

bool statIs(const AnsiString& path, mode_t kind) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

}  // namespace

AnsiString ProgramDirectory() {
    // An empty override means none, so setting an empty directory brings back the executable's
    // own.
    if (!programDirectoryOverride().IsEmpty()) return programDirectoryOverride();
    static const AnsiString dir = directoryOfExecutable();
    return dir;
}

void SetProgramDirectory(const AnsiString& dir) { programDirectoryOverride() = dir; }

bool FileExists(const AnsiString& path) { return statIs(path, S_IFREG); }
bool DirectoryExists(const AnsiString& path) { return statIs(path, S_IFDIR); }
bool CreateDir(const AnsiString& path) { return mkdir(path.c_str(), 0777) == 0; }
bool DeleteFile(const AnsiString& path) { return unlink(path.c_str()) == 0; }

std::vector<TSearchRec> FindFiles(const AnsiString& dir, const AnsiString& extension) {
    std::vector<TSearchRec> found;
    DIR* d = opendir(dir.c_str());
    if (!d) return found;
    while (dirent* e = readdir(d)) {
        AnsiString name(e->d_name);
        int n = name.Length(), x = extension.Length();
        // The extension is compared byte for byte, case included, and needs at least one character
        // before it: ".log" matches "a.log". Names with a leading dot are passed over, "." and
        // ".." among them.
        if (name[1] == '.' || n <= x || name.SubString(n - x + 1, x) != extension) continue;
        struct stat st {};
        if (stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        found.push_back({name, UnixToDateTime(st.st_mtime)});
    }
    closedir(d);
    return found;
}

bool FileSetDate(const AnsiString& path, TDateTime time) {
    timeval times[2]{};
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(DateTimeToUnix(time));
    return utimes(path.c_str(), times) == 0;
}

std::FILE* OpenRegularFile(const AnsiString& path, bool append) {
    // Without O_NONBLOCK opening a named pipe waits for its other end, for
    // ever when there is none. The kind is then judged on the descriptor
    // itself, so nothing can be put in the file's place between a check and
    // the open.
    const int access = append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY;
    const int fd = open(path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::FILE* file = nullptr;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(fd, append ? "ab" : "rb");
    // After a successful fdopen the stream owns the descriptor and fclose closes it; otherwise it
    // must be closed here.
    if (!file) close(fd);
    return file;
}

bool AppendLine(const AnsiString& path, const AnsiString& line) {
    std::FILE* f = OpenRegularFile(path, true);
    if (!f) return false;
    bool ok = std::fwrite(line.c_str(), 1, static_cast<std::size_t>(line.Length()), f) ==
                  static_cast<std::size_t>(line.Length()) &&
              std::fputs("\r\n", f) >= 0;
    // fclose comes first so that it runs even after a failed write. It also flushes the buffer, so
    // a full disk may show up only here.
    return std::fclose(f) == 0 && ok;
}
