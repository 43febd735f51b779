# Private MariaDB servers for the office tests, sourced by the test scripts (bash).
#   server_start NAME [mariadbd options...]   a fresh server in its own folder, on its own socket
#   server_stop NAME | server_kill NAME       a clean shutdown | kill -9
#   server_restart NAME                       start it again on its data, with the same options
#   sql NAME [mariadb client options...]      the client as root on the server's socket
#   free_port                                 a TCP port of 127.0.0.1 nobody listens on now
# Every server lives below one short private folder (a socket path may not exceed 107 bytes) and
# every server still running is stopped when the script ends.

zel_private=$(mktemp -d /tmp/zel-office.XXXXXX)
declare -A zel_pid zel_opts

zel_server_bin=$(command -v mariadbd || command -v mysqld || ls /usr/sbin/mariadbd /usr/sbin/mysqld 2>/dev/null | head -n 1 || true)

server_dir() { echo "$zel_private/$1"; }
server_socket() { echo "$zel_private/$1/sock"; }

zel_cleanup() {
    local name
    for name in "${!zel_pid[@]}"; do
        kill -9 "${zel_pid[$name]}" 2>/dev/null || true
        wait "${zel_pid[$name]}" 2>/dev/null || true
    done
    rm -rf "$zel_private"
}
trap zel_cleanup EXIT INT TERM

sql() {
    local name=$1
    shift
    mariadb --no-defaults --socket="$(server_socket "$name")" -uroot "$@"
}

zel_launch() {
    local name=$1 dir
    dir=$(server_dir "$name")
    # shellcheck disable=SC2086
    "$zel_server_bin" --no-defaults --user=root --datadir="$dir/data" --tmpdir="$dir/tmp" --socket="$dir/sock" \
        --pid-file="$dir/pid" --log-error="$dir/server.log" --innodb-buffer-pool-size=64M \
        --innodb-log-file-size=64M --innodb-flush-log-at-trx-commit=2 --innodb-doublewrite=0 \
        ${zel_opts[$name]} &
    zel_pid[$name]=$!
    local i=0
    until sql "$name" -e "SELECT 1" >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -gt 120 ] || ! kill -0 "${zel_pid[$name]}" 2>/dev/null; then
            echo "the server $name did not start"
            cat "$dir/server.log"
            return 1
        fi
        sleep 0.25
    done
}

server_start() {
    local name=$1 dir
    shift
    [ -n "$zel_server_bin" ] || { echo "no MariaDB server found (Debian package mariadb-server)"; return 1; }
    dir=$(server_dir "$name")
    # Temporary tables go to the server's own folder: servers of tests running side by side must
    # not meet in the machine's /tmp.
    mkdir -p "$dir/data" "$dir/tmp"
    mariadb-install-db --no-defaults --user=root --datadir="$dir/data" --tmpdir="$dir/tmp" \
        --auth-root-authentication-method=normal --skip-test-db > "$dir/install.log" 2>&1 ||
        { cat "$dir/install.log"; return 1; }
    zel_opts[$name]="--skip-networking $*"
    if printf '%s\n' "$@" | grep -q -- '^--port='; then
        zel_opts[$name]="--bind-address=127.0.0.1 $*"
    fi
    zel_launch "$name"
}

server_stop() {
    local name=$1
    kill "${zel_pid[$name]}" 2>/dev/null || true
    wait "${zel_pid[$name]}" 2>/dev/null || true
    unset "zel_pid[$name]"
}

server_kill() {
    local name=$1
    kill -9 "${zel_pid[$name]}" 2>/dev/null || true
    wait "${zel_pid[$name]}" 2>/dev/null || true
    unset "zel_pid[$name]"
}

server_restart() {
    zel_launch "$1"
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}
