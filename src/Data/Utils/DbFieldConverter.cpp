/*
 * Gets a field's text through its virtual GetValue, gives "null" for a null pointer, and refuses
 * reading by throwing.
 */
#include "Data/Utils/DbFieldConverter.h"

std::string DbFieldConverter::Write(const DbField<>* field) { return field ? field->GetValue() : std::string("null"); }

void DbFieldConverter::Read(std::string_view) { throw NotImplemented(); }

DbFieldConverter::NotImplemented::NotImplemented()
    : std::runtime_error("DbFieldConverter: reading a field from JSON is not implemented") {}
