/*
 * Joins reading and decoding of an asset; the bytes need to live only until Decode returns, since
 * the records own their data.
 */
#pragma once

#include <string>

#include "Data/Utils/DbDictionary.h"
#include "Data/Utils/DbMeta.h"
#include "Data/Utils/TableAssets.h"

// Reads one table asset into its dictionary.
template <typename T, typename U>
class DbParser {
public:
    DbDictionary<T, U> GetDataAsDictionary(const std::string& fileName) const {
        std::string bytes = TableAssets::ReadBytes(fileName);
        return DbDictionary<T, U>(DbMeta<T>::Decode(bytes, fileName).Meta);
    }
};
