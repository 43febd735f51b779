#!/usr/bin/env bash
# Scale-out: a primary and a replica on MariaDB's own replication (two private servers; the primary
# listens on a TCP port of 127.0.0.1 chosen now, for the replica to connect to). Rigs publish to
# the primary; the office pulls from the replica once it has caught up, byte for byte; the
# replica, read-only, refuses a publish.
# usage: replica.sh ZELCLI SOURCE_DIR WORKDIR
set -u
zelcli=$1 src=$2 work=$3
here="$src/office/tests/server"
. "$here/mariadb.sh"
. "$here/checks.sh"
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)

port=$(free_port)
server_start primary --server-id=1 --log-bin=primary-bin --binlog-format=ROW --port="$port" || exit 1
server_start replica --server-id=2 --read-only=ON --relay-log=replica-relay || exit 1
sql primary -e "CREATE USER 'repl'@'127.0.0.1' IDENTIFIED BY 'repl pass';
                GRANT REPLICATION SLAVE ON *.* TO 'repl'@'127.0.0.1'"
start=$(sql primary -N -B -e "SELECT @@gtid_binlog_pos")
sql replica -e "SET GLOBAL gtid_slave_pos = '$start';
                CHANGE MASTER TO MASTER_HOST = '127.0.0.1', MASTER_PORT = $port, MASTER_USER = 'repl',
                  MASTER_PASSWORD = 'repl pass', MASTER_USE_GTID = slave_pos;
                START SLAVE" || { bad "the replica does not start"; finish; }
caught_up() { # waits until the replica has applied everything the primary wrote
    local pos
    pos=$(sql primary -N -B -e "SELECT @@gtid_binlog_pos")
    [ "$(sql replica -N -B -e "SELECT MASTER_GTID_WAIT('$pos', 60)")" = 0 ]
}

primary="mariadb://root@localhost/zel?socket=$(server_socket primary)"
replica="mariadb://root@localhost/zel?socket=$(server_socket replica)"
key="100/04-12-048-03W5/00"
mkdir -p "$work/home"
z() { "$zelcli" --home "$work/home" "$@" < /dev/null; }

z server-init --server "$primary" > /dev/null 2>&1 || bad "server-init on the primary"
"$zelcli" demo "$work/rig/DEMO" --curves 8 > /dev/null
out=$(z publish "$work/rig/DEMO" --server "$primary" 2>&1) || bad "publish to the primary: $out"
caught_up && ok "the replica caught up" || bad "the replica did not catch up: $(sql replica -e 'SHOW SLAVE STATUS\G')"
out=$(z pull "$key" --server "$replica" --out "$work/pulled" 2>&1) || bad "pull from the replica: $out"
same_folder "the well pulled from the replica is byte-identical" "$work/rig/DEMO" "$work/pulled/DEMO"

z erase "$work/rig/DEMO" --from 2000 --to 2100 --fields oilstain,porosity > /dev/null || bad "erase failed"
out=$(z publish "$work/rig/DEMO" --server "$primary" 2>&1) || bad "republish to the primary: $out"
caught_up && ok "the replica caught up again" || bad "the replica did not catch up again"
z pull "$key" --server "$replica" --out "$work/pulled" --replace > /dev/null 2>&1 || bad "pull --replace from the replica"
same_folder "the republished well pulled from the replica is byte-identical" "$work/rig/DEMO" "$work/pulled/DEMO"
check "the replica lists the well as published from the rig" \
    "$(sed -n 's/^InstallationId=//p' "$work/home/zel.ini")" \
    "$(sql replica -N -B zel -e "SELECT Installation FROM Wells WHERE WellKey = '$key'")"

# A rig's user (made on the primary, replicated) cannot write to the read-only replica.
sql primary -e "CREATE USER 'rig'@'localhost' IDENTIFIED BY 'rig pass'; GRANT ALL ON zel.* TO 'rig'@'localhost'"
caught_up || bad "the replica did not take the new user"
mkdir -p "$work/rig-home"
out=$(echo "rig pass" | "$zelcli" --home "$work/rig-home" publish "$work/rig/DEMO" --take-over \
    --server "mariadb://rig@localhost/zel?socket=$(server_socket replica)" 2>&1)
check "a publish to the replica fails" 1 "$?"
contains "the replica's refusal says to publish to the primary" "takes no changes (it is read-only, as a replica is)" "$out"

server_stop replica
server_stop primary
finish
