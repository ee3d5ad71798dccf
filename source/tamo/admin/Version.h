#pragma once

// Macros, because the resource compiler reads them too.
#define TAMODATA_PRODUCT_VERSION 2008, 4, 8, 19604
#define TAMODATA_PRODUCT_VERSION_TEXT "2008, 4, 8, 19604"
#define TAMODATA_FILE_VERSION 2008, 12, 18, 0
#define TAMODATA_FILE_VERSION_TEXT "2008, 12, 18, 0"
