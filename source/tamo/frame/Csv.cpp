#include "tamo/frame/Csv.h"

const std::string CSV_SEPARATOR = ";";
