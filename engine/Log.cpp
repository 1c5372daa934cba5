/*
 * Keeps a module's log folder: one function makes it, one drops its old files, one appends lines.
 * They share no state, and each works the folder out from the module's name. Writing skips the
 * line when the folder is missing, so createLogDir has to run before the first writeLog.
 */
#include "Log.h"

#include "DateTime.h"
#include "FileSystem.h"

namespace {

constexpr double KeptDays = 92.0;

AnsiString logRoot() { return ProgramDirectory() + "/Log"; }
AnsiString moduleFolder(const AnsiString& module) { return logRoot() + "/" + module; }

// Replaces every occurrence, scanning forward once, so text that a
// replacement brings together is not looked at again.
AnsiString replaceAll(const AnsiString& text, const AnsiString& pattern, const AnsiString& replacement,
                      bool ignoreCase) {
    if (pattern.IsEmpty()) return text;
    // Matches are sought in the lowered copy but cut from the original, which works because
    // LowerCase keeps the length.
    const AnsiString haystack = ignoreCase ? text.LowerCase() : text;
    const AnsiString needle = ignoreCase ? pattern.LowerCase() : pattern;
    AnsiString result;
    int from = 1;
    for (int at; (at = haystack.SubString(from, haystack.Length()).Pos(needle)) > 0;) {
        // The match position counts from the start of the remaining text. Seeking "; " in "a; b"
        // gives at = 2, copies "a" and moves from to 4, the "b".
        result += text.SubString(from, at - 1) + replacement;
        from += at - 1 + needle.Length();
    }
    return result + text.SubString(from, text.Length());
}

}  // namespace

void createLogDir(const AnsiString& module) {
    if (!DirectoryExists(logRoot())) CreateDir(logRoot());
    if (!DirectoryExists(moduleFolder(module))) CreateDir(moduleFolder(module));
}

void purgeOldLogs(const AnsiString& module) {
    const AnsiString folder = moduleFolder(module);
    const TDateTime today = Date();
    for (const TSearchRec& file : FindFiles(folder, ".log")) {
        if (today - file.Time > KeptDays) DeleteFile(folder + "/" + file.Name);
    }
}

void writeLog(const AnsiString& module, const AnsiString& message) {
    const AnsiString folder = moduleFolder(module);
    // Read once, so that the file's date and the line's time agree around midnight.
    const TDateTime now = Now();
    AnsiString text = replaceAll(message, "; ", ";", false);
    text = replaceAll(text, module.SubString(5, module.Length()), "", true);
    if (DirectoryExists(folder)) AppendLine(folder + "/" + DateToStr(now) + ".log", TimeToStr(now) + " > " + text);
}
