#!/usr/bin/env bash
# Checks the desktop integration: installs it into a scratch data folder, validates the desktop
# entry, and looks the ".zelpack" type up in the MIME database it built.
#   bash tools/desktop/check.sh PATH_TO_ZEL
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
XDG_DATA_HOME=$scratch bash "$here/install.sh" "$1" >/dev/null

entry=$scratch/applications/zel-viewer.desktop
desktop-file-validate "$entry"
grep -q "^Exec=.*zel\"\? %f$" "$entry" || { echo "Exec line wrong: $(grep ^Exec "$entry")"; exit 1; }
grep -q "^MimeType=application/x-zelpack;$" "$entry" || { echo "MimeType line missing"; exit 1; }
xmllint --noout "$here/zelpack.xml"
grep -q "application/x-zelpack:\*\.zelpack" "$scratch/mime/globs2" || { echo "*.zelpack not in the MIME globs"; exit 1; }
grep -q "application/x-zelpack application/zip" "$scratch/mime/subclasses" || { echo "not a kind of ZIP"; exit 1; }
grep -q "application/x-zelpack=zel-viewer.desktop" "$scratch/applications/mimeinfo.cache" ||
    { echo "the viewer is not registered for .zelpack"; exit 1; }
echo "desktop entry and .zelpack type are valid"
