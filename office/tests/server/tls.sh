#!/usr/bin/env bash
# TLS: against a private server that offers it (on a TCP port of 127.0.0.1 chosen now, with a
# certificate made for the test), the link is encrypted without being asked to, and --tls is
# satisfied; a user the server admits only over TLS proves it.
# usage: tls.sh ZELCLI SOURCE_DIR WORKDIR
set -u
zelcli=$1 src=$2 work=$3
here="$src/office/tests/server"
. "$here/mariadb.sh"
. "$here/checks.sh"
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)

certs="$work/certs"
mkdir -p "$certs"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=zel test office" \
    -keyout "$certs/server-key.pem" -out "$certs/server-cert.pem" > "$certs/openssl.log" 2>&1 ||
    { cat "$certs/openssl.log"; bad "no test certificate"; finish; }
port=$(free_port)
server_start office --port="$port" --ssl-cert="$certs/server-cert.pem" --ssl-key="$certs/server-key.pem" || exit 1
check "the server offers TLS" YES "$(sql office -N -B -e "SELECT @@have_ssl")"
sql office -e "CREATE DATABASE zel; CREATE USER 'rig'@'%' IDENTIFIED BY 'rig pass' REQUIRE SSL;
               GRANT ALL ON zel.* TO 'rig'@'%'"
url="mariadb://rig@127.0.0.1:$port/zel"
"$zelcli" demo "$work/rig/DEMO" --steps 200 --curves 8 > /dev/null

mkdir -p "$work/home"
out=$(echo "rig pass" | "$zelcli" --home "$work/home" publish "$work/rig/DEMO" --server "$url" 2>&1)
check "without --tls a user admitted only over TLS publishes" 0 "$?"
contains "the publish went through" "200 steps written" "$out"
out=$("$zelcli" --home "$work/home" pull "100/04-12-048-03W5/00" --server "$url" --tls --out "$work/pulled" \
    < /dev/null 2>&1)
check "--tls is satisfied by the server's TLS" 0 "$?"
same_folder "the well pulled over TLS is byte-identical" "$work/rig/DEMO" "$work/pulled/DEMO"
out=$("$zelcli" --home "$work/home" wells --server "$url" --tls < /dev/null 2>&1)
contains "wells over TLS" "100/04-12-048-03W5/00" "$out"

server_stop office
finish
