/*
 * Drives the library through its C exports so that it can be timed and compared like any other
 * Store. The return lives in the library and not in the object, so write must come before the
 * queries, which find it by a key and year from the same tax data. Texts and arrays it hands out
 * are copied or measured first and then given back through its release calls.
 */
#include "LibraryStore.h"

#include <cstring>
#include <stdexcept>

#include "FormQuestions.h"
#include "tamo/wrapper/native/tamodata.h"

namespace bench {

LibraryStore::~LibraryStore() { _ResetDB(); }

void LibraryStore::write(const Workload& work) {
  if (_WriteFields(work.edsV.c_str(), work.edsD.c_str(), "", "", "") != 0) {
    throw std::runtime_error("the return was rejected");
  }
}

std::vector<int> LibraryStore::checkForms(const TaxReturn& tax) {
  const SteuerFallSchluessel key = tax.key();
  std::vector<int> answers;
  for (const FormQuestion& row : kFormQuestions) answers.push_back(row.ask(&key, tax.jahr.c_str()));
  return answers;
}

std::vector<std::string> LibraryStore::readValues(const TaxReturn& tax) {
  const SteuerFallSchluessel key = tax.key();
  std::vector<std::string> values;
  values.reserve(tax.parts.size());
  for (const TaxReturn::Part& part : tax.parts) {
    char* wert = nullptr;
    _getWertFromTableEndsDField(&key, tax.jahr.c_str(), part.feldkennung.c_str(),
                                part.zeilenIndex.c_str(), part.lfdNrVordruck.c_str(), &wert);
    // A pointer still null becomes the empty text, as a missing row does in Statement::text, so
    // both sides can be compared.
    values.emplace_back(wert ? wert : "");
    _releaseMemory(wert);
  }
  return values;
}

int LibraryStore::fetchPrintFields() {
  TamoWrapperArray* fields = nullptr;
  _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(&fields);
  const int count = fields->count;
  _releaseTamoWrapperArray(fields);
  return count;
}

void LibraryStore::recordErrors(const TaxReturn& tax) {
  // A formal error costs most: the report adds the description of its field.
  constexpr long kFormalError = 10093;
  const SteuerFallSchluessel key = tax.key();
  for (const TaxReturn::Part& part : tax.parts) {
    _FillDB_Errorcode(&key, tax.jahr.c_str(), part.feldkennung.c_str(), part.zeilenIndex.c_str(),
                      part.lfdNrVordruck.c_str(), kFormalError);
  }
}

std::size_t LibraryStore::fetchErrorReport() {
  char* report = nullptr;
  _getErrorsAsXML(&report);
  const std::size_t length = std::strlen(report);
  _releaseMemory(report);
  return length;
}

}  // namespace bench
