#pragma once

#include "FormQuestions.h"
#include "Sqlite.h"
#include "Store.h"

namespace bench {

/// The baseline: the same data under the same six indexes, in an SQLite database in memory. Each
/// operation is one transaction of prepared statements, and every query searches an index. It gets
/// the benefit of the doubt: it checks no input, keeps no journal, stores the header as one text
/// and looks a return up once for each operation.
class SqliteStore : public Store {
 public:
  SqliteStore();

  void write(const Workload& work) override;
  std::vector<int> checkForms(const TaxReturn& tax) override;
  std::vector<std::string> readValues(const TaxReturn& tax) override;

 private:
  int idOf(const TaxReturn& tax);
  int answer(int id, const FormQuestion& row);

  Database database_;
  Statement begin_;
  Statement commit_;
  Statement deleteHeaders_;
  Statement deleteParts_;
  Statement insertHeader_;
  Statement insertPart_;
  Statement findHeader_;
  Statement findValue_;
  Statement hasList_;
  Statement hasListInCopy_;
  Statement copiesOfList_;
  Statement linesOfVL_;
};

}  // namespace bench
