/*
 * Describes the host as Windows, leaving any other field at its default.
 */
#include "platform/desktop/desktop_host.hpp"

namespace quorvash {

Host desktop_host() { return {.os = Os::windows}; }

}  // namespace quorvash
