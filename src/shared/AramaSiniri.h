#pragma once

// The longest quick-search text, in characters: the catalogue's search procedures (ap_HizliStok,
// ap_Liste and the others) refuse a longer one (SQLSTATE 22001) at this bound. A search names a
// product by a few words of its name (at most 100 characters), a code (35) or an OEM number (40):
// 200 hold any of them.
inline constexpr int AramaMetniSiniri = 200;
