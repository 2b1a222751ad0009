#include "engine/Text/FontLocator.h"

namespace Engine {

// A browser has no installed fonts to look through: the site carries each language's font in the
// resource store (TextLanguage::FontPath), which Font::LoadFromStore finds before it asks here.
std::optional<FontLocator::Face> FontLocator::ForLanguage(std::string_view) { return std::nullopt; }

// No face comes from here, so none is asked about.
bool FontLocator::Covers(const Face&, std::string_view) { return false; }

} // namespace Engine
