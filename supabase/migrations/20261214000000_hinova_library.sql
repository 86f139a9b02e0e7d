-- HinovaPro library on a hosted Supabase project.
--
-- Creates the four tables the program synchronises, keeps every user to his own rows,
-- publishes the tables to Realtime and opens the public "media" bucket for uploads into
-- the uploader's own folder. Safe to run again: every step checks what already exists.
--
-- Column names are the program's wire format: snake_case, except "localFilePath" on
-- schedules. Ids are text because song ids are numbers made from the clock while
-- setlist and schedule ids are UUIDs (or whatever id an imported schedule file carried).

begin;

-- ---------------------------------------------------------------------------------------
-- Tables
-- ---------------------------------------------------------------------------------------

create table if not exists public."hnv-songs" (
  id           text not null,
  user_id      uuid not null default auth.uid() references auth.users (id) on delete cascade,
  title        text,
  artist       text,
  slides       jsonb default '[]'::jsonb,
  type         text default 'lyrics',
  api_provider text,
  api_id       text,
  -- milliseconds since the Unix epoch, as the program keeps it
  fetched_at   bigint,
  is_edited    boolean default false,
  updated_at   timestamptz default now(),
  -- Ids are unique within one account's library, not across accounts: a schedule imported
  -- from a shared file keeps the file's id, and two churches may import the same file.
  primary key (user_id, id)
);

create table if not exists public."hnv-setlists" (
  id         text not null,
  user_id    uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name       text,
  songs      jsonb default '[]'::jsonb,
  created_at timestamptz default now(),
  updated_at timestamptz default now(),
  primary key (user_id, id)
);

create table if not exists public."hnv-schedules" (
  id              text not null,
  user_id         uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name            text,
  -- Kept as the program's YYYY-MM-DD text, not as a date: the program accepts any three
  -- numeric parts, and a row refused for an impossible day would never synchronise.
  date            text,
  songs           jsonb default '[]'::jsonb,
  -- json, not jsonb, so the theme comes back with its keys in the order they were sent
  -- (the program compares themes as JSON text before deciding to write).
  theme           json,
  created_at      timestamptz default now(),
  updated_at      timestamptz default now(),
  "localFilePath" text,
  primary key (user_id, id)
);

create table if not exists public."hnv-settings" (
  user_id    uuid primary key default auth.uid() references auth.users (id) on delete cascade,
  theme      json,
  updated_at timestamptz default now()
);

-- Every read and every realtime filter of the program is by owner.
create index if not exists "hnv-songs_user_id_idx"     on public."hnv-songs" (user_id);
create index if not exists "hnv-setlists_user_id_idx"  on public."hnv-setlists" (user_id);
create index if not exists "hnv-schedules_user_id_idx" on public."hnv-schedules" (user_id);

-- ---------------------------------------------------------------------------------------
-- Privileges, row-level security and realtime, the same for the four tables
-- ---------------------------------------------------------------------------------------

do $$
declare
  t text;
begin
  foreach t in array array['hnv-songs', 'hnv-setlists', 'hnv-schedules', 'hnv-settings'] loop
    -- Supabase grants everything on new tables to anon by default. Signed-out requests get
    -- a permission error rather than an empty list, so a client whose session lapsed
    -- falls back to its local copy instead of taking "no rows" as "deleted elsewhere".
    execute format('revoke all on table public.%I from anon', t);
    -- The same defaults give authenticated TRUNCATE, REFERENCES and TRIGGER, which row-level
    -- security does not govern (one TRUNCATE empties every account's rows). Only the four row
    -- commands are granted, so only the row rules decide.
    execute format('revoke all on table public.%I from authenticated', t);
    execute format('grant select, insert, update, delete on table public.%I to authenticated', t);
    execute format('grant all on table public.%I to service_role', t);

    execute format('alter table public.%I enable row level security', t);

    -- One policy for every command: rows are read, written, moved and deleted only while
    -- user_id is the caller's. "select auth.uid()" is evaluated once per statement.
    execute format('drop policy if exists "owner only" on public.%I', t);
    execute format(
      'create policy "owner only" on public.%I for all to authenticated '
      'using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()))', t);

    -- Deletions reach other devices only if the old row still carries user_id, which the
    -- program's "user_id=eq.<id>" realtime filter is matched against.
    execute format('alter table public.%I replica identity full', t);

    if not exists (
      select 1 from pg_publication_tables
      where pubname = 'supabase_realtime' and schemaname = 'public' and tablename = t
    ) then
      execute format('alter publication supabase_realtime add table public.%I', t);
    end if;
  end loop;
end
$$;

-- ---------------------------------------------------------------------------------------
-- Storage: public "media" bucket, uploads only under "<user id>/..."
-- ---------------------------------------------------------------------------------------

-- Public so the addresses the program stores in slides and themes load in any viewer
-- without a token. Size and type limits are left to the project's storage settings.
insert into storage.buckets (id, name, public)
values ('media', 'media', true)
on conflict (id) do update set public = true;

drop policy if exists "hnv media: owner uploads" on storage.objects;
create policy "hnv media: owner uploads" on storage.objects
  for insert to authenticated
  with check (bucket_id = 'media' and (storage.foldername(name))[1] = (select auth.uid())::text);

-- Listing, replacing and removing are limited to the same folder; public reads of the
-- bucket do not go through these policies.
drop policy if exists "hnv media: owner reads" on storage.objects;
create policy "hnv media: owner reads" on storage.objects
  for select to authenticated
  using (bucket_id = 'media' and (storage.foldername(name))[1] = (select auth.uid())::text);

drop policy if exists "hnv media: owner replaces" on storage.objects;
create policy "hnv media: owner replaces" on storage.objects
  for update to authenticated
  using (bucket_id = 'media' and (storage.foldername(name))[1] = (select auth.uid())::text)
  with check (bucket_id = 'media' and (storage.foldername(name))[1] = (select auth.uid())::text);

drop policy if exists "hnv media: owner deletes" on storage.objects;
create policy "hnv media: owner deletes" on storage.objects
  for delete to authenticated
  using (bucket_id = 'media' and (storage.foldername(name))[1] = (select auth.uid())::text);

commit;
