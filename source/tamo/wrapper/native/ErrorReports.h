#pragma once

#include <string>
#include <string_view>

#include "tamo/Export.h"
#include "tamo/error/data/ErrorMessage.h"
#include "tamo/est/data/EstNdsVorsatz.h"

// The two texts in which callers get the errors of a return.
namespace tamo {

// The XML report. It is well-formed whatever bytes the values hold.
std::string xmlReportOfErrors(const ErrorMessage& errors);
std::string xmlReportWithoutErrors(const EstNdsVorsatz& vorsatz);
std::string xmlReportWithoutHeader();

// The report of one line, with "|" between its values. Nothing in it is escaped.
std::string lineOfErrors(const ErrorMessage& errors);
std::string lineWithoutErrors(const EstNdsVorsatz& vorsatz);

/// The beginning of a line of errors that ends with a whole sentence and has at most `room`
/// characters; empty if there is none.
std::string_view shortenLine(std::string_view line, std::size_t room);

}  // namespace tamo

/// The text with `&`, `"`, `<` and `>` written as entities.
TAMODATA_API std::string TAMODATA_CALL _escapeCharactersForXML(std::string text);

/// The text with `replacement` in place of each character that `characters` holds.
TAMODATA_API std::string TAMODATA_CALL _replaceCharacters(std::string text,
                                                          const std::string& characters,
                                                          const std::string& replacement);
