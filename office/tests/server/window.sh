#!/usr/bin/env bash
# The office entries of the program's window against a private MariaDB server (its own socket, no
# TCP port): runs the window test program with the server's address.
# usage: window.sh TEST_PROGRAM SOURCE_DIR WORKDIR
set -u
program=$1 src=$2 work=$3
here="$src/office/tests/server"
. "$here/mariadb.sh"
. "$here/checks.sh"
rm -rf "$work" && mkdir -p "$work"

server_start window || exit 1
sql window -e "CREATE DATABASE zel"
out=$(ZEL_OFFICE_SERVER_URL="mariadb://root@localhost/zel?socket=$(server_socket window)" \
    QT_QPA_PLATFORM=offscreen "$program" 2>&1)
status=$?
echo "$out"
check "the window test program passed" 0 "$status"
check "the server holds the well taken over" 2 \
    "$(sql window -N -B -r zel -e "SELECT Revision FROM Wells WHERE WellKey = '100/04-12-048-03W5/00'")"
server_stop window
finish
