#!/usr/bin/env bash
# Installs the desktop entry of the viewer and the ".zelpack" file type for the current user,
# without root: opening a viewer package in the file manager then starts the viewer with it.
#   bash tools/desktop/install.sh PATH_TO_ZEL
# Files go to ${XDG_DATA_HOME:-~/.local/share}/applications and .../mime/packages.
set -euo pipefail

zel=${1:?usage: install.sh PATH_TO_ZEL}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
[ -x "$zel" ] || { echo "install.sh: no program at $zel" >&2; exit 1; }
zel=$(cd "$(dirname "$zel")" && pwd)/$(basename "$zel")

mkdir -p "$data/applications" "$data/mime/packages"
# The desktop entry's Exec key quotes a path with blanks.
exec_path=$zel
case "$zel" in *" "*) exec_path="\"$zel\"" ;; esac
sed "s|@ZEL@|${exec_path//|/\\|}|" "$here/zel-viewer.desktop.in" > "$data/applications/zel-viewer.desktop"
cp "$here/zelpack.xml" "$data/mime/packages/zel-zelpack.xml"

if command -v update-mime-database >/dev/null; then
    update-mime-database "$data/mime"
fi
if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$data/applications"
fi
if command -v xdg-mime >/dev/null; then
    XDG_DATA_HOME=$data xdg-mime default zel-viewer.desktop application/x-zelpack || true
fi
echo "desktop entry and .zelpack file type installed in $data"
