/*
 * Gives the base class's virtual destructor its definition, inside this library.
 */
#include "tamoutil/TamoObject.h"

TamoObject::~TamoObject() = default;
