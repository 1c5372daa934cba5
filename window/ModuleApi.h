// What a host sees of the module: ten exported names, two records and one
// callback type. This header is all a host (and the tests that load the built
// library) include of the module; it pulls in no widget of the module.
//
// The host resolves every name by its exported symbol, and a C++ symbol
// encodes the parameter types. The names therefore stay right only while
// Forms stays a namespace, the records stay `struct NAME`, the host values
// stay `long`, and the two data pointers keep their assembler labels.
#pragma once

#include "Forms.h"
#include "engine/TRN_RESULTS.h"

class TKolvarieDremataMainForm;
class TKolvarieDremataPanelForm;
class TPanel;

#define ZOL_EXPORT __attribute__((visibility("default")))

// The identity block the host lists the module by: three code page 1250
// texts, each NUL-terminated and padded with NUL bytes to its full width.
struct SCRIPT_INIT {
    char groupName[50];
    char displayName[80];
    char moduleName[30];
};
static_assert(sizeof(SCRIPT_INIT) == 160 && alignof(SCRIPT_INIT) == 1, "the host reads the block by position");

// The host's results function. It must copy what it needs during the call:
// the module clears the record as soon as the callback returns.
typedef void (*TRN_CALLBACK)(TRN_RESULTS&);

ZOL_EXPORT int InitializeScriptForms(Forms::TApplication* application, Forms::TScreen* screen);
ZOL_EXPORT int ShowExerForm(long hostValue1, long hostValue2);
ZOL_EXPORT TKolvarieDremataMainForm* GetExerFormAddress();
ZOL_EXPORT TKolvarieDremataPanelForm* GetPropFormAddress();
ZOL_EXPORT TPanel* GetPanelAddress();
ZOL_EXPORT void FinalizeScriptForms();
ZOL_EXPORT void GetScriptInfo(SCRIPT_INIT* out);
ZOL_EXPORT int SetCallbackFunction(TRN_CALLBACK cb);

// The two forms while they exist, else null.
ZOL_EXPORT extern TKolvarieDremataMainForm* KolvarieDremataMainForm __asm__("_KolvarieDremataMainForm");
ZOL_EXPORT extern TKolvarieDremataPanelForm* KolvarieDremataPanelForm __asm__("_KolvarieDremataPanelForm");

namespace zolapi {
// The exported symbols of the names above, as a host resolves them. The
// linker's export list (zol_KolvarieDremata.map) holds exactly these.
inline constexpr const char* symbols[10] = {
    "_Z21InitializeScriptFormsPN5Forms12TApplicationEPNS_7TScreenE",
    "_Z12ShowExerFormll",
    "_Z18GetExerFormAddressv",
    "_Z18GetPropFormAddressv",
    "_Z15GetPanelAddressv",
    "_Z19FinalizeScriptFormsv",
    "_Z13GetScriptInfoP11SCRIPT_INIT",
    "_Z19SetCallbackFunctionPFvR11TRN_RESULTSE",
    "_KolvarieDremataMainForm",
    "_KolvarieDremataPanelForm",
};
}  // namespace zolapi
