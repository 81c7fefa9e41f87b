#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Preferences whose keys and values are both stored enciphered, which keeps them from casual editing. An
// entry that does not decipher, or is not what is asked for, reads as absent.
namespace game::SecurePlayerPrefs {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);

std::string GetString(std::string_view key);
std::int64_t GetInt(std::string_view key, std::int64_t absent = 0);
float GetFloat(std::string_view key);
bool GetBool(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// Clears the whole preference store, plain entries too.
void DeleteAll();
void Save();

}  // namespace game::SecurePlayerPrefs
