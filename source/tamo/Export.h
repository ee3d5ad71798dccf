#pragma once

/// TAMODATA_API marks what the library exports; everything else is hidden.
/// TAMODATA_CALL is the calling convention of the two export sets.
#ifdef _WIN32
#ifdef tamodata_EXPORTS
#define TAMODATA_API __declspec(dllexport)
#else
#define TAMODATA_API __declspec(dllimport)
#endif
#define TAMODATA_CALL __stdcall
#else
#define TAMODATA_API __attribute__((visibility("default")))
#define TAMODATA_CALL
#endif
