// What the desktop host knows about the outside services of this run: the addresses its
// environment overrides, and where its embedded backend listens. Both reject outside the
// shell; callers decide what that means.
import { callService } from './bridge';

/** The overrides the host read from its environment at start, unchecked. */
export function hostServiceOverrides(): Promise<unknown> {
  return callService('settings', 'serviceOverrides');
}

/** The embedded backend's {url, anonKey}; rejects with the reason when it could not start. */
export function embeddedBackendConfig(): Promise<unknown> {
  return callService('backend', 'config');
}
