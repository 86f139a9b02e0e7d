#pragma once
// One committed write to a library table, as the realtime service announces it.

#include <nlohmann/json.hpp>
#include <string>

#include "rest/table_catalog.hpp"

namespace hinova::server {

struct RowChange {
  const TableSpec* table = nullptr;
  std::string type;                                      // "INSERT", "UPDATE" or "DELETE"
  nlohmann::json record = nlohmann::json::object();      // new row; empty for DELETE
  nlohmann::json old_record = nlohmann::json::object();  // old row; empty for INSERT
  std::string commit_timestamp;                          // 2026-08-21T10:00:00.123Z

  // The owner whose channels may see this change: the new row's, or the old row's for DELETE.
  std::string owner() const {
    const auto& row = type == "DELETE" ? old_record : record;
    return row.contains("user_id") && row["user_id"].is_string() ? row["user_id"].get<std::string>() : std::string();
  }
};

}  // namespace hinova::server
