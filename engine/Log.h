// The module's daily log: one text file per day, "<date>.log" in the folder
// Log/<module> beside the host program, one line "hh:nn:ss > message" per
// call. Nothing here reports a failure: a lost line never stops a training.
#pragma once

#include "AnsiString.h"

// Makes Log/ and Log/<module>/ when they are missing.
void createLogDir(const AnsiString& module);
// Deletes the module's log files last written more than 92 days before
// today's midnight.
void purgeOldLogs(const AnsiString& module);
// Appends one line to today's file when the module's folder exists (it is
// never made here). "; " is written ";", and the module's name from its fifth
// character on is left out, whatever its letter case.
void writeLog(const AnsiString& module, const AnsiString& message);
