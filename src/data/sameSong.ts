// Whether two records are the same song: the same service track, or the same title and artist.
interface SongIdentity {
  apiId?: string | number | null;
  title?: string | null;
  artist?: string | null;
}

function text(value: unknown): string {
  return value === undefined || value === null ? '' : String(value);
}

/** Same non-empty apiId as text, or same non-empty title and artist ignoring letter case. */
export function isSameSong(a: SongIdentity, b: SongIdentity): boolean {
  const apiA = text(a.apiId);
  if (apiA !== '' && apiA === text(b.apiId)) return true;
  const [titleA, titleB, artistA, artistB] = [a.title, b.title, a.artist, b.artist].map((value) =>
    text(value).toLowerCase(),
  );
  return titleA !== '' && artistA !== '' && titleA === titleB && artistA === artistB;
}
