#pragma once

// Handing a return in. See tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/wrapper/native/Records.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Replaces all that is stored by the return of a header text (EDS-V) and a data text (EDS-D).
/// Gives 0, or 104 for a rejected header text and 105 for a rejected data text; a rejection
/// changes nothing.
///
/// NUL bytes do not end the texts of an `EingangsdatenStruct` that is not yet released: each field
/// ends at its first NUL, and the rules below hold for what is left. So a return that was handed
/// out can be refused when it comes back. A `Laenge` stored as "2" hands its value out as bytes
/// 0x01, the mark of a broken value (105). A test marker or a value of field 0100004 that the last
/// two arguments stored unchecked is checked then ("12345678X": 104, "A\nB": 105). A stored value
/// that holds a NUL is handed out up to it and comes back under its old `Laenge`, so from then on
/// it reads as bytes 0x01, and the next round trip gives 105.
///
/// The last three arguments may be null. They replace the tax office (four characters other than
/// "0000"), and then also the first four characters of the tax number unless position 9 is blank;
/// the test marker (nine characters, not all "0"); and the value of a field 0100004 (not empty;
/// 1000 characters or more give 105).
///
/// Both texts are ISO 8859-15, padded with blanks, and end with CR LF; examples/tax_return.c
/// writes a pair. Positions count from 0; EdsColumns.h has every column.
///
///     EDS-V, 2717 characters          position  width
///       "V"                                  0      1
///       the tax office                       5      4
///       "S" tax number, "O" order number     9      1   a blank keeps the number as it stands
///       the tax number                      10     13   with the tax IDs, the key of the return
///       the kind of case, "10" income tax   23      2
///       the year                            25      4
///       the test marker                    256      9   digits; blanks stand for "000000000"
///       the two tax IDs               565, 576     11   blank if there are none
///       the public key                     615          up to the line end; blank for none
///       CR LF                             2715      2
///
///     EDS-D: a head of 88 characters that is not read, the data parts back to back, CR LF
///       the field code                       0      7   from the beginning of the part
///       the line                             7      2
///       the copy of the form                 9      5
///       a number of the caller's own        14     10
///       the length of the value             24      3   digits
///       the value                           27          that many characters
///
/// A header text of fewer than 615 characters, or without a line end after them, or with a test
/// marker that is no number gives 104. A data text shorter than its head, without CR after its
/// parts, or with a part cut short or without a number for its length gives 105. Each text also
/// gives its code if, before its last two characters, it holds a control character but 0x15, or
/// one of 0x7F, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xA4, 0xA6, 0xA8, 0xB4, 0xB8 and 0xBC to
/// 0xBE.
TAMODATA_API int TAMODATA_CALL _WriteFields(const char* edsV, const char* edsD,
                                            const char* faNrOverride,
                                            const char* testMerkerOverride,
                                            const char* wert0100004);

/// Stores the header and appends the data parts to those that it has; nothing is emptied first.
/// Gives 0, or 1 for a null pointer or a negative `anzahl`.
TAMODATA_API int TAMODATA_CALL _WriteAllFields(NutzdatenStruct* nutzdaten);

/// Appends a data part. Gives 0; throws a `std::string` if its header is not stored.
TAMODATA_API short TAMODATA_CALL _FillDB_EndsD(DB_EndsD endsD);

/// Overwrites the data part with the same key, if there is one. Gives 0, or 1 if its header is not
/// stored.
TAMODATA_API int TAMODATA_CALL _updateEndsD(DB_EndsD* endsD);

/// Forgets the return, its errors and its block usage. Gives 0.
TAMODATA_API short TAMODATA_CALL _ResetDB(void);

#ifdef __cplusplus
}
#endif
