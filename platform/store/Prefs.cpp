/*
 * Forwards each preference call to the store that Store() picks at that moment, so a rebinding
 * takes effect from the next call on. Binding swaps only a pointer: values written to the previous
 * store are not carried over, and Bind must not run while another thread is inside a call.
 */
#include "platform/store/Prefs.h"

#include <cstdio>
#include <memory>

namespace hs {
namespace {

PreferenceStore* bound = nullptr;

// Created on first use and kept until exit, so values set while nothing was bound are still there
// after a later Bind(nullptr).
PreferenceStore& BuiltIn() {
  static const std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
  return *store;
}

}  // namespace

void Prefs::Bind(PreferenceStore* store) { bound = store; }

PreferenceStore& Prefs::Store() { return bound ? *bound : BuiltIn(); }

void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

int Prefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

float Prefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }

void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

void Prefs::DeleteAll() { Store().DeleteAll(); }

bool Prefs::Save() {
  if (Store().Save()) return true;
  std::fprintf(stderr, "preference store: save failed: %s\n", Store().LastError().c_str());
  return false;
}

}  // namespace hs
