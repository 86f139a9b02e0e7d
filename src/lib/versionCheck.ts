// The version of this build, and the question "has the product site published a newer one?".
// The check only reads the site's "version.json" and reports; the program downloads and runs
// nothing: at most the operator's browser is sent to the download page.
import { version } from '../../package.json';
import { webAddress } from './webAddress';

// package.json is the version's one source: the executable and the .deb read the same field
// when they are built.
export const CURRENT_APP_VERSION: string = version;

/** What a check found; `hasUpdate` false whenever the site could not say. */
export interface UpdateInfo {
  hasUpdate: boolean;
  currentVersion: string;
  latestVersion: string;
  downloadUrl: string;
  releaseNotes: string;
}

export interface UpdateCheckDeps {
  /** The product site's address, without a trailing "/". */
  site: string;
  fetch: typeof fetch;
  now: () => number;
}

const INSTALLER_PATH = '/download/HinovaPro_Setup_x64.exe';

function versionParts(version: string): number[] {
  return version
    .trim()
    .replace(/^v/, '')
    .split('.')
    .map((part) => (/^\d+$/.test(part.trim()) ? Number.parseInt(part, 10) : 0));
}

/** Whether `candidate` is a later version than `current` ("v" prefix and missing parts allowed). */
export function isNewerVersion(candidate: string, current: string): boolean {
  const a = versionParts(candidate);
  const b = versionParts(current);
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const difference = (a[i] ?? 0) - (b[i] ?? 0);
    if (difference !== 0) return difference > 0;
  }
  return false;
}

/** The answer when nothing newer is known. */
export function noUpdate(site: string): UpdateInfo {
  return {
    hasUpdate: false,
    currentVersion: CURRENT_APP_VERSION,
    latestVersion: CURRENT_APP_VERSION,
    downloadUrl: `${site}${INSTALLER_PATH}`,
    releaseNotes: '',
  };
}

/** Asks the site's "/version.json"; never rejects (a failure is a warning and "no update"). */
export async function checkForUpdate({ site, fetch, now }: UpdateCheckDeps): Promise<UpdateInfo> {
  const info = noUpdate(site);
  try {
    const response = await fetch(`${site}/version.json?t=${now()}`, { cache: 'no-store' });
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    if (!(response.headers.get('content-type') ?? '').includes('json')) throw new Error('resposta não é JSON');
    const body: unknown = await response.json();
    const record = typeof body === 'object' && body !== null ? (body as Record<string, unknown>) : {};
    const latest = typeof record.latestVersion === 'string' ? record.latestVersion.trim() : '';
    if (!latest) return info;
    return {
      ...info,
      latestVersion: latest,
      // The answer decides where the operator's browser goes: anything but a web address leaves
      // the installer's address in place.
      downloadUrl: webAddress(record.downloadUrl) ?? info.downloadUrl,
      releaseNotes: typeof record.releaseNotes === 'string' ? record.releaseNotes : '',
      hasUpdate: isNewerVersion(latest, CURRENT_APP_VERSION),
    };
  } catch (error) {
    console.warn('Não foi possível verificar atualizações de versão:', error);
    return info;
  }
}

/** A shown notice stays; only a result that has an update replaces it. */
export function noticeAfter(shown: UpdateInfo | null, result: UpdateInfo): UpdateInfo | null {
  return result.hasUpdate ? result : shown;
}

export const UPDATE_CHECK_INTERVAL_MS = 1_800_000;
export const UPDATE_CHECK_MIN_GAP_MS = 60_000;

/**
 * Runs `run` unless the previous run started less than UPDATE_CHECK_MIN_GAP_MS ago. The
 * mount, the half-hourly timer and every focus of the window all go through one of these, so a
 * burst of focus changes costs one request.
 */
export function throttledRuns(run: () => void, now: () => number): () => void {
  let lastStart: number | null = null;
  return () => {
    const at = now();
    if (lastStart !== null && at - lastStart < UPDATE_CHECK_MIN_GAP_MS) return;
    lastStart = at;
    run();
  };
}
