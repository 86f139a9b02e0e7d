// The update check against this run's product site (a fixture server in tests).
import { serviceAddresses } from '../../data/serviceAddresses';
import { checkForUpdate, type UpdateInfo } from '../../lib/versionCheck';

export async function checkSiteForUpdate(): Promise<UpdateInfo> {
  const { site } = await serviceAddresses();
  return checkForUpdate({ site, fetch: (input, init) => window.fetch(input, init), now: Date.now });
}
