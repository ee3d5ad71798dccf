#include "tamo/wrapper/native/ErrorReports.h"

#include <algorithm>
#include <utility>

#include "tamo/est/data/EstConstants.h"
#include "tamo/frame/Concat.h"
#include "tamo/wrapper/native/Conversions.h"

std::string TAMODATA_CALL _replaceCharacters(std::string text, const std::string& characters,
                                             const std::string& replacement) {
  std::string result;
  std::size_t done = 0;
  for (auto at = text.find_first_of(characters); at != std::string::npos;
       at = text.find_first_of(characters, done)) {
    result.append(text, done, at - done).append(replacement);
    done = at + 1;
  }
  if (done == 0) return text;
  result.append(text, done);
  return result;
}

std::string TAMODATA_CALL _escapeCharactersForXML(std::string text) {
  // The ampersand goes first, or it would be escaped again inside the other entities.
  text = _replaceCharacters(std::move(text), "&", "&amp;");
  text = _replaceCharacters(std::move(text), "\"", "&quot;");
  text = _replaceCharacters(std::move(text), "<", "&lt;");
  return _replaceCharacters(std::move(text), ">", "&gt;");
}

namespace tamo {
namespace {

/// What stands before the text of a formal error.
std::string formalLabel(const ErrorMessageFeld& feld, const ErrorMessageCode& code) {
  if (!code.FormalerFehler || feld.FeldText.empty()) return {};
  return concat({"(Formaler Fehler bei Feld: ", feld.FeldText, ") "});
}

/// XML 1.0 has no way to write these, not even as references.
bool isForbiddenInXml(unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; }

std::string attribute(std::string_view name, std::string value) {
  std::ranges::replace_if(value, isForbiddenInXml, '?');
  return concat({" ", name, "=\"", _escapeCharactersForXML(std::move(value)), "\""});
}

/// A report that holds its head and gets its body line by line.
class XmlReport {
 public:
  XmlReport() {
    line({R"(<?xml version="1.0" encoding="ISO-8859-15"?>)"});
    line({"<Tamo", attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"),
          attribute("xsi:noNamespaceSchemaLocation", "error.xsd"), ">"});
    line({"   <LogDatei/>"});
  }

  void line(std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) text_ += piece;
    text_ += WINDOWS_ENDL_CH_CONST;
  }

  void errorItem(const std::string& code, const std::string& text, bool isFormal) {
    line({"      <ErrorItem", attribute("code", code), attribute("text", text),
          attribute("isFormalerFehler", isFormal ? "true" : "false"), "/>"});
  }

  std::string finish() {
    line({"</Tamo>"});
    return std::move(text_);
  }

 private:
  std::string text_;
};

}  // namespace

std::string xmlReportOfErrors(const ErrorMessage& errors) {
  XmlReport report;
  for (const ErrorMessageFeld& feld : errors.ErrorMessageFelder) {
    report.line({R"(   <CheckMessage returnCode="1")", attribute("Feldkennung", feld.Feldkennung),
                 attribute("LfdNrVordruck", feld.LfdNrVordruck), attribute("MZI", feld.ZeilenIndex),
                 attribute("privateKennNummer", feld.PrivateKennNummer), ">"});
    for (const ErrorMessageCode& code : feld.ErrorMessageCodes) {
      report.errorItem(code.Code, formalLabel(feld, code) + code.Text, code.FormalerFehler);
    }
    report.line({"   </CheckMessage>"});
  }
  return report.finish();
}

std::string xmlReportWithoutErrors(const EstNdsVorsatz& vorsatz) {
  XmlReport report;
  report.line(
      {R"(   <CheckMessage returnCode="0")", attribute("Telenummer", vorsatz.Telenummer), " />"});
  return report.finish();
}

std::string xmlReportWithoutHeader() {
  XmlReport report;
  report.line({R"(   <CheckMessage returnCode="9" >)"});
  report.errorItem("????", "Ung\xFCltiger Vorsatz", true);
  report.line({"   </CheckMessage>"});
  return report.finish();
}

std::string lineOfErrors(const ErrorMessage& errors) {
  std::string line;
  for (const ErrorMessageFeld& feld : errors.ErrorMessageFelder) {
    line += concat({line.empty() ? "" : "|", feld.Feldkennung, "|", feld.ZeilenIndex, "|",
                    feld.LfdNrVordruck, "|", feld.PrivateKennNummer, "|"});
    std::string_view separator;
    for (const ErrorMessageCode& code : feld.ErrorMessageCodes) {
      // Callers know the label before the separating blank, not behind it.
      line += concat({formalLabel(feld, code), separator, code.Text});
      separator = " ";
    }
  }
  return line;
}

std::string lineWithoutErrors(const EstNdsVorsatz& vorsatz) {
  if (vorsatz.OrdNrArt != EST_NDS_VORSATZ_ORDNUNGSNUMMER) return vorsatz.Telenummer;
  return concat({vorsatz.Telenummer, "|", vorsatz.SteuerSchluessel.getSteuerNr()});
}

std::string_view shortenLine(std::string_view line, std::size_t room) {
  const std::string_view fitting = line.substr(0, room);
  const auto endsSentence = [](std::string_view text) {
    return text.ends_with('.') || text.ends_with('!');
  };
  for (std::size_t end = fitting.size(); end-- > 0;) {
    if (fitting[end] == '|' && endsSentence(fitting.substr(0, end))) return fitting.substr(0, end);
  }
  return endsSentence(fitting) ? fitting : std::string_view();
}

}  // namespace tamo
