#pragma once
// A folder under a location that other accounts can write to (a shared /tmp), made so that only
// this account can list it or put files into it.
#include <QString>

namespace view_util_impl {

// Makes every missing folder from the base down to the path with owner-only access, and accepts
// an existing one only when it is a real folder (no link) of this account, taking away any access
// of others. The base must exist. False with the reason when a folder cannot be trusted or made.
bool ensureOwnerOnlyFolder(const QString& base, const QString& relativePath, QString* reason);

}  // namespace view_util_impl
