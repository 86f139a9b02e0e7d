#!/usr/bin/env bash
# Applies the HinovaPro migration to a throwaway PostgreSQL cluster that carries stubs of
# what only Supabase provides (supabase_stubs.sql), then acts as two signed-in users, a
# signed-out caller and the service role to prove that each account reaches only its own
# rows and its own media folder. Writes are shaped as PostgREST sends them (upsert with
# ON CONFLICT on the key the program names), so a key that does not match a constraint fails.
#
# The cluster lives in a private temporary folder, listens only on a unix socket there,
# runs as an unprivileged user (postgres, or nobody, when started as root) and is stopped
# and removed on every exit. Ends with "supabase: N passed, N failed"; exits 1 on failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
migration_dir="$here/../migrations"
unset PGHOST PGPORT PGUSER PGDATABASE PGOPTIONS PGPASSWORD PGSERVICE

pg_bin=${PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [[ -z $pg_bin || ! -x $pg_bin/initdb ]]; then
  echo "supabase: PostgreSQL server not found (install the postgresql package: scripts/setup.sh)" >&2
  exit 1
fi

# The server refuses to run as root; hand the cluster to an unprivileged account.
as_owner=()
if [[ $(id -u) -eq 0 ]]; then
  owner=postgres
  id "$owner" >/dev/null 2>&1 || owner=nobody
  as_owner=(runuser -u "$owner" --)
fi

work=$(mktemp -d /tmp/hinova-pg.XXXXXX)
cd "$work"  # the cluster owner may not be allowed into the caller's folder
[[ ${#as_owner[@]} -eq 0 ]] || chown "$owner" "$work"
cleanup() {
  if [[ -f $work/data/postmaster.pid ]]; then
    "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/data" -m immediate -w -t 20 stop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"${as_owner[@]}" "$pg_bin/initdb" -D "$work/data" -U postgres --auth=trust -E UTF8 \
  --no-locale --no-sync >"$work/initdb.log" 2>&1 || { cat "$work/initdb.log" >&2; exit 1; }
"${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 30 \
  -o "-c listen_addresses= -k $work -c fsync=off -c wal_level=logical -c statement_timeout=20s" start >/dev/null ||
  { cat "$work/server.log" >&2; exit 1; }

db() { PGOPTIONS="-c client_min_messages=warning" timeout 60 "$pg_bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$work" -U postgres -d postgres "$@"; }

user_a=0a0a0a0a-0000-4000-8000-00000000000a
user_b=0b0b0b0b-0000-4000-8000-00000000000b

# How PostgREST opens a request's transaction for each caller.
session_for() {
  case $1 in
    A) printf "set role authenticated;\nset request.jwt.claims = '{\"sub\":\"%s\",\"role\":\"authenticated\"}';\n" "$user_a" ;;
    B) printf "set role authenticated;\nset request.jwt.claims = '{\"sub\":\"%s\",\"role\":\"authenticated\"}';\n" "$user_b" ;;
    anon) printf "set role anon;\nset request.jwt.claims = '{\"role\":\"anon\"}';\n" ;;
    service) printf "set role service_role;\nset request.jwt.claims = '{\"role\":\"service_role\"}';\n" ;;
    admin) ;;
  esac
}

# run_as WHO SQL: prints the unaligned result; errors (as bare SQLSTATEs) go to $work/err.
run_as() {
  { printf '\\set VERBOSITY sqlstate\n'; session_for "$1"; printf '%s\n' "$2"; } |
    db -At 2>"$work/err"
}

# upsert TABLE KEY COLUMNS JSON: the statement PostgREST builds for
# POST /rest/v1/TABLE?on_conflict=KEY with Prefer: resolution=merge-duplicates.
# Prints the number of rows written.
upsert() {
  local table=$1 key cols assignments
  key=$(sed 's/[^,]\+/"&"/g' <<<"$2")
  cols=$(sed 's/[^,]\+/"&"/g' <<<"$3")
  assignments=$(sed 's/"[^"]*"/&=excluded.&/g' <<<"$cols")
  printf 'with w as (insert into public."%s" (%s) select %s from json_populate_recordset(null::public."%s", json_build_array($j$%s$j$::json)) on conflict (%s) do update set %s returning 1) select count(*) from w;\n' \
    "$table" "$cols" "$cols" "$table" "$4" "$key" "$assignments"
}

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok   $1"; }
fail() { failed=$((failed + 1)); echo "FAIL $1"; printf '     %s\n' "${@:2}"; }

# expect NAME WHO SQL EXPECTED: the statement succeeds and prints exactly EXPECTED.
expect() {
  local out
  if out=$(run_as "$2" "$3") && [[ $out == "$4" ]]; then pass "$1"
  else fail "$1" "expected: $4" "got: $out" "$(cat "$work/err")"; fi
}

# expect_refused NAME WHO SQL SQLSTATE: the statement fails with that SQLSTATE.
expect_refused() {
  local out
  if out=$(run_as "$2" "$3"); then fail "$1" "was accepted: $out"
  elif grep -q "ERROR:  $4" "$work/err"; then pass "$1"
  else fail "$1" "expected error $4" "$(cat "$work/err")"; fi
}

apply_migrations() {
  local f
  for f in "$migration_dir"/*.sql; do db -f "$f" || return 1; done
}

tables=(hnv-songs hnv-setlists hnv-schedules hnv-settings)

# --- the platform, two accounts, and the migration --------------------------------------
db -f "$here/supabase_stubs.sql" >/dev/null
db -c "insert into auth.users (id, email) values ('$user_a', 'a@igreja.test'), ('$user_b', 'b@igreja.test');
       insert into storage.buckets (id, name, public) values ('private', 'private', false);"
if apply_migrations; then pass "migration applies to a fresh project"
else fail "migration applies to a fresh project"; fi

# Each account gets one row in every table, written the way the program writes them.
seed() { # WHO UID SONG_ID
  expect "$1 upserts a song" "$1" "$(upsert hnv-songs user_id,id id,user_id,title,artist,slides,type,api_provider,api_id,fetched_at,is_edited,updated_at \
    "{\"id\":\"$3\",\"user_id\":\"$2\",\"title\":\"Aleluia $1\",\"artist\":\"Coral\",\"slides\":[\"Aleluia\"],\"type\":\"lyrics\",\"api_provider\":\"lrclib\",\"api_id\":\"42\",\"fetched_at\":1765700000000,\"is_edited\":false,\"updated_at\":\"2026-12-01T10:00:00.000Z\"}")" 1
  expect "$1 upserts a setlist" "$1" "$(upsert hnv-setlists user_id,id id,user_id,name,songs,created_at,updated_at \
    "{\"id\":\"setlist-$1\",\"user_id\":\"$2\",\"name\":\"Louvor $1\",\"songs\":[{\"id\":1,\"title\":\"Aleluia\"}],\"created_at\":\"2026-12-01T10:00:00.000Z\",\"updated_at\":\"2026-12-01T10:00:00.000Z\"}")" 1
  expect "$1 inserts a schedule" "$1" "with w as (insert into public.\"hnv-schedules\" (id, user_id, name, date, songs, theme, created_at, updated_at)
    values ('schedule-$1', '$2', 'Culto $1', '2026-12-20', '[]', '{}', now(), now()) returning 1) select count(*) from w;" 1
  expect "$1 upserts settings keyed by user_id" "$1" "$(upsert hnv-settings user_id user_id,theme,updated_at \
    "{\"user_id\":\"$2\",\"theme\":{\"fontSize\":48},\"updated_at\":\"2026-12-01T10:00:00.000Z\"}")" 1
}
seed A "$user_a" 1765700000001
seed B "$user_b" 1765700000002

if apply_migrations; then pass "migration runs again over existing data"
else fail "migration runs again over existing data"; fi
expect "re-running keeps rows and adds no duplicate policies" admin \
  "select (select count(*) from public.\"hnv-songs\") || ',' ||
          (select count(*) from pg_policies where schemaname = 'public' and tablename like 'hnv-%') || ',' ||
          (select count(*) from pg_policies where schemaname = 'storage' and policyname like 'hnv media:%')" "2,4,4"

# --- reads --------------------------------------------------------------------------------
for t in "${tables[@]}"; do
  expect "A sees only own $t" A "select count(*) || ',' || count(*) filter (where user_id = '$user_a') from public.\"$t\"" "1,1"
  expect "B sees only own $t" B "select count(*) || ',' || count(*) filter (where user_id = '$user_b') from public.\"$t\"" "1,1"
  expect_refused "signed-out caller cannot read $t" anon "select count(*) from public.\"$t\"" 42501
  expect "API roles hold only the row commands on $t" admin \
    "select string_agg(grantee || ':' || privilege_type, ',' order by grantee, privilege_type)
       from information_schema.role_table_grants
      where table_schema = 'public' and table_name = '$t' and grantee in ('anon', 'authenticated')" \
    "authenticated:DELETE,authenticated:INSERT,authenticated:SELECT,authenticated:UPDATE"
  expect_refused "A cannot truncate $t" A "truncate public.\"$t\"" 42501
  expect "service role sees every account in $t" service "select count(distinct user_id) from public.\"$t\"" 2
done

# --- writes across accounts ---------------------------------------------------------------
expect "B cannot update A's song" B \
  "with u as (update public.\"hnv-songs\" set title = 'tomado' where id = '1765700000001' returning 1) select count(*) from u" 0
expect "B cannot delete A's setlist" B \
  "with d as (delete from public.\"hnv-setlists\" where id = 'setlist-A' returning 1) select count(*) from d" 0
expect "B cannot delete A's settings" B \
  "with d as (delete from public.\"hnv-settings\" where user_id = '$user_a' returning 1) select count(*) from d" 0
expect_refused "B cannot insert a song owned by A" B \
  "insert into public.\"hnv-songs\" (id, user_id, title) values ('1765700000003', '$user_a', 'intruso')" 42501
expect "B writing A's song id makes a row of B's own" B \
  "$(upsert hnv-songs user_id,id id,user_id,title '{"id":"1765700000001","user_id":"'"$user_b"'","title":"de B"}')" 1
expect_refused "B cannot upsert A's settings row" B \
  "$(upsert hnv-settings user_id user_id,theme '{"user_id":"'"$user_a"'","theme":{"fontSize":1}}')" 42501
expect_refused "B cannot hand a schedule over to A" B \
  "update public.\"hnv-schedules\" set user_id = '$user_a' where id = 'schedule-B'" 42501
expect_refused "signed-out caller cannot insert" anon \
  "insert into public.\"hnv-songs\" (id, user_id, title) values ('1765700000004', '$user_a', 'anônimo')" 42501
expect "A's rows are untouched after B's attempts" admin \
  "select (select title from public.\"hnv-songs\" where id = '1765700000001' and user_id = '$user_a') || ',' ||
          (select count(*) from public.\"hnv-setlists\" where user_id = '$user_a') || ',' ||
          (select theme::text from public.\"hnv-settings\" where user_id = '$user_a') || ',' ||
          (select user_id from public.\"hnv-schedules\" where id = 'schedule-B')" \
  "Aleluia A,1,{\"fontSize\":48},$user_b"

# --- the program's own write paths ---------------------------------------------------------
expect "upsert on the primary key replaces the song in place" A \
  "$(upsert hnv-songs user_id,id id,user_id,title,is_edited '{"id":"1765700000001","user_id":"'"$user_a"'","title":"Aleluia (editada)","is_edited":true}')
   select count(*) || ',' || max(title) || ',' || bool_and(is_edited) || ',' || max(api_id) from public.\"hnv-songs\"" \
  "1
1,Aleluia (editada),true,42"
expect "upsert on user_id replaces settings and keeps the theme's key order" A \
  "$(upsert hnv-settings user_id user_id,theme,updated_at '{"user_id":"'"$user_a"'","theme":{"textColor":"#FFFFFF","clientUpdatedAt":1765700000000,"fontSize":52},"updated_at":"2026-12-02T10:00:00.000Z"}')
   select count(*) || ',' || max(theme::text) from public.\"hnv-settings\"" \
  '1
1,{"textColor":"#FFFFFF","clientUpdatedAt":1765700000000,"fontSize":52}'
expect "a row without user_id belongs to the caller" A \
  "insert into public.\"hnv-songs\" (id, title) values ('1765700000005', 'Sem dono');
   select user_id from public.\"hnv-songs\" where id = '1765700000005'" "$user_a"
expect "song defaults fill what the row leaves out" A \
  "select type || ',' || is_edited || ',' || slides::text || ',' || (updated_at is not null) from public.\"hnv-songs\" where id = '1765700000005'" \
  "lyrics,false,[],true"
expect "localFilePath and an out-of-calendar date are stored as sent" A \
  "update public.\"hnv-schedules\" set \"localFilePath\" = '/home/igreja/Culto.hnv', date = '2026-13-45' where id = 'schedule-A';
   select \"localFilePath\" || ',' || date from public.\"hnv-schedules\"" "/home/igreja/Culto.hnv,2026-13-45"
expect "A deletes own song by id" A \
  "with d as (delete from public.\"hnv-songs\" where id = '1765700000005' returning 1) select count(*) from d" 1

# --- realtime -----------------------------------------------------------------------------
expect "every table is published to realtime with full old rows" admin \
  "select count(*) from pg_publication_tables p join pg_class c on c.oid = format('%I.%I', p.schemaname, p.tablename)::regclass
   where p.pubname = 'supabase_realtime' and p.tablename like 'hnv-%' and c.relreplident = 'f'" 4

# --- storage ------------------------------------------------------------------------------
object() { # BUCKET NAME OWNER
  printf "with i as (insert into storage.objects (bucket_id, name, owner) values ('%s', '%s', '%s') returning 1) select count(*) from i" "$1" "$2" "$3"
}
expect "the media bucket is public" admin "select public from storage.buckets where id = 'media'" t
expect "A uploads into own folder" A "$(object media "$user_a/3f1c.png" "$user_a")" 1
expect "B uploads into own folder" B "$(object media "$user_b/9e2d.mp4" "$user_b")" 1
expect_refused "B cannot upload into A's folder" B "$(object media "$user_a/intruso.png" "$user_b")" 42501
expect_refused "A cannot upload outside a user folder" A "$(object media "solto.png" "$user_a")" 42501
expect_refused "A cannot upload to another bucket" A "$(object private "$user_a/3f1c.png" "$user_a")" 42501
expect_refused "signed-out caller cannot upload" anon "$(object media "$user_a/anon.png" "$user_a")" 42501
expect "B lists only own media" B "select string_agg(name, ',') from storage.objects" "$user_b/9e2d.mp4"
expect "B cannot rename A's file into own folder" B \
  "with u as (update storage.objects set name = '$user_b/roubado.png' where name = '$user_a/3f1c.png' returning 1) select count(*) from u" 0
expect_refused "A cannot move own file into B's folder" A \
  "update storage.objects set name = '$user_b/3f1c.png' where name = '$user_a/3f1c.png'" 42501
expect "B cannot delete A's file" B \
  "with d as (delete from storage.objects where name = '$user_a/3f1c.png' returning 1) select count(*) from d" 0

# --- account removal ----------------------------------------------------------------------
expect "deleting an account removes its rows" admin \
  "delete from auth.users where id = '$user_b';
   select count(*) from (select user_id from public.\"hnv-songs\" union all select user_id from public.\"hnv-setlists\"
     union all select user_id from public.\"hnv-schedules\" union all select user_id from public.\"hnv-settings\") r
   where user_id = '$user_b'" 0

echo "supabase: $passed passed, $failed failed"
((failed == 0))
