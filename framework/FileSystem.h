// The few file-system services the module needs. Paths are "/"-separated
// here; archive entry names keep their "\", being keys rather than paths.
#pragma once

#include "AnsiString.h"
#include "DateTime.h"

#include <cstdio>
#include <vector>

// Directory of the process's own program file (the host's, never the
// module's), without a trailing separator. Tests may point it elsewhere.
AnsiString ProgramDirectory();
void SetProgramDirectory(const AnsiString& dir);

bool FileExists(const AnsiString& path);
bool DirectoryExists(const AnsiString& path);
// Creates one folder, not its parents; false when it could not.
bool CreateDir(const AnsiString& path);
bool DeleteFile(const AnsiString& path);

struct TSearchRec {
    AnsiString Name;  // file name without its folder
    TDateTime Time;   // last write, local time
};
// Plain files of a folder whose names end with the given extension (".log"),
// hidden files and folders left out.
std::vector<TSearchRec> FindFiles(const AnsiString& dir, const AnsiString& extension);
// Sets a file's last-write time.
bool FileSetDate(const AnsiString& path, TDateTime time);

// Opens a regular file, read-only as raw bytes or for appending (creating
// it); null when it cannot be opened or is no regular file. A named pipe, a
// device or a folder in its place is refused at once, never waited on.
std::FILE* OpenRegularFile(const AnsiString& path, bool append);

// Opens the file for appending (creating it), writes the bytes and a CR LF
// line end, and closes it again; false when it could not, or when the path
// names no regular file.
bool AppendLine(const AnsiString& path, const AnsiString& line);
