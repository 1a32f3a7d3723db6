#pragma once

// What the objects of the twisting path and of its fountain know of each other.

namespace qv::s03 {

// The polygons as which the path and the vault spot pass their clicks to the man.
enum Topic { kAnyTopic, kVaultTopic };

// The flag behind "VaultState", and the vault spot's cell.
enum VaultProgress { kVaultCovered, kVaultUncovered, kVaultOpened, kVaultEmptied };

}  // namespace qv::s03
