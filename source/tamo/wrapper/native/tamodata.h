#pragma once

// The native interface of tamodata, for C and C++. These conventions hold for every export.
//
// Texts are ISO 8859-15 bytes and end at their NUL. They are compared exactly: form copy "1" is
// not form copy "00001". Only the three texts of a `SteuerFallSchluessel` are trimmed.
//
// The library holds one return at a time. `key` and `jahr` name it; an export without them acts
// on the return that is stored.
//
// What the caller passes in stays the caller's. What an export hands out belongs to the caller,
// who gives it back once, through the release export that the declaration names.
//
// Pointers must not be null unless the declaration says so. Given a null pointer, an export logs
// an error, changes no store and gives its failure or not-found answer, or 0 if it has none.
//
// C++ exceptions pass to the caller: `std::bad_alloc` when memory runs out, and those that a
// declaration names. Nothing is then leaked or handed out, but the store may hold any part of what
// the export was storing, and its queries may not find all that it holds. C++ that shares the
// library's C++ runtime and its DWARF unwinding, as C++ built with this project's toolchain does on
// either platform, can catch `std::bad_alloc`; it then calls `_ResetDB` and hands the return in
// again. No other caller can: not C, nor C++ built with MSVC or with a compiler that does not share
// that runtime, whose frames the runtime cannot unwind and whose SEH handlers never see the
// exception. The process ends inside the call, and standard error holds
// `terminate called after throwing an instance of 'std::bad_alloc'`.
//
// Nothing is locked: make one call at a time.
//
// On Windows every export is stdcall and has two names, `_ResetDB` and `_ResetDB@0`; only the two
// version exports use the C calling convention.

#include "tamo/admin/VersionExports.h"
#include "tamo/wrapper/native/ChangeExports.h"
#include "tamo/wrapper/native/CheckExports.h"
#include "tamo/wrapper/native/ErrorExports.h"
#include "tamo/wrapper/native/InputExports.h"
#include "tamo/wrapper/native/KennzahlExports.h"
#include "tamo/wrapper/native/OutputExports.h"
#include "tamo/wrapper/native/PresenceExports.h"
#include "tamo/wrapper/native/ReferenceExports.h"
#include "tamo/wrapper/native/ReleaseExports.h"
#include "tamo/wrapper/native/print/PrintExports.h"
