#!/usr/bin/env bash
# The office database on a private MariaDB server (its own socket, no TCP port): set-up, publish,
# pull byte for byte, incremental and idempotent publishing, values that would be injections in
# string SQL, the three office queries, two rigs publishing at once, conflicts, and the errors of
# a wrong password, a missing server or database, a required TLS link and other schema versions.
# usage: roundtrip.sh ZELCLI SOURCE_DIR WORKDIR EDIT_TOOL
set -u
zelcli=$1 src=$2 work=$3 edit=$4
here="$src/office/tests/server"
. "$here/mariadb.sh"
. "$here/checks.sh"
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)

server_start office || exit 1
sock=$(server_socket office)
url="mariadb://root@localhost/zel?socket=$sock"
key="100/04-12-048-03W5/00"
home="$work/home"
mkdir -p "$home"
z() { "$zelcli" --home "$home" "$@" < /dev/null; }
q() { sql office -N -B -r zel -e "$1"; }

echo "--- an office sets up its database"
out=$(z server-init --server "$url" 2>&1)
contains "server-init creates the tables" "schema version 2" "$out"
check "the version row" 2 "$(q 'SELECT version FROM schema_version')"
out=$(z server-init --server "$url" 2>&1)
contains "server-init again changes nothing" "has schema version 2 already" "$out"

echo "--- publish the demo well and pull it back"
"$zelcli" demo "$work/rig/DEMO" --curves 8 > /dev/null
mkdir -p "$work/rig/DEMO/records/empty"
out=$(z publish "$work/rig/DEMO" --server "$url" 2>&1) || bad "first publish: $out"
contains "first publish sends every step" "2000 steps written" "$out"
check "steps on the server" 2000 "$(q 'SELECT COUNT(*) FROM Steps')"
check "samples on the server" 16000 "$(q 'SELECT COUNT(*) FROM CurveSamples')"
out=$(z pull "$key" --server "$url" --out "$work/pulled" 2>&1) || bad "pull: $out"
check "pull names the folder it wrote" "$work/pulled/DEMO" "$out"
same_folder "the pulled folder is byte-identical" "$work/rig/DEMO" "$work/pulled/DEMO"

echo "--- publishing again changes nothing"
tables="Wells, Steps, CurveSamples, LithoText, EngText, Curves, CurveScales, WellFiles, FileChunks"
before=$(q "CHECKSUM TABLE $tables")
out=$(z publish "$work/rig/DEMO" --server "$url" 2>&1)
contains "a second publish finds nothing to send" "nothing changed since revision 1" "$out"
check "every table as it was" "$before" "$(q "CHECKSUM TABLE $tables")"

echo "--- ten steps change: an edit, an erase and a curve import"
mkdir -p "$work/before" && cp -r "$work/rig/DEMO" "$work/before/"
steps_dump() { q "SELECT Depth, HEX(Record), HEX(Hash), Revision FROM Steps ORDER BY Depth"; }
samples_dump() { q "SELECT Depth, Curve, HEX(Samples), MaxSample FROM CurveSamples ORDER BY Depth, Curve"; }
steps_dump > "$work/steps.before"
samples_dump > "$work/samples.before"
"$edit" "$work/rig/DEMO" 1200 1204 1208 --text "SS: lt gy, f gr, edited" || bad "the edit tool failed"
z erase "$work/rig/DEMO" --from 3000 --to 3006 --fields lithology > /dev/null || bad "erase failed"
cat > "$work/gas.las" <<'LAS'
~VERSION INFORMATION
 VERS.                  2.0 :   CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.                  NO  :   ONE LINE PER DEPTH STEP
~WELL INFORMATION
 STRT.M              2000.0000 :
 STOP.M              2004.0000 :
 STEP.M                 2.0000 :
 NULL.               -999.25 :
~CURVE INFORMATION
 DEPT.M                  :  DEPTH
 GAS .UNITS              :  GAS
~A
2000.0  1234.5
2002.0  2345.5
2004.0  3456.5
LAS
z import-las "$work/rig/DEMO" "$work/gas.las" --depth DEPT --pair GAS=.GAS > /dev/null || bad "import failed"
expected=$(python3 "$here/changed_steps.py" "$work/before/DEMO" "$work/rig/DEMO")
check "the files say ten steps changed" 10 "$(echo "$expected" | wc -l)"
out=$(z publish "$work/rig/DEMO" --server "$url" 2>&1)
contains "the republish sends ten steps" "revision 2: 10 steps written, 0 removed" "$out"
check "the steps of revision 2 are those ten" "$expected" \
    "$(q 'SELECT Depth FROM Steps WHERE Revision = (SELECT Revision FROM Wells) ORDER BY Depth')"
steps_dump > "$work/steps.after"
samples_dump > "$work/samples.after"
changed_rows() { diff "$1" "$2" | grep '^[<>]' | cut -c3- | cut -f1 | sort -un; }
check "only those step rows differ" "$expected" "$(changed_rows "$work/steps.before" "$work/steps.after")"
sample_rows=$(changed_rows "$work/samples.before" "$work/samples.after")
extra=$(comm -13 <(echo "$expected") <(echo "$sample_rows"))
check "no sample row outside those steps differs" "" "$extra"
check "the three imported steps' gas rows differ" 3 "$(echo "$sample_rows" | wc -l)"
z pull "$key" --server "$url" --out "$work/pulled" --replace > /dev/null 2>&1 || bad "pull --replace failed"
same_folder "the pulled folder is byte-identical after the changes" "$work/rig/DEMO" "$work/pulled/DEMO"

echo "--- the three office queries"
for name in oil-stain-in-field max-gas-per-well descriptions-between-depths; do
    if python3 -c 'import sys; sys.exit(open(sys.argv[2]).read().strip() not in open(sys.argv[1]).read())' \
        "$src/README.md" "$src/office/queries/$name.sql"; then
        ok "the README shows $name.sql as it is"
    else
        bad "the README does not show $name.sql as it is"
    fi
done
oil=$(sql office -N -B zel < "$src/office/queries/oil-stain-in-field.sql" | wc -l)
check "steps with oil stain in the field" "$(python3 "$here/well_facts.py" "$work/rig/DEMO" oilstain)" "$oil"
gas=$(sql office -N -B zel < "$src/office/queries/max-gas-per-well.sql")
want=$(python3 "$here/well_facts.py" "$work/rig/DEMO" maxgas)
got=$(echo "$gas" | cut -f3)
if python3 -c 'import sys; a, b = float(sys.argv[1]), float(sys.argv[2]); sys.exit(abs(a - b) > 1e-5 * abs(a))' \
    "$want" "$got"; then ok "maximum gas of the well ($got)"; else bad "maximum gas: expected $want, got [$gas]"; fi
desc=$(sql office -N -B zel < "$src/office/queries/descriptions-between-depths.sql" | wc -l)
check "descriptions between 1500 and 1700" "$(python3 "$here/well_facts.py" "$work/rig/DEMO" descriptions 1500 1700)" \
    "$desc"

echo "--- values that would be injections in string SQL are stored exactly"
inj='O'"'"'Brien "x"; DROP TABLE Steps; --'
z header "$work/rig/DEMO" --set "Company=$inj" > /dev/null || bad "header --set failed"
"$edit" "$work/rig/DEMO" 1300 --text "$inj" || bad "the edit tool failed"
out=$(z publish "$work/rig/DEMO" --server "$url" 2>&1) || bad "publish of the injection-shaped values: $out"
check "the company as typed" "$inj" "$(q 'SELECT Company FROM Wells')"
check "the description as typed" "$inj" \
    "$(q 'SELECT t.Ltext_Desc FROM Steps s JOIN LithoText t ON t.WellId = s.WellId AND t.Ltext_ID = s.Ltext_ID WHERE s.Depth = 1300')"
check "every step still there" 2000 "$(q 'SELECT COUNT(*) FROM Steps')"
z pull "$key" --server "$url" --out "$work/pulled" --replace > /dev/null 2>&1 || bad "pull --replace failed"
same_folder "the pulled folder is byte-identical with those values" "$work/rig/DEMO" "$work/pulled/DEMO"
listing=$(z wells --server "$url" --json)
contains "wells --json lists the well" "\"well\": \"$key\"" "$listing"
contains "wells --json gives its depth range" '"top": 1000, "bottom": 4998' "$listing"
contains "wells --json names the publishing installation" \
    "\"installation\": \"$(sed -n 's/^InstallationId=//p' "$home/zel.ini")\"" "$listing"
contains "wells --json gives the publish time" '"publishedAt": "20' "$listing"

echo "--- two rigs publish two wells at once"
for rig in A B; do
    mkdir -p "$work/home$rig"
    "$zelcli" demo "$work/rig$rig/WELL$rig" --steps 3000 --curves 8 > /dev/null
    "$zelcli" header "$work/rig$rig/WELL$rig" --set "Uwi=100/0$([ $rig = A ] && echo 1 || echo 2)-01-001-01W5/" \
        --set "Field=Twin" > /dev/null
done
"$zelcli" --home "$work/homeA" publish "$work/rigA/WELLA" --server "$url" < /dev/null > "$work/A.out" 2>&1 &
pa=$!
"$zelcli" --home "$work/homeB" publish "$work/rigB/WELLB" --server "$url" < /dev/null > "$work/B.out" 2>&1 &
pb=$!
wait $pa && ok "rig A published" || bad "rig A: $(cat "$work/A.out")"
wait $pb && ok "rig B published" || bad "rig B: $(cat "$work/B.out")"
check "two wells of the field, each whole" "$(printf '2\t6000')" \
    "$(q "SELECT COUNT(DISTINCT w.WellId), COUNT(*) FROM Steps s JOIN Wells w ON w.WellId = s.WellId WHERE w.Field = 'Twin' AND w.State = 'complete'")"
check "by two installations" 2 "$(q "SELECT COUNT(DISTINCT Installation) FROM Wells WHERE Field = 'Twin'")"
for rig in A B; do
    z pull "100/0$([ $rig = A ] && echo 1 || echo 2)-01-001-01W5/00" --server "$url" --out "$work/pulled$rig" > /dev/null 2>&1 ||
        bad "pull of rig $rig's well"
    same_folder "rig $rig's well is byte-identical" "$work/rig$rig/WELL$rig" "$work/pulled$rig/WELL$rig"
done

echo "--- a publish that loses a lock conflict runs its transaction again"
# Another client holds rig A's well row past the server's lock wait; the first attempt times out.
q "SET GLOBAL innodb_lock_wait_timeout = 1"
"$zelcli" header "$work/rigA/WELLA" --set "Field=Twin A" > /dev/null
sql office zel -e "START TRANSACTION; SELECT WellId FROM Wells WHERE Field = 'Twin' FOR UPDATE; DO SLEEP(3); COMMIT" \
    > /dev/null &
holder=$!
i=0
until [ "$(q "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_mysql_thread_id <> CONNECTION_ID()")" -gt 0 ] ||
    [ $i -gt 100 ]; do
    i=$((i + 1))
    sleep 0.05
done
out=$("$zelcli" --home "$work/homeA" publish "$work/rigA/WELLA" --server "$url" < /dev/null 2>&1) ||
    bad "a publish held up by a lock: $out"
wait $holder
q "SET GLOBAL innodb_lock_wait_timeout = 50"
check "the held-up publish landed" "$(printf 'Twin A\tcomplete')" \
    "$(q "SELECT Field, State FROM Wells WHERE WellKey = '100/01-01-001-01W5/00'")"

echo "--- a well published from another installation"
out=$("$zelcli" --home "$work/homeA" publish "$work/rig/DEMO" --server "$url" < /dev/null 2>&1)
check "refused" 1 "$?"
contains "the refusal names the other installation" "published last from another installation" "$out"
contains "the refusal tells how to take it over" "--take-over" "$out"
out=$("$zelcli" --home "$work/homeA" publish "$work/rig/DEMO" --server "$url" --take-over < /dev/null 2>&1)
contains "taken over" "taken over from installation" "$out"
check "the server records the new publisher" "$(sed -n 's/^InstallationId=//p' "$work/homeA/zel.ini")" \
    "$(q "SELECT Installation FROM Wells WHERE WellKey = '$key'")"

echo "--- a well another connection is publishing right now"
lock=$(python3 -c 'import hashlib, struct, sys
k = sys.argv[1].encode()
print("zel_publish_" + hashlib.sha256(struct.pack("<q", len(k)) + k).hexdigest()[:24])' "$key")
sql office -e "DO GET_LOCK('$lock', 0); DO SLEEP(4)" &
holder=$!
i=0
until [ "$(q "SELECT IS_USED_LOCK('$lock') IS NOT NULL")" = 1 ] || [ $i -gt 100 ]; do
    i=$((i + 1))
    sleep 0.05
done
out=$("$zelcli" --home "$work/homeA" publish "$work/rig/DEMO" --server "$url" < /dev/null 2>&1)
contains "a second publish of the well is refused" "is being published to the office server" "$out"
wait $holder

echo "--- errors"
sql office -e "CREATE USER 'rig'@'localhost' IDENTIFIED BY 'right pass'; GRANT ALL ON zel.* TO 'rig'@'localhost'"
rigurl="mariadb://rig@localhost/zel?socket=$sock"
mkdir -p "$work/homeR"
out=$(echo "wrong" | "$zelcli" --home "$work/homeR" wells --server "$rigurl" 2>&1)
check "a wrong password fails" 1 "$?"
contains "a wrong password is named as such" "refused the login: the password is wrong" "$out"
lacks "a wrong password is not kept" "wrong" "$(cat "$work/homeR/zel.ini" 2>/dev/null)"
out=$(echo "right pass" | "$zelcli" --home "$work/homeR" wells --server "$rigurl" 2>&1) || bad "the right password: $out"
contains "the right password lists the wells" "$key" "$out"
check "the settings file is its owner's only" 600 "$(stat -c %a "$work/homeR/zel.ini")"
contains "the password is kept in the settings" "right pass" "$(cat "$work/homeR/zel.ini")"
out=$("$zelcli" --home "$work/homeR" wells --server "$rigurl" < /dev/null 2>&1) || bad "the kept password: $out"
contains "the kept password serves the next command" "$key" "$out"
out=$(z wells --server "mariadb://root@localhost/zel?socket=$work/no-such.sock" 2>&1)
check "no server fails" 1 "$?"
contains "no server is named as such" "No office server answers at root@localhost/zel (socket $work/no-such.sock)" "$out"
out=$(z wells --server "mariadb://root@localhost/nosuch?socket=$sock" 2>&1)
contains "a missing database is named as such" "has no such database" "$out"
out=$(z wells --server "$url" --tls 2>&1)
check "a required TLS link fails on a server without TLS" 1 "$?"
contains "the TLS refusal says why" "is not encrypted, and TLS was required" "$out"
out=$(z publish "$work/rig/DEMO" --server "mariadb://root:secret@localhost/zel?socket=$sock" 2>&1)
contains "a password in the address is refused" "never given on the command line" "$out"

echo "--- other schema versions"
q "UPDATE schema_version SET version = 99"
for cmd in "publish $work/rig/DEMO" "pull $key --out $work/x" "wells"; do
    # shellcheck disable=SC2086
    out=$(z $cmd --server "$url" 2>&1)
    contains "a newer schema is refused by ${cmd%% *}" "has schema version 99; this program works with version 2" "$out"
done
q "UPDATE schema_version SET version = 2"
z server-init --sql --database old > "$work/old.sql"
sql office < "$work/old.sql" || bad "the SQL file does not load"
sql office old -e "DROP TABLE Lithology, Accessories, OilStain, PorType, GrainSize; UPDATE schema_version SET version = 1"
oldurl="mariadb://root@localhost/old?socket=$sock"
out=$(z wells --server "$oldurl" 2>&1)
contains "a reader refuses an older schema" "has schema version 1; this program works with version 2" "$out"
out=$(z publish "$work/rig/DEMO" --server "$oldurl" 2>&1) || bad "publish to the old schema: $out"
contains "a publish brings an older schema forward" "brought from schema version 1 to 2" "$out"
check "with the lookup tables of version 2" 6 "$(sql office -N -B old -e 'SELECT COUNT(*) FROM OilStain')"
z server-init --sql --database fromfile | sql office || bad "the SQL file does not load"
out=$(z publish "$work/rig/DEMO" --server "mariadb://root@localhost/fromfile?socket=$sock" 2>&1)
lacks "a database made from the SQL file needs no migration" "schema version" "$out"
contains "and takes a publish" "2000 steps written" "$out"

server_stop office
finish
