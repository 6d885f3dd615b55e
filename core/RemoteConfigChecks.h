#pragma once

#include <string>
#include <string_view>

// Whether a remote-configuration value may be used for `key`: it must parse
// into that key's records and keep within their ranges (weights, counts,
// levels, item ids). Returns "" when it may, else what is wrong and where.
// Keys whose records belong to parts not built yet only need to be JSON of
// the right kind (a list or an object).
std::string CheckRemotePayload(const std::string& key, std::string_view text);

// Item ids are three whole numbers joined by underscores ("202_4_5").
bool IsItemId(std::string_view id);
