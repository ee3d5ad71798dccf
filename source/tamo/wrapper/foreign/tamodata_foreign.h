#pragma once

// The interface of tamodata for C++ callers built with another compiler. Most exports have a native
// twin, named with a leading underscore, and follow the conventions of tamodata.h: ISO 8859-15
// texts, one return at a time, an error line for a null pointer, exceptions that pass to the
// caller, one call at a time. What is different here holds for every export:
//
// A twin's `short` or `bool` result comes as an `int`.
//
// Where a declaration says that texts are cut, the twin gets only as many characters as the field
// has in the C records: four of a year, ten of a form name.
//
// A query appends new objects to the caller's list and leaves what is in it; without a list it
// gives 51. The caller never deletes the objects, but hands the list to its release export, which
// deletes them and empties it. A release export ignores null pointers.
//
// On Windows every export marked TAMODATA_CALL is stdcall and has two names, `ResetDB` and
// `ResetDB@0`. Outside `extern "C"` the name is the decorated one.

#include "tamo/wrapper/foreign/ChangeExports.h"
#include "tamo/wrapper/foreign/CheckExports.h"
#include "tamo/wrapper/foreign/ConnectionExports.h"
#include "tamo/wrapper/foreign/ErrorExports.h"
#include "tamo/wrapper/foreign/FinanzamtDirectory.h"
#include "tamo/wrapper/foreign/InputExports.h"
#include "tamo/wrapper/foreign/ListExports.h"
#include "tamo/wrapper/foreign/OutputExports.h"
#include "tamo/wrapper/foreign/PresenceExports.h"
#include "tamo/wrapper/foreign/ReferenceExports.h"
#include "tamo/wrapper/foreign/print/BlockUsageExports.h"
#include "tamo/wrapper/foreign/print/PrintExports.h"
