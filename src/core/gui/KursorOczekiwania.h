#pragma once

namespace core {

// The hourglass while the object lives: shown at construction, the previous
// cursor back when the scope ends, also by an error.
class KursorOczekiwania
{
public:
    KursorOczekiwania();
    ~KursorOczekiwania();
    KursorOczekiwania(const KursorOczekiwania &) = delete;
    KursorOczekiwania &operator=(const KursorOczekiwania &) = delete;
};

} // namespace core
