#!/bin/sh
# The SQL script loads without a single error into a private MariaDB server, and the tables
# hold the depth records, texts and curve maxima of the wells.
# usage: check_mariadb.sh ZELCLI WRITE_DB_FIXTURE WORKDIR
set -eu
zelcli=$1 fixture=$2 work=$3
server=$(command -v mariadbd || command -v mysqld || ls /usr/sbin/mariadbd /usr/sbin/mysqld 2>/dev/null | head -n 1 || true)
[ -n "$server" ] || { echo "no MariaDB server found (Debian package mariadb-server)"; exit 1; }
command -v mariadb-install-db >/dev/null || { echo "mariadb-install-db is missing"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
# The server's files live in a short private folder: a socket path may not exceed 107 bytes.
private=$(mktemp -d /tmp/zel-mariadb.XXXXXX)
data="$private/data" sock="$private/mysqld.sock"
mkdir -p "$data"
pid=""
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$private"
}
trap stop EXIT INT TERM

mariadb-install-db --user=root --datadir="$data" --auth-root-authentication-method=normal \
    --skip-test-db > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
"$server" --no-defaults --user=root --datadir="$data" --socket="$sock" --skip-networking \
    --pid-file="$private/mysqld.pid" --log-error="$work/server.log" --innodb-buffer-pool-size=16M \
    --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --innodb-flush-method=nosync &
pid=$!

sql() { mariadb --no-defaults --socket="$sock" -uroot --default-character-set=latin1 "$@"; }
i=0
until sql -e "SELECT 1" >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 60 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "the server did not start"; cat "$work/server.log"; exit 1
    fi
    sleep 0.5
done

fail=0
check() {  # check DESCRIPTION EXPECTED QUERY
    got=$(sql -N -B -r -e "$3")
    if [ "$got" != "$2" ]; then echo "FAIL $1: expected [$2], got [$got]"; fail=1; else echo "ok   $1"; fi
}

# The fixture well: every code and text rule, a core log, a ticked curve without a file.
well=$("$fixture" "$work")
"$zelcli" export-db "$well" "$work/fixture" --sql --curves 1,2,4
sql --show-warnings < "$work/fixture/sql.ddl" > "$work/fixture.log" 2>&1 || { cat "$work/fixture.log"; exit 1; }
# Loading twice works: the database is dropped only when it exists, and then it does.
sql < "$work/fixture/sql.ddl" || exit 1
db=ZEL_100041204803W50
check "fixture rows" 8 "SELECT COUNT(*) FROM $db.WELL_DB"
check "core rows" 6 "SELECT COUNT(*) FROM $db.CORE1_DB"
check "texts inserted once" 5 "SELECT COUNT(*) FROM $db.WELL_LithoText"
check "quoted text" "SS: lt gy, f-m gr, O'Brien \"clean\" sd" "SELECT Ltext_Desc FROM $db.WELL_LithoText WHERE Ltext_ID=1"
check "backslashes" 'shale <grey> & black \ end\' "SELECT Ltext_Desc FROM $db.WELL_LithoText WHERE Ltext_ID=3"
check "engineering text" "<BG> & 'low'" "SELECT ENGText_Desc FROM $db.WELL_EngText WHERE ENGText_ID=4"
check "curve maximum" "12.38" "SELECT GAS FROM $db.WELL_DB WHERE Depth=101"
check "null value" "-999.25" "SELECT GAS FROM $db.WELL_DB WHERE Depth=100"
check "missing curve file" "NULL" "SELECT IFNULL(TVD,'NULL') FROM $db.WELL_DB WHERE Depth=100"
check "join to lookups" "SS	CLST COL	Mica	LIVE	IV" \
    "SELECT l.Lith_Desc, m.Lith_Desc, a.Acc_Desc, o.OS_Desc, w.Sneider FROM $db.WELL_DB w
       JOIN $db.Lithology l ON l.Lith_ID=w.LithUpper_ID JOIN $db.Lithology m ON m.Lith_ID=w.LithLower_ID
       JOIN $db.Accessories a ON a.Acc_ID=w.Acc2Upper_ID JOIN $db.OilStain o ON o.OS_ID=w.OS_ID WHERE w.Well_ID=2"
check "foreign keys" 34 "SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA='$db'"
check "core depth" "103.00" "SELECT MAX(Depth) FROM $db.CORE1_DB"

# The demo well with eight curves: one row per depth record, texts and maxima in place.
"$zelcli" demo "$work/Demo" --steps 400 --curves 8
"$zelcli" export-db "$work/Demo" "$work/demo" --sql
sql < "$work/demo/sql.ddl" > "$work/demo.log" 2>&1 || { cat "$work/demo.log"; exit 1; }
demo=$(sql -N -B -e "SHOW DATABASES LIKE 'ZEL\\_%'" | grep -v "^$db\$" | head -n 1)
[ -n "$demo" ] || { echo "the demo database was not created"; exit 1; }
check "demo rows" 400 "SELECT COUNT(*) FROM $demo.WELL_DB"
texts=$(grep -c "^INSERT INTO WELL_LithoText VALUES( [1-9]" "$work/demo/sql.ddl" || true)
check "demo descriptions" "$texts" "SELECT COUNT(*) FROM $demo.WELL_LithoText WHERE Ltext_ID > 0"
gas=$(grep "^INSERT INTO WELL_DB VALUES( 200," "$work/demo/sql.ddl" | awk -F, '{print $26}' | tr -d ' \r')
[ -n "$gas" ] || { echo "row 200 of the demo script has no gas value"; exit 1; }
check "demo gas maximum of row 200 ($gas)" 1 "SELECT GAS = CAST('$gas' AS DECIMAL(16,2)) FROM $demo.WELL_DB WHERE Well_ID=200"

[ $fail = 0 ] && echo "MariaDB checks passed"
exit $fail
