#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "host/stage_data.h"
#include "platform/custom_data.h"
#include "platform/geometry.h"

// Checked reading of the level data's values. Whatever does not fit is an Error that names its file and line.
namespace qv::host {

std::string Where(const toml::source_region& pSource);
[[noreturn]] void Reject(const toml::node& pNode, std::string_view pWhy);

void AllowKeys(const toml::table& pTable, std::initializer_list<std::string_view> pKeys);

bool AsBool(const toml::node& pNode);
int AsInt(const toml::node& pNode, int pLeast = -kLargestNumber, int pMost = kLargestNumber);
double AsReal(const toml::node& pNode);
const std::string& AsString(const toml::node& pNode);
Vec2 AsVec2(const toml::node& pNode);
const toml::array& AsArray(const toml::node& pNode);
const toml::table& AsTable(const toml::node& pNode);
std::vector<std::string> AsStrings(const toml::node& pNode);

// Adds a table of keys and values to the store.
void ReadCustomData(const toml::node& pNode, CustomData& pData);
// Adds a list of keys, each with its own name as its string.
void ReadAliases(const toml::node& pNode, CustomData& pData);

}  // namespace qv::host
